/*
 * Checks how imposition sheets are turned into a nested QVariantMap of texts, the form used for
 * snapshots. The first tests pin the text helpers for numbers, points, sizes, rectangles and
 * rotations; the rest build Sheet objects by hand, pass them to test::snapshotMap and compare the
 * resulting maps key by key. Numbers and booleans also end up as strings, so the comparisons are
 * on exact text. A value that has no text form must throw a std::runtime_error rather than leave a
 * partial map.
 */
#include "tools/SnapshotMap.h"

#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <limits>
#include <memory>

using pdf::imposition::Sheet;

namespace {

// Gives each sheet the same size, so tests that use it differ only in the trim box and in what
// they add afterwards. The box is given as two corners: x and y of the first, then x and y of the
// second.
std::shared_ptr<Sheet> sheetWithTrimBox(pdf::RectTemplate<double> trimBox)
{
    auto sheet = std::make_shared<Sheet>();
    sheet->size = {842, 595.2756};
    sheet->trimBox = trimBox;
    return sheet;
}

// Takes the first entry of the "sheets" list, so the list must hold at least one sheet; at(0) on
// an empty list is out of range.
QVariantMap onlySheet(const test::SheetList& sheets)
{
    return test::snapshotMap(sheets)["sheets"].toList().at(0).toMap();
}

} // namespace

// Values are rounded, so 595.2756 gives 595.276, but a magnitude below 0.001 becomes 0 first:
// -0.0009 gives "0", although rounding alone would give -0.001. Exactly ±0.001 is kept. Stripping
// zeros applies to the decimals only, so 100 stays "100", and a tiny negative value must not leave
// a "-0".
TEST(SnapshotTexts, NumbersHaveThreeDecimalsWithoutTrailingZeros)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {842, "842"},   {595.2756, "595.276"}, {0.5, "0.5"},     {12.250, "12.25"},  {-3.5, "-3.5"}, {0.0004, "0"},
        {-0.0009, "0"}, {100, "100"},          {0.001, "0.001"}, {-0.001, "-0.001"}, {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::numberText(c.value), QString(c.text)) << c.value;
}

// The corners (10, 20) and (30, 40) are written as first x, second y, second x, first y: 10, 40,
// 30, 20. The expected rectangles in the tests below follow this order too. Numbers inside these
// texts obey the same rounding, so 841.8898 becomes 841.89 and -0.0001 becomes 0. An angle without
// a rotation name throws.
TEST(SnapshotTexts, GeometryTextsListTheSecondCornersYFirst)
{
    EXPECT_EQ(test::rectText({10, 20, 30, 40}), "rect { 10, 40, 30, 20 }");
    EXPECT_EQ(test::sizeText({595.2756, 841.8898}), "size { 595.276, 841.89 }");
    EXPECT_EQ(test::pointText({-0.0001, 2.5}), "point { 0, 2.5 }");
    EXPECT_EQ(test::rotationText(270), "Rotation270");
    EXPECT_THROW(test::rotationText(45), std::runtime_error);
}

TEST(SnapshotMap, EmptyJobAndEmptySheet)
{
    EXPECT_EQ(test::snapshotMap({}), (QVariantMap{{"sheets", QVariantList()}}));

    const QVariantMap sheet = onlySheet({std::make_shared<Sheet>()});
    // QMap returns its keys sorted, hence the alphabetical list. There is no "trimBox" key, since
    // a default sheet has no such box; "hasTrimBox" says so instead.
    EXPECT_EQ(sheet.keys(),
              (QStringList{"flipped", "hasTrimBox", "images", "lines", "pages", "rects", "size", "texts"}));
    // Empty lists must still be present. A missing key would read as an invalid QVariant, which is
    // not equal to an empty list.
    for (const char* list : {"images", "lines", "pages", "rects", "texts"})
        EXPECT_EQ(sheet[list], QVariant(QVariantList())) << list;
    EXPECT_EQ(sheet["hasTrimBox"], "false");
}

// A box with no width or no height is left out altogether, key included. The second row has x 10
// on both sides, the third has y 10 on both.
TEST(SnapshotMap, TrimBoxIsWrittenOnlyWithExtentInBothDirections)
{
    const double tiny = std::numeric_limits<double>::epsilon() / 2;
    const struct
    {
        pdf::RectTemplate<double> box;
        bool written;
    } cases[] = {
        {{10, 10, 100, 200}, true},        {{10, 10, 10, 200}, false},
        {{10, 10, 100, 10}, false},        {{0, 0, 0, 0}, false},
        {{1, 5, 1 + tiny, 9}, false},      // nearly equal counts as degenerate
        {{1e6, 5, 1e6 + 1e-11, 9}, false}, // the tolerance grows with the magnitude
    };
    for (const auto& c : cases) {
        const QVariantMap sheet = onlySheet({sheetWithTrimBox(c.box)});
        EXPECT_EQ(sheet["hasTrimBox"], c.written ? "true" : "false");
        EXPECT_EQ(sheet.contains("trimBox"), c.written);
        // Eight keys are there for each sheet, as in the empty sheet above; a written trim box is
        // the ninth.
        EXPECT_EQ(sheet.size(), c.written ? 9 : 8);
    }
}

TEST(SnapshotMap, RecordsBecomeTextMaps)
{
    auto sheet = sheetWithTrimBox({0, 0, 842, 595});
    sheet->flipped = true;
    // The fields are, in order, page index, bleed target, trim target, source rectangle and angle.
    // Each rectangle has different numbers, so a mix-up between them shows in the expected map.
    sheet->pages.push_back({0, {0, 0, 10, 20}, {1, 1, 9, 19}, {0, 0, 8, 18}, 90});
    // Index -1 stands for a cell without a page. Written as an unsigned 64-bit number it becomes
    // 2^64 - 1, the long number expected below.
    sheet->pages.push_back({-1, {}, {}, {}, 0});
    pdf::LineParameters line;
    line.pt1 = {1, 2};
    line.pt2 = {3, 4};
    line.color = "$Cmyk::Black";
    line.width = 0.25;
    sheet->lines.push_back(line);
    // In order: rectangle, stroke colour, stroke width and fill colour. Colour names, with or
    // without the leading $, must come through unchanged.
    sheet->rects.push_back({{1, 2, 3, 4}, "$Null", 0.5, "Pantone 300 C"});
    pdf::TextParameters text;
    text.text = "Seite \xc3\xbc"; // UTF-8 decoded, nothing else changed
    text.font = pdf::eFont::Times;
    text.fontSize = 8;
    text.rectTarget = {5, 6, 7, 8};
    text.angle = 180;
    text.align = pdf::eTextAlign::Right;
    text.color = "$Registration";
    sheet->texts.push_back(text);
    // beforePages is left alone on purpose of coverage: its default has to appear as "false" in
    // the map rather than be omitted.
    pdf::ImageParameters image;
    image.strImageName = "/marks/Star.pdf";
    image.rectTarget = {1, 1, 2, 2};
    image.angle = 270;
    image.tile = true;
    sheet->images.push_back(image);

    const QVariantMap map = onlySheet({sheet});
    EXPECT_EQ(map["flipped"], "true");
    EXPECT_EQ(map["trimBox"], "rect { 0, 595, 842, 0 }");
    const QVariantList pages = map["pages"].toList();
    EXPECT_EQ(pages[0].toMap(), (QVariantMap{{"nPage", "0"},
                                             {"rcBleedTarget", "rect { 0, 20, 10, 0 }"},
                                             {"rcTrimTarget", "rect { 1, 19, 9, 1 }"},
                                             {"rectSource", "rect { 0, 18, 8, 0 }"},
                                             {"angle", "Rotation90"}}));
    EXPECT_EQ(pages[1].toMap()["nPage"], "18446744073709551615"); // a blank cell, read as unsigned
    EXPECT_EQ(map["lines"].toList()[0].toMap(),
              (QVariantMap{
                  {"pt1", "point { 1, 2 }"}, {"pt2", "point { 3, 4 }"}, {"width", "0.25"}, {"color", "$Cmyk::Black"}}));
    EXPECT_EQ(map["rects"].toList()[0].toMap(), (QVariantMap{{"rect", "rect { 1, 4, 3, 2 }"},
                                                             {"strokeColor", "$Null"},
                                                             {"strokeWidth", "0.5"},
                                                             {"fillColor", "Pantone 300 C"}}));
    // The two bytes c3 bc must arrive as the single character ü. Reading them one byte per
    // character would give two wrong ones, so the expected text is built with fromUtf8.
    EXPECT_EQ(map["texts"].toList()[0].toMap(), (QVariantMap{{"text", QString::fromUtf8("Seite \xc3\xbc")},
                                                             {"font", "Times"},
                                                             {"fontSize", "8"},
                                                             {"rectTarget", "rect { 5, 8, 7, 6 }"},
                                                             {"angle", "Rotation180"},
                                                             {"align", "Right"},
                                                             {"color", "$Registration"}}));
    EXPECT_EQ(map["images"].toList()[0].toMap(), (QVariantMap{{"strImageName", "/marks/Star.pdf"},
                                                              {"rectTarget", "rect { 1, 2, 2, 1 }"},
                                                              {"angle", "Rotation270"},
                                                              {"tile", "true"},
                                                              {"beforePages", "false"}}));

    // The same sheet passed twice gives two entries, so equal sheets are not merged. Both equal
    // the entry of a single-sheet run, which shows that a sheet's position has no effect on its
    // map.
    EXPECT_EQ(test::snapshotMap({sheet, sheet})["sheets"].toList().size(), 2);
    EXPECT_EQ(test::snapshotMap({sheet, sheet})["sheets"].toList()[1],
              test::snapshotMap({sheet})["sheets"].toList()[0]);
}

// Each row puts one unusable value into an otherwise default sheet. Angles are not normalised: -90
// and 360 are refused just as 45 is, for texts, pages and images. The last row has two bad values
// and fixes which one is reported.
TEST(SnapshotMap, AValueWithoutTextFormFailsTheWholeBuild)
{
    const auto good = std::make_shared<Sheet>();
    const struct
    {
        // A plain function pointer is enough because the lambdas capture nothing; each works only
        // on the sheet it is given.
        void (*spoil)(Sheet&);
        const char* message;
    } cases[] = {
        {[](Sheet& s) {
             s.texts.push_back({});
             s.texts.back().font = static_cast<pdf::eFont>(3);
         },
         "Invalid font"},
        {[](Sheet& s) {
             s.texts.push_back({});
             s.texts.back().align = static_cast<pdf::eTextAlign>(-1);
         },
         "Invalid text align"},
        {[](Sheet& s) {
             s.texts.push_back({});
             s.texts.back().angle = 45;
         },
         "Invalid rotation"},
        {[](Sheet& s) {
             s.pages.push_back({});
             s.pages.back().angle = -90;
         },
         "Invalid rotation"},
        {[](Sheet& s) {
             s.images.push_back({});
             s.images.back().angle = 360;
         },
         "Invalid rotation"},
        // the font is read before the rotation
        {[](Sheet& s) {
             s.texts.push_back({});
             s.texts.back().font = static_cast<pdf::eFont>(7);
             s.texts.back().angle = 1;
         },
         "Invalid font"},
    };
    for (const auto& c : cases) {
        auto bad = std::make_shared<Sheet>();
        c.spoil(*bad);
        try {
            // The good sheet comes first, so the failure happens after one sheet could already be
            // converted. The call must still throw and return nothing.
            test::snapshotMap({good, bad});
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}
