/*
 * Turns the element list into a linear symbol with its text line. Nothing is cached: `size` and
 * `draw` each encode the current list again, and both derive their layout from the same bar size
 * and margin indicator setting, which must stay alike for the drawing to fill the measured area.
 */
#include "barcodes/gs1/GS1_128Generator.h"

#include "barcodes/Generators/ModuleBars.h"

namespace BarcodesLib {

GS1_128Generator::GS1_128Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(7);
    setGS1Items({{0, "01", "98898765432106"}});
}

BarcodeData GS1_128Generator::make() const
{
    return encode({BARCODE_GS1_128, UNICODE_MODE});
}

Size GS1_128Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement, lightMarginIndicator());
}

void GS1_128Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    // The text goes first because its layout yields the point where the bars start.
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin, lightMarginIndicator());
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

} // namespace BarcodesLib
