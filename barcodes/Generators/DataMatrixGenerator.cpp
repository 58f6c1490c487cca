/*
 * Turns the main text, unrepaired, into a Data Matrix symbol, with the zint set-up and the size in
 * millimetres taken from the dataMatrix helpers; size, draw and Validate each encode afresh.
 */
#include "barcodes/Generators/DataMatrixGenerator.h"

#include "barcodes/Generators/DataMatrixSymbol.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

DataMatrixGenerator::DataMatrixGenerator()
    : Generator2D(10.0)
{
    setMainText("Sample Text");
}

std::string DataMatrixGenerator::adjustSizeValues() const
{
    return dataMatrix::sizeValues();
}

BarcodeData DataMatrixGenerator::make() const
{
    const std::string text = mainText();
    // An empty text is not handed to zint; the failure result makes symbolSize use its fallback
    // side.
    if (text.empty())
        return failedEncoding(ZINT_ERROR_INVALID_DATA);
    return encodeSymbol(dataMatrix::zintOptions(DATA_MODE, automaticSetup(), m_sizeIndex, m_squareSymbol), text);
}

Size DataMatrixGenerator::size(const ITextMeasurement*) const
{
    return dataMatrix::symbolSize(make(), symbolWidth());
}

void DataMatrixGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin);
}

int DataMatrixGenerator::Validate() const
{
    // Tested ahead of make so that an empty text is reported as a bad length.
    if (mainText().empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
