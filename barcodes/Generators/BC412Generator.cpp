/*
 * Encodes a repaired copy of the main text, so the bars and the printed line come from the same
 * string. The stored text changes only when the repair is asked for, and validation judges it as
 * typed. Input such as "abc1234" therefore draws as "ABC1234" but is reported as having invalid
 * characters until it is fixed.
 */
#include "barcodes/Generators/BC412Generator.h"

#include "barcodes/Generators/ModuleBars.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kMinLength = 7;
constexpr std::size_t kMaxLength = 18;

// The digits and the upper-case letters without 'O'; made once, on first use
// from any thread.
const std::string& characterSet()
{
    static const std::string set = [] {
        std::string characters = "0123456789";
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (c != 'O')
                characters += c;
        }
        return characters;
    }();
    return set;
}

bool inSet(char c)
{
    return c != '\0' && characterSet().find(c) != std::string::npos;
}

} // namespace

BC412Generator::BC412Generator()
    : BarHeight(0.111, 2.0)
{
    setMainText("12345678");
    setDefHumanReadableTextSize(4);
}

std::string BC412Generator::DoFixData(const std::string& text) const
{
    std::string fixed;
    for (char c : text) {
        // Upper-casing comes first so that 'o' also becomes '0': "ab-o1" turns into "AB01" and is
        // then padded to "000AB01".
        c = toUpperASCII(c);
        if (c == 'O')
            c = '0';
        if (inSet(c))
            fixed += c;
    }
    // The test also keeps the unsigned subtraction from wrapping around. An empty text becomes
    // seven zeros.
    if (fixed.size() < kMinLength)
        fixed.insert(0, kMinLength - fixed.size(), '0');
    return fixed.substr(0, kMaxLength);
}

void BC412Generator::Fix()
{
    setMainText(fixedMainText());
}

BarcodeData BC412Generator::make() const
{
    return encodeSymbol({BARCODE_BC412, DATA_MODE}, simpleText());
}

Size BC412Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement);
}

void BC412Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    // The size is taken from the symbol already made, as calling `size` would encode a second
    // time.
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin);
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

int BC412Generator::Validate() const
{
    const std::string text = mainText();
    if (!std::all_of(text.begin(), text.end(), inSet))
        return Validation::InvalidCharacter;
    if (text.size() < kMinLength)
        return Validation::BadLength;
    if (text.size() > kMaxLength)
        return Validation::TooLong;
    // A text that gets here is left unchanged by the repair, so zint judges exactly what was
    // typed.
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
