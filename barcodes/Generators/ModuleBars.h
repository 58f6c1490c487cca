#pragma once

#include "barcodes/ICanvas.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Types.h"

// The bars of the linear kinds whose modules all have one width: each module
// `lineWidth` wide, every row `lineHeight` high.
namespace BarcodesLib {

Size moduleBarsSize(const BarcodeData& data, const BarHeight& bars);

// The rows from `at`, the top-left corner of the bars.
void drawModuleBars(ICanvas* canvas, const BarcodeData& data, const Point& at, const BarHeight& bars,
                    double widthAdjustment);

} // namespace BarcodesLib
