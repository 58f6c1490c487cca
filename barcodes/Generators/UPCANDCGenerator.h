#pragma once

#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IHumanReadableTextFormat.h"
#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// A UPC-A symbol carrying a National Drug Code: the number system digit 3,
// the 10 NDC digits and the check digit, printed like UPC-A or as one
// hyphenated line under the bars, with the marker "N" left of the symbol.
class UPCANDCGenerator : public IGenerator,
                         public Generator1D,
                         public MainText,
                         public BarHeight,
                         public IFix,
                         public BaseHumanReadableText,
                         public IHumanReadableTextFormat,
                         public RetailConstants
{
public:
    // Published for clients (millimetres) with the family's shared lengths.
    static constexpr double sdDefLineHeight = 22.85;

    // The text formats by index: their names and their patterns, "#" standing
    // for one NDC digit.
    static const char* const sHrtNames[4];
    static const char* const sHrtFormats[4];

    UPCANDCGenerator();

    static const char* uniqueId() { return "ndc"; }
    static const char* uniqueName() { return "National Drug Code"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    // Stores the text in the chosen format, hyphens included.
    void Fix() override;
    std::string fixedMainText() const override { return formattedMainText(true); }
    std::string hrtFormats() const override;
    int hrtFormat() const override { return m_hrtFormat; }
    // Clamped to 0..3.
    void setHrtFormat(int format) override;

    // The 12 digits in the chosen format, or without hyphens when
    // `chosenFormat` is off: "3" put in front unless the digits start with
    // it, padded with "0" to 11, cut to 11, and the check digit appended.
    std::string formattedMainText(bool chosenFormat) const;
    BarcodeData make() const;
    TextMetrics fontProperties(const ITextMeasurement* measurement) const;
    // The guard bars' height.
    double borderLineHeight() const;

private:
    int m_hrtFormat = 1;
};

} // namespace BarcodesLib
