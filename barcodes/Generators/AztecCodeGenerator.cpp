/*
 * Translates the chosen list positions into zint options and has zint encode the main text.
 * Drawing and validation each encode afresh, so no symbol is cached that a changed setting could
 * make stale. The size comes from the symbol width alone and stays the same whatever the text.
 */
#include "barcodes/Generators/AztecCodeGenerator.h"

#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

AztecCodeGenerator::AztecCodeGenerator()
    : Generator2D(42.0)
{
    setMainText("Sample Text");
}

std::string AztecCodeGenerator::adjustSizeValues() const
{
    // The position, not the label, identifies a size: 19x19 stands at index 1 as compact and at
    // index 4 as full-range. Reordering the list would change the number `make` passes to zint.
    return "15x15 Compact,19x19 Compact,23x23 Compact,27x27 Compact,19x19,23x23,27x27,31x31,37x37,41x41,45x45,49x49,"
           "53x53,57x57,61x61,67x67,71x71,75x75,79x79,83x83,87x87,91x91,95x95,101x101,105x105,109x109,113x113,"
           "117x117,121x121,125x125,131x131,135x135,139x139,143x143,147x147,151x151";
}

std::string AztecCodeGenerator::errorCorrectionValues() const
{
    return "10% + 3 words,23% + 3 words,36% + 3 words,50% + 3 words";
}

void AztecCodeGenerator::setAdjustSize(int index)
{
    m_sizeIndex = std::clamp(index, 0, 35);
}

void AztecCodeGenerator::setErrorCorrection(int index)
{
    m_errorCorrectionIndex = std::clamp(index, 0, 3);
}

BarcodeData AztecCodeGenerator::make() const
{
    ZintOptions options{BARCODE_AZTEC, DATA_MODE};
    options.option1 = automaticSetup() ? 1 : m_errorCorrectionIndex + 1;
    // zint counts sizes from 1 and takes 0 as no fixed size, so index 4, the full-range 19x19, is
    // sent as 5.
    options.option2 = automaticSetup() ? 0 : m_sizeIndex + 1;
    return encodeSymbol(options, mainText());
}

Size AztecCodeGenerator::size(const ITextMeasurement*) const
{
    return {symbolWidth(), symbolWidth()};
}

void AztecCodeGenerator::draw(ICanvas* canvas, const ITextMeasurement*, const Point& origin) const
{
    drawModules(canvas, make(), origin);
}

int AztecCodeGenerator::Validate() const
{
    if (mainText().empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
