/*
 * Encodes the text as PDF417 through zint and scales the result to the symbol width. Size, drawing
 * and validation each call make, so they encode the current text and options afresh and no setter
 * has a cached symbol to discard.
 */
#include "barcodes/Generators/PDF417Generator.h"

#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr double kFallbackSide = 10.0;
constexpr int kRowModules = 3;

// zint warns that the columns cannot hold the text: let it choose them.
bool automaticColumnsOnRefusal(zint_symbol* symbol, int result)
{
    // Other results, success included, stand as they are; only this one asks for another attempt.
    if (result != ZINT_WARN_INVALID_OPTION)
        return false;
    symbol->option_2 = 0;
    return true;
}

} // namespace

PDF417Generator::PDF417Generator()
    : Generator2D(103.0)
{
    setMainText("Sample Text");
}

std::string PDF417Generator::GetColsValues() const
{
    std::string values = "1 column";
    for (int columns = 2; columns <= 20; ++columns)
        values += "," + std::to_string(columns) + " columns";
    return values;
}

void PDF417Generator::SetCols(int index)
{
    // The index is one less than the column count, so 25 is held at 19, which means 20 columns.
    m_columnsIndex = std::clamp(index, 0, 19);
}

std::string PDF417Generator::errorCorrectionValues() const
{
    return "2 words,4 words,8 words,16 words,32 words,64 words,128 words,256 words,512 words";
}

void PDF417Generator::setErrorCorrection(int index)
{
    m_errorCorrectionIndex = std::clamp(index, 0, 8);
}

BarcodeData PDF417Generator::make() const
{
    const std::string text = mainText();
    if (text.empty())
        return failedEncoding(ZINT_ERROR_INVALID_DATA);
    ZintOptions options{BARCODE_PDF417, DATA_MODE};
    // The index is the level itself: 3 is the fourth entry of the list, 16 words. With -1 zint
    // picks the level.
    options.option1 = automaticSetup() ? -1 : m_errorCorrectionIndex;
    // Zero is zint's automatic choice, so a fixed count starts at 1: index 4 asks for 5 columns.
    options.option2 = automaticSetup() ? 0 : m_columnsIndex + 1;
    return encodeSymbol(options, text, automaticColumnsOnRefusal);
}

Size PDF417Generator::size(const ITextMeasurement*) const
{
    const BarcodeData data = make();
    if (data.data.empty() || data.width <= 0 || data.result != 0)
        return {kFallbackSide, kFallbackSide};
    // The width check above keeps this division from meeting zero. A symbol 103 wide with 103
    // modules and 20 rows has modules of 1 and a height of 60.
    return {symbolWidth(), data.rows * (symbolWidth() / data.width) * kRowModules};
}

void PDF417Generator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin, kRowModules);
}

int PDF417Generator::Validate() const
{
    if (mainText().empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
