/*
 * Scales encoded modules to drawing units: the size is the module count times the line width by
 * one row's height, and leaves out the width adjustment.
 */
#include "barcodes/Generators/ModuleBars.h"

#include "barcodes/Drawer.h"

namespace BarcodesLib {

Size moduleBarsSize(const BarcodeData& data, const BarHeight& bars)
{
    return {data.width * bars.lineWidth(), bars.lineHeight()};
}

void drawModuleBars(ICanvas* canvas, const BarcodeData& data, const Point& at, const BarHeight& bars,
                    double widthAdjustment)
{
    Drawer(canvas, bars.lineWidth()).drawBarcodeData(data.data, at.x, at.y, {bars.lineHeight()}, widthAdjustment);
}

} // namespace BarcodesLib
