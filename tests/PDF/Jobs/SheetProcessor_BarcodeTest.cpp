/*
 * Runs the barcode processor on small hand-made sheets and checks the rectangles it adds to them.
 * A mark's values pass through one helper that builds the processor, processes a copy of the sheet
 * and returns its rectangles; further helpers reduce these to plain boxes and to their common
 * bounds. The tests use that path to check symbol size and scale, placement and reading direction,
 * the cases where nothing is drawn, and the colours of the records. Sizes are given in points, but
 * some are compared in millimetres because the expected values come from a rounded conversion
 * factor.
 */
#include "PDF/Jobs/SheetProcessor_Barcode.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using app::model::BarcodeParameters;
using folvane::test::rectText;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using pdf::RectParameters;
using Rect = pdf::RectTemplate<double>;

// The exact factor, 0.35277..., as opposed to the rounded 0.352777778 in the expected sizes.
// Converting back with the exact one keeps the effect of the rounding visible.
constexpr double kMmPerPoint = 25.4 / 72;

// The mark's values; by default a Code 39 symbol 20 points high at the sheet's
// bottom left corner, where the drawing is not moved at all.
struct Mark
{
    BarcodeParameters::eType type = BarcodeParameters::Code39;
    std::string text = "FOLVANE";
    bool relativeToContent = false;
    eSheetSide location = eSheetSide::Bottom;
    eSheetSideAlign alignment = eSheetSideAlign::Near;
    double offsetHorizontal = 0;
    double offsetVertical = 0;
    double scale = 1;
    double height = 20;
    pdf::eColor color = pdf::eColor::CmykBlack;
};

// A 400 x 300 sheet with the placed pages' trim boxes; no page, no content.
Sheet sheetWith(const std::vector<Rect>& trims)
{
    Sheet sheet;
    sheet.size = {400, 300};
    for (const Rect& trim : trims) {
        sPlacedPage page;
        page.nPage = static_cast<std::int64_t>(sheet.pages.size());
        page.rcTrimTarget = page.rcBleedTarget = trim;
        sheet.pages.push_back(page);
    }
    return sheet;
}

// The content [100 50 300 250].
Sheet sheetWithContent()
{
    // The two boxes share the edge x = 200, so their union is the whole content without a gap.
    return sheetWith({{100, 50, 200, 250}, {200, 50, 300, 250}});
}

// Returns the sheet's whole list, including rectangles it held before. The sheet is taken by
// value, so the caller's own copy stays as it was and can be used again.
std::vector<RectParameters> records(const Mark& mark, Sheet sheet = sheetWithContent(), std::uint64_t sheetIndex = 0)
{
    const SheetProcessor_Barcode processor(mark.type, makeTextFormatter(mark.text, {}), mark.relativeToContent,
                                           mark.location, mark.alignment, mark.offsetHorizontal, mark.offsetVertical,
                                           mark.scale, mark.height, mark.color);
    // The braces carry the sheet's index and the number 2. The index matters just to a text that
    // refers to it.
    processor.Process(sheet, {sheetIndex, 2}, {});
    return sheet.rects;
}

// Draws on the default sheet with content, which holds no rectangles beforehand, so what comes
// back belongs to the symbol alone.
std::vector<Rect> rects(const Mark& mark)
{
    std::vector<Rect> drawn;
    for (const RectParameters& record : records(mark))
        drawn.push_back(record.rect);
    return drawn;
}

// The union starts from the first rectangle rather than from an empty box, which could pull the
// origin into the result. An empty drawing makes at(0) throw, so callers need a symbol that was
// drawn.
Rect bounds(const std::vector<Rect>& drawn)
{
    Rect box = drawn.at(0);
    for (const Rect& rect : drawn)
        box = box.united(rect);
    return box;
}

TEST(SheetProcessor_Barcode, TwoDimensionalSymbolsAreAsWideAsTheHeightWhateverTheScale)
{
    std::vector<std::vector<Rect>> symbols;
    for (const auto type : {BarcodeParameters::QRCode, BarcodeParameters::DataMatrix}) {
        Mark mark;
        mark.type = type;
        // 72 points are one inch, 25.4 mm. The rounded factor gives 72 x 0.352777778 =
        // 25.400000016 mm, and the tolerance of 1e-10 is tight enough to tell the two apart.
        mark.height = 72;
        const std::vector<Rect> drawn = rects(mark);
        // 72 x 0.352777778 mm asked for, drawn from the origin.
        const Rect box = bounds(drawn);
        EXPECT_EQ(box.x0, 0) << type;
        EXPECT_EQ(box.y0, 0) << type;
        EXPECT_NEAR(box.width() * kMmPerPoint, 25.400000016, 1e-10) << type;
        EXPECT_NEAR(box.height() * kMmPerPoint, 25.400000016, 1e-10) << type;
        // Not mirrored: the top row, drawn first, is the top row on the sheet too.
        EXPECT_DOUBLE_EQ(drawn.front().y1, box.y1) << type;
        EXPECT_DOUBLE_EQ(drawn.front().x0, box.x0) << type;

        mark.scale = 3;
        // Exact equality is intended: the scale must not enter the calculation for these types,
        // not even as a rounding difference.
        EXPECT_EQ(rects(mark), drawn) << type;
        symbols.push_back(drawn);
    }
    // Guards against both types being drawn by the same encoder, which the size checks alone would
    // not notice.
    EXPECT_NE(symbols[0], symbols[1]);
}

TEST(SheetProcessor_Barcode, Code39IsDrawnWithShorterBarsAndMagnifiedByTheScale)
{
    Mark code39;
    code39.height = 36;
    const std::vector<Rect> plain = rects(code39);
    code39.scale = 2;
    const std::vector<Rect> scaled = rects(code39);
    // The scale must not change the number of bars, and the loop compares the two drawings index
    // by index.
    ASSERT_EQ(scaled.size(), plain.size());
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        // The bars are first made shorter by the scale and then magnified by it, so the height
        // asked for remains. Here 36 / 2 = 18 points become 18 x 0.352777778 = 6.350000004 mm, and
        // doubling that gives about 36 points again.
        EXPECT_NEAR(scaled[i].height() / 2 * kMmPerPoint, 36.0 / 2 * 0.352777778, 1e-12) << i;
        EXPECT_NEAR(scaled[i].height(), 36, 1e-6) << i;
        // Positions double along with the widths, so the spaces between the bars grow at the same
        // rate as the bars.
        EXPECT_NEAR(scaled[i].x0, 2 * plain[i].x0, 1e-9) << i;
        EXPECT_NEAR(scaled[i].width(), 2 * plain[i].width(), 1e-9) << i;
    }
    // The narrow bar: 0.254 mm, twice.
    const auto narrowest = std::min_element(scaled.begin(), scaled.end(),
                                            [](const Rect& a, const Rect& b) { return a.width() < b.width(); });
    // 0.254 mm are 0.72 points, so the narrowest bar is 1.44 points wide at scale 2.
    EXPECT_NEAR(narrowest->width(), 2 * 0.254 / kMmPerPoint, 1e-9);
}

TEST(SheetProcessor_Barcode, PlacedBySideAlignmentAndOffsetsAgainstSheetOrContent)
{
    const double h = 20;
    // The length depends on the encoded text, so it is measured once on an unmoved symbol, and the
    // expected boxes are written in terms of it.
    const double L = bounds(rects(Mark())).width();
    // A symbol clearly longer than it is high makes a missing or wrong turn show up in the bounds.
    ASSERT_GT(L, 2 * h);

    // One placement and the box expected for it. The name goes into the failure message, because
    // the loop otherwise does not tell which row failed.
    struct Case
    {
        const char* name;
        eSheetSide location;
        eSheetSideAlign alignment;
        bool relativeToContent;
        double dx;
        double dy;
        Rect expected;
    };
    // The sheet is [0 0 400 300], the content [100 50 300 250].
    const auto unknownSide = static_cast<eSheetSide>(7);
    const auto unknownAlignment = static_cast<eSheetSideAlign>(5);
    // Across its side, a symbol moves away from the content but inward from the sheet's edge.
    // Below the content that gives 50 - 20 - 5 = 25, and at the sheet's top 300 - 20 - 5 = 275.
    // The left side of the content gives 100 - 20 - 10 = 70, whereas the sheet's left edge gives 0
    // + 10. On the right side Near means the top, so the symbol hangs down from 250 + 5 = 255. A
    // centred symbol straddles the middle: 400 / 2 - 20 / 2 + 10 = 200.
    const std::vector<Case> cases = {
        // Past the sheet's right edge: the horizontal offset is added as it is.
        {"bottom far, sheet", eSheetSide::Bottom, eSheetSideAlign::Far, false, 10, 5, {410 - L, 5, 410, 5 + h}},
        {"bottom near, content", eSheetSide::Bottom, eSheetSideAlign::Near, true, 10, 5, {110, 25, 110 + L, 45}},
        {"top center, content",
         eSheetSide::Top,
         eSheetSideAlign::Center,
         true,
         10,
         5,
         {210 - L / 2, 255, 210 + L / 2, 275}},
        {"top near, sheet", eSheetSide::Top, eSheetSideAlign::Near, false, 10, 5, {10, 275, 10 + L, 295}},
        {"left near, content", eSheetSide::Left, eSheetSideAlign::Near, true, 0, 0, {80, 50, 100, 50 + L}},
        {"left near, content, 10 further left",
         eSheetSide::Left,
         eSheetSideAlign::Near,
         true,
         10,
         0,
         {70, 50, 90, 50 + L}},
        {"left far, sheet", eSheetSide::Left, eSheetSideAlign::Far, false, 10, 5, {10, 305 - L, 30, 305}},
        {"right near, content", eSheetSide::Right, eSheetSideAlign::Near, true, 10, 5, {310, 255 - L, 330, 255}},
        {"right center, content",
         eSheetSide::Right,
         eSheetSideAlign::Center,
         true,
         0,
         0,
         {300, 150 - L / 2, 320, 150 + L / 2}},
        // Both offsets turn round on the sheet.
        {"right far, sheet", eSheetSide::Right, eSheetSideAlign::Far, false, 10, 5, {370, -5, 390, L - 5}},
        {"center vertical near, sheet",
         eSheetSide::CenterVertical,
         eSheetSideAlign::Near,
         false,
         10,
         5,
         {200, 5, 220, 5 + L}},
        {"center horizontal far, content",
         eSheetSide::CenterHorizontal,
         eSheetSideAlign::Far,
         true,
         10,
         5,
         {310 - L, 145, 310, 165}},
        {"unknown side: offsets only", unknownSide, eSheetSideAlign::Far, true, 10, 5, {10, 5, 10 + L, 25}},
        {"unknown alignment: no move along", eSheetSide::Bottom, unknownAlignment, true, 0, 0, {0, 30, L, 50}},
    };
    for (const Case& c : cases) {
        Mark mark;
        mark.location = c.location;
        mark.alignment = c.alignment;
        mark.relativeToContent = c.relativeToContent;
        mark.offsetHorizontal = c.dx;
        mark.offsetVertical = c.dy;
        // Both boxes go through the same text formatting, so a failure shows the rectangles in the
        // notation used in these comments.
        EXPECT_EQ(rectText(bounds(rects(mark))), rectText(c.expected)) << c.name;
    }
}

TEST(SheetProcessor_Barcode, LeftAndCenterVerticalRunUpwardRightDownward)
{
    // The symbol's start bar is drawn first.
    const auto firstAndLast = [](eSheetSide location) {
        // Returns the centres of the first and last bars. Their order gives the reading direction,
        // which the bounds cannot show because they are the same for either direction.
        Mark mark;
        mark.location = location;
        const std::vector<Rect> drawn = rects(mark);
        return std::make_pair(drawn.front().center(), drawn.back().center());
    };
    for (const eSheetSide upward : {eSheetSide::Left, eSheetSide::CenterVertical}) {
        const auto [first, last] = firstAndLast(upward);
        EXPECT_LT(first.y, last.y) << static_cast<int>(upward);
        // Equal x values show that the symbol is turned by a full quarter and that its bars stack
        // vertically.
        EXPECT_DOUBLE_EQ(first.x, last.x) << static_cast<int>(upward);
    }
    const auto [first, last] = firstAndLast(eSheetSide::Right);
    EXPECT_GT(first.y, last.y);
    EXPECT_DOUBLE_EQ(first.x, last.x);
}

TEST(SheetProcessor_Barcode, NothingToEncodeOrNothingToPlaceAgainstAddsNoRectangle)
{
    struct Case
    {
        const char* name;
        BarcodeParameters::eType type;
        std::string text;
        bool relativeToContent;
        Sheet sheet;
        bool drawn;
    };
    // One cell at [100 50 200 250] without a source page. It has an extent to place against but no
    // page number to print.
    Sheet blankCellOnly = sheetWithContent();
    blankCellOnly.pages.resize(1);
    blankCellOnly.pages[0].nPage = -1;
    // The {pages} rows use the sheet with the blank cell, where that text comes out empty, so
    // neither symbol type has anything to encode. The @_@ rows show that the outcome depends on
    // the type: the same text leaves Code 39 with no character but makes a valid QR Code.
    const std::vector<Case> cases = {
        {"content of a sheet without pages", BarcodeParameters::QRCode, "x", true, sheetWith({}), false},
        {"content without width", BarcodeParameters::QRCode, "x", true, sheetWith({{100, 50, 100, 250}}), false},
        // A blank cell still counts as content.
        {"content of a blank cell", BarcodeParameters::QRCode, "x", true, blankCellOnly, true},
        {"empty formatted text", BarcodeParameters::Code39, "{pages}", false, blankCellOnly, false},
        {"empty formatted text, QR Code", BarcodeParameters::QRCode, "{pages}", false, blankCellOnly, false},
        {"no character Code 39 has", BarcodeParameters::Code39, "@_@", false, sheetWithContent(), false},
        {"the same text as QR Code", BarcodeParameters::QRCode, "@_@", false, sheetWithContent(), true},
        // Code 39 upper-cases and leaves out what it cannot encode.
        {"some characters Code 39 has", BarcodeParameters::Code39, "a_b", false, sheetWithContent(), true},
    };
    for (const Case& c : cases) {
        Mark mark;
        mark.type = c.type;
        mark.text = c.text;
        mark.relativeToContent = c.relativeToContent;
        // These sheets start without rectangles, so a non-empty result means that the symbol was
        // drawn.
        EXPECT_EQ(!records(mark, c.sheet).empty(), c.drawn) << c.name;
    }
}

TEST(SheetProcessor_Barcode, FilledRectanglesWithoutStrokeAfterThoseOnTheSheet)
{
    Sheet sheet = sheetWithContent();
    // A rectangle with a stroke and no fill, the opposite of a bar. If the processor replaced or
    // restyled existing records, the checks on index 0 would fail.
    RectParameters earlier;
    earlier.rect = {1, 2, 3, 4};
    earlier.strokeColor = "$Cmyk::Black";
    earlier.strokeWidth = 1;
    earlier.fillColor = "$Null";
    sheet.rects.push_back(earlier);
    Mark mark;
    mark.location = eSheetSide::Right; // turned: the corners come out swapped
    mark.color = pdf::eColor::SeparationAll;

    const std::vector<RectParameters> all = records(mark, sheet);
    // Without at least one new rectangle the loop below would check nothing and the test would
    // pass.
    ASSERT_GT(all.size(), 1u);
    EXPECT_EQ(rectText(all[0].rect), "[1 2 3 4]");
    EXPECT_EQ(all[0].strokeColor, "$Cmyk::Black");
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i].strokeColor, "$Null") << i;
        EXPECT_EQ(all[i].strokeWidth, 0) << i;
        EXPECT_EQ(all[i].fillColor, "$Separation::All") << i;
        // The corners must be put back in order after the turn; otherwise x1 - x0 or y1 - y0 would
        // be negative here.
        EXPECT_GT(all[i].rect.width(), 0) << i;
        EXPECT_GT(all[i].rect.height(), 0) << i;
    }
}

} // namespace
