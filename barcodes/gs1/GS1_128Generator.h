#pragma once

#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/LightMarginIndicator.h"
#include "barcodes/Properties/SimpleTextWithLightMargins.h"
#include "barcodes/gs1/GS1Data.h"

namespace BarcodesLib {

// A GS1 element list as a GS1-128 symbol, the element text under the bars.
class GS1_128Generator : public BaseGS1Data,
                         public BaseSimpleTextWithLightMargins,
                         public Generator1D,
                         public LightMarginIndicator,
                         public BarHeight
{
public:
    // Published for clients (millimetres); the class enforces neither custom height.
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 8.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    GS1_128Generator();

    static const char* uniqueId() { return "gs1-128"; }
    static const char* uniqueName() { return "GS1-128"; }

    // A failed encoding has no bars: the text line (and indicators) alone.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int makeError() const override { return make().result; }
    // The printed line is the element text, the same that is encoded.
    std::string simpleText() const override { return BaseGS1Data::simpleText(); }

    BarcodeData make() const;
};

} // namespace BarcodesLib
