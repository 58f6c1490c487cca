/*
 * Encodes a GS1 element list as DataBar Expanded, in one row or stacked, and measures and draws it
 * with its text. Both size and draw call make, so each of them encodes the current items afresh.
 * The single row leaves its geometry to the module bar helpers, while the stacked kind works out
 * its own row heights.
 */
#include "barcodes/gs1/DataBarExpandedGenerators.h"

#include "barcodes/Drawer.h"
#include "barcodes/Generators/ModuleBars.h"

namespace BarcodesLib {

BaseDataBarExpandedGenerator::BaseDataBarExpandedGenerator(const std::vector<GS1Item>& items)
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setGS1Items(items);
}

DataBarExpandedGenerator::DataBarExpandedGenerator()
    : BaseDataBarExpandedGenerator({{0, "01", "12345678901231"}})
{
}

BarcodeData DataBarExpandedGenerator::make() const
{
    ZintOptions options{BARCODE_DBAR_EXP, UNICODE_MODE};
    options.outputOptions = BARCODE_BOX;
    options.whitespaceWidth = 20;
    options.borderWidth = 8;
    return encode(options);
}

Size DataBarExpandedGenerator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement);
}

void DataBarExpandedGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin);
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

DataBarExpandedStackedGenerator::DataBarExpandedStackedGenerator()
    : BaseDataBarExpandedGenerator({{0, "01", "90614141000015"}, {0, "17", "140704"}, {0, "10", "AB-123"}})
{
}

std::string DataBarExpandedStackedGenerator::rowWidthValues() const
{
    return "Auto,2 segments,4 segments,6 segments,8 segments,10 segments,12 segments,14 segments,16 segments,"
           "18 segments,20 segments";
}

BarcodeData DataBarExpandedStackedGenerator::make() const
{
    ZintOptions options{BARCODE_DBAR_EXPSTK, UNICODE_MODE};
    // The chosen row width reaches zint unchanged; it is 0 until a caller sets one.
    options.option2 = rowWidth();
    options.outputOptions = BARCODE_BOX;
    return encode(options);
}

// zint's matrix has one module row per row of segments and three separator
// rows between two of them: 4n - 3 module rows for n rows of segments.
Size DataBarExpandedStackedGenerator::symbolSize(const BarcodeData& data) const
{
    if (data.data.empty())
        return {};
    // Nine module rows give (9 - 1) / 4 = 2, so two rows of bars follow the first, each with a
    // separator above it. At the default bar height that makes 8.636 + 2 * (8.636 + 0.762) =
    // 27.432 mm.
    const int separatedRows = (data.rows - 1) / 4;
    return {data.width * lineWidth(), lineHeight() + separatedRows * (lineHeight() + sdDefSeparatorHeight)};
}

Size DataBarExpandedStackedGenerator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(symbolSize(make()), measurement);
}

void DataBarExpandedStackedGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement,
                                           const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const Point at = simpleTextDraw(canvas, symbolSize(data), measurement, origin);
    // Separator rows are one module high.
    std::vector<double> rowHeights{lineHeight()};
    // Each pass adds the heights of three separator rows and the row of bars below them. For nine
    // module rows it runs at 1 and 5, giving 1 + 2 * 4 = 9 heights, one per row of the matrix.
    for (int row = 1; row < data.rows; row += 4)
        rowHeights.insert(rowHeights.end(), {lineWidth(), lineWidth(), lineWidth(), lineHeight()});
    Drawer(canvas, lineWidth()).drawBarcodeData(data.data, at.x, at.y, rowHeights, widthAdjustment());
}

} // namespace BarcodesLib
