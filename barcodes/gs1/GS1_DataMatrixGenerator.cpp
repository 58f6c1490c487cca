/*
 * Turns the element list into a Data Matrix symbol, encoding it afresh for each measurement,
 * drawing or error check, so a changed size or shape setting takes effect at the next call.
 */
#include "barcodes/gs1/GS1_DataMatrixGenerator.h"

#include "barcodes/Generators/DataMatrixSymbol.h"

namespace BarcodesLib {

GS1_DataMatrixGenerator::GS1_DataMatrixGenerator()
    : Generator2D(10.0)
{
    setGS1Items({{0, "01", "98898765432106"}});
}

std::string GS1_DataMatrixGenerator::adjustSizeValues() const
{
    return dataMatrix::sizeValues();
}

BarcodeData GS1_DataMatrixGenerator::make() const
{
    // Data Matrix also carries plain data, so GS1 mode must be requested explicitly.
    return encode(dataMatrix::zintOptions(GS1_MODE, automaticSetup(), adjustSize(), squareSymbol()));
}

Size GS1_DataMatrixGenerator::size(const ITextMeasurement*) const
{
    return dataMatrix::symbolSize(make(), symbolWidth());
}

void GS1_DataMatrixGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin);
}

} // namespace BarcodesLib
