/*
 * Checks the Code 128 generator, which encodes the fixed sets A, B and C itself and hands the
 * automatic set to zint. Drawn rows are read back into symbol values, so start, data, check and
 * stop symbols can be compared as numbers. The same rows are also compared with zint's output,
 * which tests the generator's encoder and its pattern table against an independent one. Text
 * rules, set selection and layout with light margin indicators complete the checks.
 */
#include "barcodes/Generators/Code128Generator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// The order matches the list "Auto,A,B,C". The encoder function fromAllSetToChar numbers its sets
// from 0 for A, so its values are one lower than these.
enum CodeSetIndex { Auto = 0, SetA = 1, SetB = 2, SetC = 3 };

Code128Generator inSet(int codeSet, const std::string& text)
{
    Code128Generator generator;
    generator.setCodeSet(codeSet);
    generator.setMainText(text);
    return generator;
}

// The symbol values of a row, read back through the pattern table, and the stop.
std::vector<int> valuesOf(const std::vector<bool>& row)
{
    std::vector<int> values;
    std::size_t at = 0;
    // Symbols are 11 modules wide and the stop is 13, so reading goes on while more than 13
    // modules remain. For 35 modules it reads at 0 and 11 and leaves the stop at 22. Adding 13 on
    // the left avoids an unsigned subtraction that would wrap for short rows.
    for (; at + 13 < row.size(); at += 11) {
        std::string modules;
        for (std::size_t i = at; i < at + 11; ++i)
            modules += row[i] ? '1' : '0';
        int value = -1;
        // The search ends at the first match. A group that matches no pattern leaves -1, which
        // cannot equal an expected symbol value.
        for (int v = 0; v < 106 && value < 0; ++v)
            value = modules == Pattern::g_Code128Pattern[v] ? v : -1;
        values.push_back(value);
    }
    std::string stop;
    for (; at < row.size(); ++at)
        stop += row[at] ? '1' : '0';
    // The stop has its own 13-module pattern and is compared separately. A row with missing or
    // extra modules at the end gives -1.
    values.push_back(stop == "1100011101011" ? C128_STOP : -1);
    return values;
}

std::vector<bool> zintRow(int symbology, const std::string& text)
{
    const BarcodeData data = encodeSymbol({symbology, UNICODE_MODE}, text);
    // A failed encoding returns an empty row, because calling front() on an empty vector is
    // undefined.
    return data.data.empty() ? std::vector<bool>() : data.data.front();
}

const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(Code128Generator, Defaults)
{
    Code128Generator generator;
    EXPECT_EQ(generator.mainText(), "1234567890");
    EXPECT_EQ(generator.getCodeSet(), Auto);
    EXPECT_EQ(generator.getCodeSetValues(), "Auto,A,B,C");
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_EQ(generator.lineHeight(), 8.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 7);
    EXPECT_FALSE(generator.lightMarginIndicator());
    EXPECT_EQ(generator.Validate(), Validation::Ok);

    for (int index : {SetA, SetB, SetC, Auto}) {
        generator.setCodeSet(index);
        EXPECT_EQ(generator.getCodeSet(), index);
    }
    for (int other : {7, -1, 4}) {
        // Set C is chosen first so that Auto can only come from the call under test. Unlike a
        // clamped index, a value outside the list falls back to Auto.
        generator.setCodeSet(SetC);
        generator.setCodeSet(other);
        EXPECT_EQ(generator.getCodeSet(), Auto) << other;
    }
}

TEST(Code128Generator, EmptyTextDrawsStartCheckAndStop)
{
    struct Case
    {
        int codeSet;
        int start;
        int check;
    };
    // With no data the check value is the start value mod 103: 104 gives 1 for set B, 105 gives 2
    // for set C and 103 gives 0 for set A. Auto starts in set B.
    for (const Case& c : {Case{Auto, C128_START_B, 1}, Case{SetB, C128_START_B, 1}, Case{SetC, C128_START_C, 2},
                          Case{SetA, C128_START_A, 0}}) {
        const Code128Generator generator = inSet(c.codeSet, "");
        EXPECT_EQ(generator.Validate(), Validation::Ok) << c.codeSet;
        const BarcodeData data = generator.make();
        EXPECT_EQ(data.result, 0);
        EXPECT_EQ(data.rows, 1);
        // Start and check take 11 modules each and the stop 13, which makes 35.
        EXPECT_EQ(data.width, 35);
        EXPECT_EQ(valuesOf(data.data.front()), (std::vector<int>{c.start, c.check, C128_STOP})) << c.codeSet;
    }
}

TEST(Code128Generator, FixedSetsEncodeHere)
{
    // 104 + 1 x 33 + 2 x 34 = 205, 205 mod 103 = 102.
    const BarcodeData ab = inSet(SetB, "AB").make();
    // Start, two characters and check are four symbols of 11 modules, plus 13 for the stop: 57.
    EXPECT_EQ(ab.width, 57);
    EXPECT_EQ(valuesOf(ab.data.front()), (std::vector<int>{C128_START_B, 33, 34, 102, C128_STOP}));
    EXPECT_EQ(Code128Generator::crc(C128_START_B, "AB"), 102);

    // In set A the control characters follow the printable ones, so a tab is 9 + 64 = 73. The
    // check value is 242 mod 103 = 36.
    const BarcodeData controls = inSet(SetA, "\tA").make();
    EXPECT_EQ(valuesOf(controls.data.front()),
              (std::vector<int>{C128_START_A, 73, 33, (103 + 73 + 66) % 103, C128_STOP}));

    std::size_t position = 0;
    // A set C pair is read as one number, and the position is left on the second digit, not past
    // it. A caller that steps on by one then reaches the next pair.
    EXPECT_EQ(Code128Generator::fromAllSetToChar("1234", 2, position), 12);
    EXPECT_EQ(position, 1u);
    // The assignment resets the position and yields the variable itself, so it can still bind to
    // the reference parameter.
    EXPECT_EQ(Code128Generator::fromAllSetToChar("`", 1, position = 0), 64);
    // 255 marks a character that the set cannot encode.
    EXPECT_EQ(Code128Generator::fromAllSetToChar("\x80", 0, position = 0), 255);
    EXPECT_EQ(Code128Generator::fromAllSetToChar(std::string(1, '\0'), 0, position = 0), 64);
    for (int set : {0, 1, 2})
        EXPECT_EQ(Code128Generator::fromAllSetToChar("12", set, position = 3), 255) << set;
}

TEST(Code128Generator, SetCKeepsDigitPairs)
{
    const Code128Generator odd = inSet(SetC, "12345");
    // Digits alone are valid characters, but set C needs pairs, so an odd count has a result of
    // its own. The repair drops the last digit.
    EXPECT_EQ(odd.Validate(), Validation::NotCompliant);
    EXPECT_EQ(odd.fixedMainText(), "1234");
    EXPECT_EQ(odd.simpleText(), "1234");
    EXPECT_EQ(valuesOf(odd.make().data.front()),
              (std::vector<int>{C128_START_C, 12, 34, (105 + 12 + 2 * 34) % 103, C128_STOP}));

    Code128Generator letter = inSet(SetC, "12a4");
    EXPECT_EQ(letter.Validate(), Validation::InvalidCharacter);
    // Two repairs follow each other: dropping "a" leaves "124", and the odd digit is then cut to
    // give "12".
    EXPECT_EQ(letter.fixedMainText(), "12");
    letter.Fix();
    EXPECT_EQ(letter.mainText(), "12");
    EXPECT_EQ(letter.Validate(), Validation::Ok);
}

TEST(Code128Generator, TextRules)
{
    struct Case
    {
        int codeSet;
        std::string text;
        int validation;
        std::string fixed;
    };
    // Set A takes control characters but no lower case, and set B the reverse. The two bytes of
    // the UTF-8 letter are refused one by one. Zero bytes need the explicit string length, as a
    // plain literal would end there.
    const std::vector<Case> cases{
        {SetA, "a", Validation::InvalidCharacter, ""},
        {SetA, "A\tB", Validation::Ok, "A\tB"},
        {SetA, std::string("A\0B", 3), Validation::Ok, std::string("A\0B", 3)},
        {SetB, "A\tB", Validation::InvalidCharacter, "AB"},
        {SetB, "a\x7f", Validation::Ok, "a\x7f"},
        {SetB, "caf\xc3\xa9", Validation::InvalidCharacter, "caf"},
        {Auto, "x\x80y", Validation::InvalidCharacter, "xy"},
        {SetC, "1 2", Validation::InvalidCharacter, "12"},
        {Auto, std::string(81, 'x'), Validation::TooLong, std::string(80, 'x')},
        {SetC, std::string(82, '4'), Validation::TooLong, std::string(80, '4')},
        // The character check comes first.
        {SetB, std::string(81, 'x') + "\t", Validation::InvalidCharacter, std::string(80, 'x')},
    };
    for (const Case& c : cases) {
        const Code128Generator generator = inSet(c.codeSet, c.text);
        EXPECT_EQ(generator.Validate(), c.validation) << c.codeSet << " " << c.text;
        EXPECT_EQ(generator.fixedMainText(), c.fixed) << c.codeSet << " " << c.text;
    }

    // 81 characters: the symbol carries the first 80.
    EXPECT_EQ(inSet(SetB, std::string(81, 'x')).make().width, 11 * 82 + 13);
    EXPECT_EQ(inSet(Auto, std::string(81, 'x')).make().data, inSet(Auto, std::string(80, 'x')).make().data);
}

TEST(Code128Generator, OwnEncoderDrawsWhatZintDraws)
{
    // A text zint encodes in set B from start to end.
    const std::string setB = "Hello, World! {|}~`_^";
    // This guards the comparison below: if zint started in another set, the two rows would differ
    // for a reason unrelated to the encoder.
    EXPECT_EQ(valuesOf(zintRow(BARCODE_CODE128, setB)).front(), C128_START_B);
    EXPECT_EQ(inSet(SetB, setB).make().data.front(), zintRow(BARCODE_CODE128, setB));

    // Every digit pair 00 to 99 in set C.
    std::string pairs;
    // Writing tens and units separately keeps the leading zero, so 7 becomes "07".
    for (int pair = 0; pair < 100; ++pair)
        pairs += std::to_string(pair / 10) + std::to_string(pair % 10);
    // The 200 digits are split into 80, 80 and 40, which respects the 80-character limit and keeps
    // pairs whole.
    for (std::size_t at = 0; at < pairs.size(); at += 80) {
        const std::string digits = pairs.substr(at, 80);
        EXPECT_EQ(inSet(SetC, digits).make().data.front(), zintRow(BARCODE_CODE128, digits)) << digits;
    }

    // The leading tab makes set A the start set for zint too, so both rows use the same symbols.
    const std::string setA = "\tA\tB";
    EXPECT_EQ(inSet(SetA, setA).make().data.front(), zintRow(BARCODE_CODE128, setA));
}

TEST(Code128Generator, PatternTableReadsZintsSpecialSymbols)
{
    // Code B, Code A (101 in set B) and FNC1 as zint places them.
    EXPECT_EQ(valuesOf(zintRow(BARCODE_CODE128, "12345678ab")),
              (std::vector<int>{C128_START_C, 12, 34, 56, 78, C128_CODE_B, 65, 66, 60, C128_STOP}));
    EXPECT_EQ(valuesOf(zintRow(BARCODE_CODE128, "ab\t\t\t\tcd")),
              (std::vector<int>{C128_START_B, 65, 66, 101, 73, 73, 73, 73, 100, 67, 68, 70, C128_STOP}));
    // The brackets are not encoded: they mark the application identifier, which appears as the
    // pair 1 after FNC1.
    EXPECT_EQ(valuesOf(encodeSymbol({BARCODE_GS1_128, DATA_MODE}, "[01]12345678901231").data.front()),
              (std::vector<int>{C128_START_C, C128_FNC1, 1, 12, 34, 56, 78, 90, 12, 31, 74, C128_STOP}));
}

TEST(Code128Generator, AutomaticSetGoesThroughZint)
{
    const Code128Generator generator = inSet(Auto, "12345678ab");
    EXPECT_EQ(generator.make().data.front(), zintRow(BARCODE_CODE128, "12345678ab"));
    // Nine symbols precede the stop: start, four pairs, the change to set B, two letters and the
    // check. That is 9 x 11 + 13 = 112.
    EXPECT_EQ(generator.make().width, 112);
}

TEST(Code128Generator, DrawsWithLightMarginIndicators)
{
    Code128Generator generator = inSet(SetB, "AB");
    generator.setLightMarginIndicator(true);
    generator.setWidthAdjustment(-0.25);
    generator.setAutoHumanReadableTextSize(false);
    generator.setHumanReadableTextSize(10);
    // 57 modules; "AB" is 4 mm wide, "<" and ">" 2 mm each.
    const Size size = generator.size(&kMeasurement);
    // The indicators add 4 mm on each side of the 57 modules.
    EXPECT_DOUBLE_EQ(size.width, 57 * 0.254 + 8);
    // Bar height, the 1 mm gap and the text height add up to the total.
    EXPECT_DOUBLE_EQ(size.height, 8 + 1 + 3);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {5, 7});
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[2].text, "AB");
    ASSERT_FALSE(canvas.rects.empty());
    EXPECT_DOUBLE_EQ(canvas.rects.front().x, 5 + 4);
    EXPECT_DOUBLE_EQ(canvas.rects.front().y, 7);
    // The stop ends with a dark module, so the right edge of the last rectangle is the right edge
    // of the symbol.
    EXPECT_DOUBLE_EQ(canvas.rects.back().x + canvas.rects.back().width, 5 + 4 + 57 * 0.254);
    for (const auto& rect : canvas.rects) {
        EXPECT_EQ(rect.height, 8);
        EXPECT_EQ(rect.widthAdjustment, -0.25);
    }
}
