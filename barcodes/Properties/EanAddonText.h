#pragma once

#include <string>

namespace BarcodesLib {

// The 2- or 5-digit add-on text of the EAN/UPC kinds.
class IAddonText
{
public:
    virtual std::string addonText() const = 0;
    // Stored as given.
    virtual void setAddonText(const std::string& text) = 0;
    // The digits as they will be encoded: empty, 2 or 5 of them.
    virtual std::string fixedAddonText() const = 0;

protected:
    ~IAddonText() = default;
};

class EanAddonText : public IAddonText
{
public:
    virtual ~EanAddonText() = default;

    std::string addonText() const override { return m_addonText; }
    void setAddonText(const std::string& text) override { m_addonText = text; }
    // Digits only, cut to 5, padded with "0" to 2 or 5.
    std::string fixedAddonText() const override;

    // A `Validation::eCode`: only digits, and 0, 2 or 5 of them.
    int validate() const;

private:
    std::string m_addonText;
};

} // namespace BarcodesLib
