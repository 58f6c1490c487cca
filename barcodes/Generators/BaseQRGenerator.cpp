/*
 * Encodes the stored text with zint and can then blank a square in the middle of the finished
 * symbol. The blanked modules are damage that the reader's error correction has to make up for, so
 * the square is sized from the level and the symbol's side. Because this happens after encoding,
 * it alters neither the symbol's size nor the result that validation reports.
 */
#include "barcodes/Generators/BaseQRGenerator.h"

#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>
#include <cmath>

namespace BarcodesLib {

namespace {

// The share of the data modules a level can lose, in percent.
int recoverablePercent(int level)
{
    switch (level) {
    case 2:
        return 37;
    case 3:
        return 55;
    case 4:
        return 65;
    default:
        return 20;
    }
}

// Modules left for data once the function patterns are placed.
int dataModules(int side)
{
    return side * side - 2 * side - (side < 45 ? 216 : 252);
}

} // namespace

BaseQRGenerator::BaseQRGenerator()
    : Generator2D(42.0)
{
}

std::string BaseQRGenerator::adjustSizeValues() const
{
    std::string values;
    for (int version = 1; version <= 40; ++version) {
        // Version 1 gives 21x21 and version 40 gives 177x177.
        const std::string side = std::to_string(17 + 4 * version);
        values += (version > 1 ? "," : "") + side + "x" + side;
    }
    return values;
}

std::string BaseQRGenerator::bitMaskValues() const
{
    return "Auto,1,2,3,4,5,6,7,8";
}

void BaseQRGenerator::setBitMaskIndex(int index)
{
    m_maskIndex = std::clamp(index, 0, 8);
}

void BaseQRGenerator::setReduceEmptySpace(int reduction)
{
    // A negative reduction would enlarge the square beyond the limit set in `clearCenterSpace`.
    m_reduction = std::max(reduction, 0);
}

std::string BaseQRGenerator::errorCorrectionValues() const
{
    return "~20% (Level L),~37% (Level M),~55% (Level Q),~65% (Level H)";
}

int BaseQRGenerator::level() const
{
    return automaticSetup() ? 1 : m_errorCorrectionIndex + 1;
}

BarcodeData BaseQRGenerator::make() const
{
    ZintOptions options{BARCODE_QRCODE, DATA_MODE};
    options.option1 = level();
    options.option2 = automaticSetup() ? 0 : m_sizeIndex + 1;
    // zint reads the mask from the second byte of this option, and 0 there leaves the choice to
    // zint: index 3 is sent as 768.
    options.option3 = m_maskIndex << 8;
    BarcodeData data = encodeSymbol(options, storedMainText());
    if (m_reserveEmptySpace)
        clearCenterSpace(data);
    return data;
}

void BaseQRGenerator::clearCenterSpace(BarcodeData& data) const
{
    const int side = data.width;
    // A failed encoding may bring no rows, and the loop below indexes rows and columns by the same
    // side.
    if (data.data.empty() || side != data.rows || side == 0)
        return;
    const int spare = recoverablePercent(level()) * dataModules(side);
    if (spare < 200)
        return;
    // `spare` is in hundredths of a module, so dividing by 200 takes half the recoverable modules
    // and the root makes a square of them. The limit of side - 16 keeps 8 modules free at each
    // edge, the width of a finder pattern with its separator.
    const int fitting = std::min(static_cast<int>(std::sqrt(spare / 200)), side - 16);
    // Each reduction step takes one module off every edge. Side 57 at level 1 has 2883 data
    // modules: spare is 57660, fitting 16, and a reduction of 4 with centring leaves 9.
    const int cleared = fitting / 2 * 2 - 2 * m_reduction + (m_centerEmptySpace ? 1 : 0);
    if (cleared <= 0)
        return;
    // The side is odd, so only an odd square can sit exactly in the middle: 9 in 57 starts at 24
    // and leaves 24 on both sides. An even square is shifted one module towards the lower right.
    const int start = (side - cleared) / 2 + (m_centerEmptySpace ? 0 : 1);
    for (int row = start; row < start + cleared; ++row)
        std::fill_n(data.data[row].begin() + start, cleared, false);
}

Size BaseQRGenerator::size(const ITextMeasurement*) const
{
    return {symbolWidth(), symbolWidth()};
}

void BaseQRGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin);
}

int BaseQRGenerator::Validate() const
{
    if (mainText().empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
