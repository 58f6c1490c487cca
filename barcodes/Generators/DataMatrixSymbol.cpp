/*
 * Lists the Data Matrix sizes, maps a list index to zint's options and scales an encoded symbol to
 * millimetres.
 */
#include "barcodes/Generators/DataMatrixSymbol.h"

namespace BarcodesLib::dataMatrix {

namespace {

constexpr double kFallbackSide = 10.0;

} // namespace

std::string sizeValues()
{
    return "10x10,12x12,14x14,16x16,18x18,20x20,22x22,24x24,26x26,32x32,36x36,40x40,44x44,48x48,52x52,64x64,72x72,"
           "80x80,88x88,96x96,104x104,120x120,132x132,144x144,8x18,8x32,12x26,12x36,16x36,16x48";
}

ZintOptions zintOptions(int inputMode, bool automaticSetup, int sizeIndex, bool squareOnly)
{
    ZintOptions options{BARCODE_DATAMATRIX, inputMode};
    options.option1 = 1;
    // 0 leaves the size to zint. Otherwise index 0 becomes size 1 (10x10) and index 24 becomes
    // size 25 (8x18), so the order of sizeValues must not change.
    options.option2 = automaticSetup ? 0 : sizeIndex + 1;
    options.option3 = squareOnly ? DM_SQUARE : 0;
    return options;
}

Size symbolSize(const BarcodeData& data, double symbolWidth)
{
    if (data.width == 0 || data.result != 0)
        return {kFallbackSide, kFallbackSide};
    // The width cannot be 0 here. An 8x18 symbol 9 mm wide gets modules of 0.5 mm and a height of
    // 4 mm.
    const double module = symbolWidth / data.width;
    return {symbolWidth, data.rows * module};
}

} // namespace BarcodesLib::dataMatrix
