/*
 * Encodes a number with zint and draws its bars along with a text line. The symbol and the printed
 * line both use the number repaired by DoFixData, so they agree even while the main text is still
 * unrepaired. Validate applies its own checks to the main text as typed.
 */
#include "barcodes/Generators/PharmacodeGenerator.h"

#include "barcodes/Generators/ModuleBars.h"
#include "barcodes/NumberFunctions.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr int kSmallest = 3;
constexpr int kLargest = 131070;

} // namespace

PharmacodeGenerator::PharmacodeGenerator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setMainText("123456");
    setDefHumanReadableTextSize(8);
}

std::string PharmacodeGenerator::DoFixData(const std::string& text) const
{
    const std::string digits = digitsOf(text);
    if (digits.empty())
        return std::to_string(kSmallest);
    // Going through a number drops leading zeros: "007" becomes "7", while "1" is raised to "3"
    // and "200000" lowered to "131070".
    return std::to_string(std::clamp(stringToInt(digits), kSmallest, kLargest));
}

void PharmacodeGenerator::Fix()
{
    setMainText(fixedMainText());
}

BarcodeData PharmacodeGenerator::make() const
{
    return encodeSymbol({BARCODE_PHARMA, UNICODE_MODE}, simpleText());
}

Size PharmacodeGenerator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement);
}

void PharmacodeGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    // The text line goes first because its call returns the corner where the bars start.
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin);
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

int PharmacodeGenerator::Validate() const
{
    const std::string text = mainText();
    // This also holds for an empty text, which is left to the number checks below.
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    const int value = stringToInt(text);
    if (value < kSmallest)
        return Validation::BadLength;
    if (value > kLargest)
        return Validation::TooLong;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
