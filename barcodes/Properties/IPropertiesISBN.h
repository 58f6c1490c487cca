#pragma once

#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// The book number of an ISBN symbol: prefix, the nine ISBN digits (the main
// text), the price add-on and the text line above the symbol. Every choice is
// an index into its comma-separated list; setters clamp it into the list.
class IPropertiesISBN : public IMainText
{
public:
    virtual std::string prefixes() const = 0;
    virtual int prefix() const = 0;
    virtual void setPrefix(int index) = 0;
    // The line above the symbol; empty when none is chosen.
    virtual std::string isbnText() const = 0;
    // The 13 digits hyphenated after the chosen format.
    virtual std::string formattedISBN() const = 0;
    // The add-on digits made from the price and its type; empty for none.
    virtual std::string fixedAddonText() const = 0;
    virtual std::string priceTypes() const = 0;
    virtual int priceType() const = 0;
    virtual void setPriceType(int index) = 0;
    virtual std::string textTypes() const = 0;
    virtual int textType() const = 0;
    virtual void setTextType(int index) = 0;
    virtual std::string formatTypes() const = 0;
    virtual int formatType() const = 0;
    virtual void setFormatType(int index) = 0;
    // The price as typed, or the custom add-on's digits.
    virtual std::string price() const = 0;
    virtual void setPrice(const std::string& price) = 0;
    // Takes an add-on or a price the user typed; false, and nothing changed,
    // for a text it cannot take.
    virtual bool parseAddonAndPrice(const std::string& text) = 0;

protected:
    ~IPropertiesISBN() = default;
};

} // namespace BarcodesLib
