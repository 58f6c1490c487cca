#pragma once

namespace BarcodesLib {

// The height of a kind's bars, in millimetres: the kind's default while
// automatic, else the user's.
class IBarHeight
{
public:
    virtual bool autoBarHeight() const = 0;
    virtual void setAutoBarHeight(bool automatic) = 0;
    virtual double barHeight() const = 0;
    // Clamped to [1, 100].
    virtual void setBarHeight(double height) = 0;

protected:
    ~IBarHeight() = default;
};

class BarHeight : public IBarHeight
{
public:
    // The module width and the default height are the kind's, without setters.
    BarHeight(double lineWidth, double defaultHeight);
    virtual ~BarHeight() = default;

    bool autoBarHeight() const override { return m_automatic; }
    void setAutoBarHeight(bool automatic) override { m_automatic = automatic; }
    double barHeight() const override { return m_barHeight; }
    void setBarHeight(double height) override;

    double lineWidth() const { return m_lineWidth; }
    // The height the kind draws.
    double lineHeight() const { return m_automatic ? m_defaultHeight : m_barHeight; }

private:
    double m_lineWidth;
    double m_defaultHeight;
    bool m_automatic = true;
    double m_barHeight;
};

} // namespace BarcodesLib
