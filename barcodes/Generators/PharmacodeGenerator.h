#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleText.h"

namespace BarcodesLib {

// The one-track Pharmacode: a whole number from 3 to 131070 as narrow and
// wide bars, printed below as the text line.
class PharmacodeGenerator : public IGenerator,
                            public Generator1D,
                            public BaseSimpleText,
                            public MainText,
                            public BarHeight,
                            public IFix
{
public:
    // Published for clients (millimetres); the generator does not enforce them.
    static constexpr double sdDefLineWidth = 0.5;
    static constexpr double sdDefLineHeight = 8.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    PharmacodeGenerator();

    static const char* uniqueId() { return "pharmacode"; }
    static const char* uniqueName() { return "Pharmacode"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override;
    std::string simpleText() const override { return fixedMainText(); }

    // The number the digits of `text` make, held within 3 to 131070; "3"
    // without digits.
    std::string DoFixData(const std::string& text) const;
};

} // namespace BarcodesLib
