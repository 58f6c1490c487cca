/*
 * Encodes the main text as Code 93 after the repair it shares with Code 39. DoFixData is the one
 * source for the bars, the shown text and what Fix stores back, so these agree. No check character
 * is added here before zint gets the text. size, draw and Validate each encode afresh through
 * make.
 */
#include "barcodes/Generators/Code93Generator.h"

#include "barcodes/Generators/Code39Family.h"
#include "barcodes/Generators/ModuleBars.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

namespace {

constexpr int kMaxUnitsKept = 104;
constexpr int kMaxUnitsValid = 105;

} // namespace

Code93Generator::Code93Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setMainText("barcode");
    setDefHumanReadableTextSize(8);
}

bool Code93Generator::isBadChar(char c) const
{
    return Code39Family::isBadChar(c, m_fullASCII);
}

int Code93Generator::sizeOfChar(char c) const
{
    return Code39Family::sizeOfChar(c, m_fullASCII);
}

std::string Code93Generator::DoFixData(const std::string& text) const
{
    return Code39Family::fixedText(text, m_fullASCII, kMaxUnitsKept);
}

void Code93Generator::Fix()
{
    setMainText(fixedMainText());
}

BarcodeData Code93Generator::make() const
{
    // zint's Code 93 takes all of ASCII; the flag only decides what the repair lets through.
    BarcodeData data = encodeSymbol({BARCODE_CODE93, UNICODE_MODE}, fixedMainText());
    return data.data.empty() ? Code39Family::emptySymbol(data.result) : data;
}

Size Code93Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement);
}

void Code93Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    // One encoding serves both the text and the bars. simpleTextDraw has to run first because the
    // point it returns is where the bars go.
    const BarcodeData data = make();
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin);
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

int Code93Generator::Validate() const
{
    // Refused characters and excess length have to be caught in the typed text, since make encodes
    // it only after the repair.
    const int textRules = Code39Family::validateText(mainText(), m_fullASCII, kMaxUnitsValid);
    if (textRules != Validation::Ok)
        return textRules;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
