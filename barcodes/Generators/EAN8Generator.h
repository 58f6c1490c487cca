#pragma once

#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/LightMarginIndicator.h"
#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// EAN-8: 67 modules, two groups of four digits between the guard bars, and
// optionally "<" and ">" in zones of their own on either side.
class EAN8Generator : public IGenerator,
                      public BaseHumanReadableText,
                      public Generator1D,
                      public MainText,
                      public LightMarginIndicator,
                      public BarHeight,
                      public IFix,
                      public RetailConstants
{
public:
    // Published for clients (millimetres) with the family's shared lengths.
    static constexpr double sdDefWidth = 22.11;
    static constexpr double sdDefHeight = 21.31;
    static constexpr double sdDefLineHeight = 18.23;

    EAN8Generator();

    static const char* uniqueId() { return "ean-8"; }
    static const char* uniqueName() { return "EAN-8"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    // Always 8 digits.
    std::string fixedMainText() const override { return fixedText(mainText(), true); }
    // Keeps a 7-digit text at 7 digits.
    void Fix() override;

    // The text's digits padded with "0" to 7 and cut to 8; an 8th digit is
    // replaced by the check digit, a missing one appended when asked for.
    static std::string fixedText(const std::string& text, bool addCheckDigit);
    BarcodeData make() const;
    TextMetrics fontProperties(const ITextMeasurement* measurement) const;
    // The guard bars' height.
    double borderLineHeight() const;
    // The check digit of 7 digits, weighted 3, 1, 3, ... from the left.
    static char crc(const std::string& digits);
};

} // namespace BarcodesLib
