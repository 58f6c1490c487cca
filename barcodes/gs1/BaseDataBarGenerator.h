#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleText.h"

#include <string>
#include <vector>

namespace BarcodesLib {

// The fixed-length DataBar kinds: one GTIN-14 (13 digits and the check
// digit) as the main text, checked and repaired here, printed as its
// repaired 14 digits; zint gets the first 13 and computes its own check digit.
class BaseDataBarGenerator : public IGenerator, public BaseSimpleText, public Generator1D, public MainText, public IFix
{
public:
    static constexpr double sdDefLineWidth = 0.254;

    // A failed encoding has no bars: 0 wide, the symbol's height high, plus the text.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    // The raw main text: 4 for a non-digit, 3 above 14 characters, 1 below 13,
    // (Limited) 4 for a first digit other than 0 or 1, 2 for 14 digits with a
    // wrong check digit; else the encoder's verdict.
    int Validate() const override;
    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override { setMainText(fixedMainText()); }
    std::string simpleText() const override { return fixedMainText(); }

    BarcodeData make() const;
    // 0 when the text's last character is the check digit of its first (up
    // to) 13 characters, weighted 3, 1, 3, ... from the left; else 2. `out`,
    // when given, receives the check digit.
    int crc(const std::string& text, char* out) const;
    // The text's digits, padded with trailing zeros or cut to 14, the check
    // digit set; a text without digits gives zeros (13 for Limited).
    std::string DoFixData(const std::string& text) const;

protected:
    enum class FirstDigit { Any, ZeroOrOne };

    // DataBar Limited holds no item number above 1999999999999.
    BaseDataBarGenerator(int symbology, FirstDigit firstDigit, const std::string& mainText, double textSize);

    virtual double symbolHeight() const = 0;
    // One per module row of zint's matrix.
    virtual std::vector<double> rowHeights() const = 0;

private:
    Size symbolSize(const BarcodeData& data) const;

    int m_symbology;
    FirstDigit m_firstDigit;
};

// The kinds whose height the user may set: one row of bars that high.
class BaseDataBarWithBarHeight : public BaseDataBarGenerator, public BarHeight
{
protected:
    BaseDataBarWithBarHeight(int symbology, FirstDigit firstDigit, const std::string& mainText, double defaultHeight);

    double symbolHeight() const override { return lineHeight(); }
    std::vector<double> rowHeights() const override { return {lineHeight()}; }
};

} // namespace BarcodesLib
