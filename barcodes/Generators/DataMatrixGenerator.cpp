#include "barcodes/Generators/DataMatrixGenerator.h"

#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

namespace {

constexpr double kFallbackSide = 10.0;

} // namespace

DataMatrixGenerator::DataMatrixGenerator() : Generator2D(10.0)
{
    setMainText("Sample Text");
}

std::string DataMatrixGenerator::adjustSizeValues() const
{
    return "10x10,12x12,14x14,16x16,18x18,20x20,22x22,24x24,26x26,32x32,36x36,40x40,44x44,48x48,52x52,64x64,72x72,"
           "80x80,88x88,96x96,104x104,120x120,132x132,144x144,8x18,8x32,12x26,12x36,16x36,16x48";
}

BarcodeData DataMatrixGenerator::make() const
{
    const std::string text = mainText();
    if (text.empty())
        return failedEncoding(ZINT_ERROR_INVALID_DATA);
    ZintOptions options{BARCODE_DATAMATRIX, DATA_MODE};
    options.option1 = 1;
    options.option2 = automaticSetup() ? 0 : m_sizeIndex + 1;
    options.option3 = m_squareSymbol ? DM_SQUARE : 0;
    return encodeSymbol(options, text);
}

Size DataMatrixGenerator::size(const ITextMeasurement*) const
{
    const BarcodeData data = make();
    if (data.width == 0 || data.result != 0)
        return {kFallbackSide, kFallbackSide};
    const double module = symbolWidth() / data.width;
    return {symbolWidth(), data.rows * module};
}

void DataMatrixGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin);
}

int DataMatrixGenerator::Validate() const
{
    if (mainText().empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
