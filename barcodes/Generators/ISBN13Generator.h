#pragma once

#include "barcodes/Generators/EAN13Impl.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IPropertiesISBN.h"

#include <string>

namespace BarcodesLib {

// The barcode of a book number: an EAN-13 symbol of a prefix ("978" or
// "979"), the nine ISBN digits and the check digit; a five-digit price add-on
// made from a price and its currency, a custom add-on or none; and optionally
// a text line above the symbol with the hyphenated ISBN.
class ISBN13Generator : public EAN13Impl, public IPropertiesISBN, public IFix
{
public:
    // Indices into the price types.
    enum ePriceType : int { PriceNone = 0, PriceUSA = 1, PriceCustom = 7 };

    static const char* uniqueId() { return "isbn-13"; }
    static const char* uniqueName() { return "ISBN-13"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    std::string eanMainText() const override { return fixedMainText(); }
    std::string eanAddonText() const override { return fixedAddonText(); }
    void Fix() override;

    std::string prefixes() const override;
    int prefix() const override { return m_prefix; }
    void setPrefix(int index) override;
    std::string mainText() const override { return m_mainText; }
    void setMainText(const std::string& text) override { m_mainText = text; }
    // The prefix and the ISBN digits with the right check digit: always 13 digits.
    std::string fixedMainText() const override;
    std::string isbnText() const override;
    std::string formattedISBN() const override;
    std::string fixedAddonText() const override { return fixedAddon(m_price, m_priceType); }
    std::string priceTypes() const override;
    int priceType() const override { return m_priceType; }
    void setPriceType(int index) override;
    std::string textTypes() const override;
    int textType() const override { return m_textType; }
    void setTextType(int index) override;
    std::string formatTypes() const override;
    int formatType() const override { return m_formatType; }
    void setFormatType(int index) override;
    std::string price() const override { return m_price; }
    void setPrice(const std::string& price) override { m_price = price; }
    bool parseAddonAndPrice(const std::string& text) override;

    // The ISBN digits without the prefix: the text's digits padded with "0"
    // to 9 and cut to 10; a 10th digit is replaced by the check digit of the
    // prefix and the nine, a missing one appended when asked for.
    static std::string fixedMain(const std::string& text, int prefixIndex, bool addCheckDigit);
    // The add-on of a price of a type: "90000" for a price that cannot be read
    // or is too high, the custom digits as 2 or 5, empty for none.
    static std::string fixedAddon(const std::string& price, int priceType);
    // Reduces the main text to its digits and moves a leading prefix of 12 or
    // more digits into the prefix setting.
    void tryParsingPrefix();
    TextMetrics isbnFontProperties(const ITextMeasurement* measurement) const;
    // `width` less the zones beside the bars.
    double maxContentWidth(double width) const;

private:
    int m_prefix = 0;
    int m_textType = 2;
    int m_formatType = 0;
    int m_priceType = PriceUSA;
    std::string m_mainText = "123456789";
    std::string m_price = "10";
};

} // namespace BarcodesLib
