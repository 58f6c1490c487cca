/*
 * Builds Code 128 symbols in two ways: with automatic code set, zint encodes the text and switches
 * sets itself; with a fixed set, the modules are assembled here from the pattern table. The second
 * way turns the text into symbol values, which feed both the bars and the check symbol, so the two
 * cannot disagree on what was encoded. The chosen set also decides which characters are kept by
 * the repair and accepted by validation.
 */
#include "barcodes/Generators/Code128Generator.h"

#include "barcodes/Generators/ModuleBars.h"
#include "barcodes/NumberFunctions.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

namespace {

constexpr std::size_t kMaxLength = 80;
// Marks a character or number without a symbol; it lies above the rows that `valueOf` searches, so
// it cannot be mistaken for a value.
constexpr unsigned char kNoSymbol = 255;
constexpr int kCheckModulus = 103;
// Searched for a character or number: the data symbols and the start symbols.
constexpr int kSearchedRows = 105;

// The first value whose entry in `column` (0 set A, 1 set B, 2 set C) is `entry`.
unsigned char valueOf(int column, int entry)
{
    for (int row = 0; row < kSearchedRows; ++row) {
        if (Pattern::g_Code128Values[row][column] == entry)
            return static_cast<unsigned char>(row);
    }
    return kNoSymbol;
}

unsigned char byteOf(char c)
{
    // Where char is signed, a byte above 127 would be negative: it would pass the upper limit of
    // set A and match no table entry as intended.
    return static_cast<unsigned char>(c);
}

} // namespace

Code128Generator::Code128Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setMainText("1234567890");
    setDefHumanReadableTextSize(7);
}

int Code128Generator::getCodeSet() const
{
    switch (m_codeSet) {
    case C128_CODE_A:
        return 1;
    case C128_CODE_B:
        return 2;
    case C128_CODE_C:
        return 3;
    default:
        return 0;
    }
}

// Takes the indices that `getCodeSet` returns: 0 is automatic, 1 to 3 are sets A to C. An unknown
// index selects automatic.
void Code128Generator::setCodeSet(int index)
{
    switch (index) {
    case 1:
        m_codeSet = C128_CODE_A;
        break;
    case 2:
        m_codeSet = C128_CODE_B;
        break;
    case 3:
        m_codeSet = C128_CODE_C;
        break;
    default:
        m_codeSet = C128_AUTO;
    }
}

bool Code128Generator::isSetA(char c)
{
    return byteOf(c) <= 95;
}

bool Code128Generator::isSetB(char c)
{
    return byteOf(c) >= 32 && byteOf(c) <= 127;
}

bool Code128Generator::isSetC(char c)
{
    return c >= '0' && c <= '9';
}

bool Code128Generator::isBadChar(char c) const
{
    switch (m_codeSet) {
    case C128_CODE_A:
        return !isSetA(c);
    case C128_CODE_C:
        return !isSetC(c);
    // Automatic shares the range of set B, so control characters are refused there although set A
    // has them.
    default:
        return !isSetB(c);
    }
}

std::string Code128Generator::DoFixData(const std::string& text) const
{
    std::string kept;
    for (char c : text) {
        if (!isBadChar(c))
            kept += c;
    }
    // Set C needs whole pairs, so "12a345" is filtered to "12345" and shortened to "1234". The
    // later cut at 80 keeps the pairs whole because 80 is even.
    if (m_codeSet == C128_CODE_C && kept.size() % 2 != 0)
        kept.pop_back();
    return kept.substr(0, kMaxLength);
}

void Code128Generator::Fix()
{
    setMainText(fixedMainText());
}

unsigned char Code128Generator::fromSetAToChar(const std::string& text, std::size_t index)
{
    return index < text.size() ? valueOf(0, byteOf(text[index])) : kNoSymbol;
}

unsigned char Code128Generator::fromSetBToChar(const std::string& text, std::size_t index)
{
    return index < text.size() ? valueOf(1, byteOf(text[index])) : kNoSymbol;
}

unsigned char Code128Generator::fromSetCToChar(const std::string& text, std::size_t index)
{
    if (index >= text.size())
        return kNoSymbol;
    bool ok = false;
    // Both digits together are one number, looked up in the column of set C.
    const int number = stringToInt(text.substr(index, 2), &ok);
    return ok ? valueOf(2, number) : kNoSymbol;
}

unsigned char Code128Generator::fromAllSetToChar(const std::string& text, int set, std::size_t& position)
{
    switch (set) {
    case 0:
        return fromSetAToChar(text, position);
    case 1:
        return fromSetBToChar(text, position);
    default:
        // The post-increment reads the pair at the old position and moves the caller's index past
        // its first digit. The loop in `dataValues` then steps over the second, so "1234" is read
        // at 0 and 2 and gives 12 and 34.
        return fromSetCToChar(text, position++);
    }
}

std::vector<unsigned char> Code128Generator::dataValues(eCODE128 start, const std::string& text)
{
    std::vector<unsigned char> values;
    // Relies on the start symbols being numbered consecutively in the order A, B, C, which yields
    // the table column 0, 1 or 2.
    const int set = start - C128_START_A;
    // Set C reads digit pairs: a lone digit has no symbol.
    if (set == 2 && text.size() < 2)
        return values;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const unsigned char value = fromAllSetToChar(text, set, position);
        // Characters without a symbol are left out here, before weights are given, so they shift
        // neither the bars nor the checksum.
        if (value != kNoSymbol)
            values.push_back(value);
    }
    return values;
}

unsigned char Code128Generator::crc(eCODE128 start, const std::string& text)
{
    // The start symbol counts once, and the first data symbol also has weight 1. Start C has the
    // value 105, so "1234" gives 105 + 1 * 12 + 2 * 34 = 185, and 185 % 103 = 82.
    int sum = start;
    int weight = 1;
    for (unsigned char value : dataValues(start, text))
        sum += weight++ * value;
    return static_cast<unsigned char>(sum % kCheckModulus);
}

void Code128Generator::encodeLines(std::vector<bool>& modules, unsigned char value)
{
    // The qualification is needed because the member functions of this name hide the one in the
    // namespace. The value indexes the table unchecked, so `kNoSymbol` must not get here.
    BarcodesLib::encodeLines(modules, Pattern::g_Code128Pattern[value]);
}

std::vector<bool> Code128Generator::encodeLines(eCODE128 start, const std::string& text)
{
    // The order is that of the printed symbol: start, data, check, stop. Symbols are 11 modules
    // wide, so "1234" in set C takes 5 * 11 + 2 = 57 modules.
    std::vector<bool> modules;
    encodeLines(modules, static_cast<unsigned char>(start));
    for (unsigned char value : dataValues(start, text))
        encodeLines(modules, value);
    encodeLines(modules, crc(start, text));
    // The stop is row 106 and a final two-module bar.
    encodeLines(modules, static_cast<unsigned char>(C128_CODE_A));
    modules.insert(modules.end(), 2, true);
    return modules;
}

eCODE128 Code128Generator::startSymbol() const
{
    switch (m_codeSet) {
    case C128_CODE_A:
        return C128_START_A;
    case C128_CODE_C:
        return C128_START_C;
    // Serves set B, and automatic with an empty text, the one automatic case that `make` does not
    // pass to zint.
    default:
        return C128_START_B;
    }
}

BarcodeData Code128Generator::make() const
{
    const std::string text = simpleText();
    // An empty text skips zint and still yields a row, made of start, check and stop symbols.
    if (m_codeSet == C128_AUTO && !text.empty())
        return encodeSymbol({BARCODE_CODE128, UNICODE_MODE}, text);

    BarcodeData data;
    data.data.push_back(encodeLines(startSymbol(), text));
    data.width = static_cast<int>(data.data.front().size());
    data.rows = 1;
    return data;
}

Size Code128Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement, lightMarginIndicator());
}

void Code128Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    // The bars are measured from the symbol already made, and the returned point is where they
    // begin.
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin, lightMarginIndicator());
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

int Code128Generator::Validate() const
{
    const std::string text = mainText();
    for (char c : text) {
        if (isBadChar(c))
            return Validation::InvalidCharacter;
    }
    if (text.size() > kMaxLength)
        return Validation::TooLong;
    // The length is even for any text that passes, so the repair would drop no digit.
    if (m_codeSet == C128_CODE_C && text.size() % 2 != 0)
        return Validation::NotCompliant;
    // An empty text is valid here, and it is answered before any encoding.
    if (text.empty())
        return Validation::Ok;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
