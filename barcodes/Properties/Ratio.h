#pragma once

#include <string>
#include <vector>

namespace BarcodesLib {

// The wide-to-narrow ratio of a two-width kind, as an index into its list.
class IRatio
{
public:
    // The ratios as "2.25"-style texts joined by commas.
    virtual std::string ratioValues() const = 0;
    virtual int ratio() const = 0;
    // Clamped to the list.
    virtual void setRatio(int index) = 0;

protected:
    ~IRatio() = default;
};

// The list is the kind's table of ratios; each option draws its own entry.
class Ratio : public IRatio
{
public:
    Ratio(std::vector<double> table, int defaultIndex);
    virtual ~Ratio() = default;

    std::string ratioValues() const override;
    int ratio() const override { return m_index; }
    void setRatio(int index) override;

    // The wide element's width in narrow widths.
    double ratioValue() const { return m_table[m_index]; }

private:
    int m_index;
    std::vector<double> m_table;
};

} // namespace BarcodesLib
