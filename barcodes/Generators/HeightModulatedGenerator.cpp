/*
 * Draws a postal symbol by giving zint's rows different heights. Encoding, measuring and drawing
 * all use the text repaired by the derived kind, whereas Validate() first applies the kind's rules
 * to the text as set.
 */
#include "barcodes/Generators/HeightModulatedGenerator.h"

#include "barcodes/Drawer.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

namespace {

constexpr int kFallbackBars = 30;

} // namespace

HeightModulatedGenerator::HeightModulatedGenerator(const Layout& layout, const std::string& sampleText)
    : BarHeight(layout.barWidth, layout.defaultHeight)
    , m_gap(layout.gap)
    , m_shortPart(layout.shortPart)
    , m_rows(layout.rows)
{
    setMainText(sampleText);
}

void HeightModulatedGenerator::Fix()
{
    setMainText(fixedMainText());
}

int HeightModulatedGenerator::Validate() const
{
    const int textRules = validateText(mainText());
    if (textRules != Validation::Ok)
        return textRules;
    return zint2validationResult(make().result);
}

BarcodeData HeightModulatedGenerator::make() const
{
    return encodeSymbol({symbology(), DATA_MODE}, zintText(fixedMainText()));
}

// The rows add up to the full bar height. With a height of 4 and a share of 0.25, three rows are
// 1.5, 1 and 1.5 high, and two rows are 3 and 1.
std::vector<double> HeightModulatedGenerator::rowHeights() const
{
    const double height = lineHeight();
    const double shortPart = m_shortPart * height;
    if (m_rows == 2)
        return {height - shortPart, shortPart};
    const double outer = (height - shortPart) / 2;
    return {outer, shortPart, outer};
}

Size HeightModulatedGenerator::size(const ITextMeasurement*) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return {kFallbackBars * lineWidth(), lineHeight()};
    // Every bar but the last is followed by a light column.
    const int bars = (data.width + 1) / 2;
    // No gap follows the last bar: 129 columns make 65 bars and 64 gaps.
    return {bars * lineWidth() + (bars - 1) * m_gap, lineHeight()};
}

void HeightModulatedGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    // Dark columns take the first width and light ones the second, which is the same split that
    // size() adds up.
    Drawer(canvas, std::vector<double>{lineWidth(), m_gap})
        .drawBarcodeData(make().data, origin.x, origin.y, rowHeights(), widthAdjustment());
}

} // namespace BarcodesLib
