#pragma once

#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Addon.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/EanAddonText.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/LightMarginIndicator.h"
#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// UPC-A: 95 modules and 12 digits, the bars of the first and the last digit
// as long as the guard bars, those two digits printed beside the symbol; an
// optional 2- or 5-digit add-on and light margin indicator ">".
class UPCAGenerator : public IGenerator,
                      public BaseHumanReadableText,
                      public Generator1D,
                      public MainText,
                      public EanAddonText,
                      public Addon,
                      public LightMarginIndicator,
                      public BarHeight,
                      public IFix,
                      public RetailConstants
{
public:
    // Published for clients (millimetres) with the family's shared lengths.
    static constexpr double sdDefWidth = 37.29;
    static constexpr double sdDefHeight = 25.93;
    static constexpr double sdDefLineHeight = 22.85;

    UPCAGenerator();

    static const char* uniqueId() { return "upc-a"; }
    static const char* uniqueName() { return "UPC-A"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    // Keeps an 11-digit text at 11 digits.
    void Fix() override;
    // Always 12 digits.
    std::string fixedMainText() const override { return fixedMain(mainText(), true); }

    // The text's digits padded with "0" to 11 and cut to 12; a 12th digit is
    // replaced by the check digit, a missing one appended when asked for.
    static std::string fixedMain(const std::string& text, bool addCheckDigit);
    // The main symbol; the add-on is encoded apart.
    BarcodeData makeMain() const;
    BarcodeData make() const { return makeMain(); }
    TextMetrics mainFontProperties(const ITextMeasurement* measurement) const;
    TextMetrics addonFontProperties(const ITextMeasurement* measurement) const;
    // The guard bars' height.
    double borderLineHeight() const;
};

} // namespace BarcodesLib
