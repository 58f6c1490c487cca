/*
 * Checks two kinds of colour bar on a sheet: patches drawn one by one as rectangles, and a strip
 * filled with artwork from a PDF. A bar is placed along a side of either the page content or the
 * whole sheet, then aligned, offset and possibly tiled. The helpers run a processor on a test
 * sheet and turn what it recorded into text, so each test compares exact positions in drawing
 * order.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddAutoColorBar.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddPDFColorBar.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;
using Texts = std::vector<std::string>;

// The content is 200 wide and 300 high, away from the sheet edges, so bars relative to the content
// and to the sheet cannot be mistaken for each other.
Sheet sheetWithContent()
{
    return sheetWithPages({Rect(100, 200, 300, 500)});
}

// Cyan, magenta, yellow, black and one spot: five patches of 10 with gaps of 2, 58 long.
SheetProcessor_AddAutoColorBar fiveColours(eSheetSide side, eSheetSideAlign alignment = eSheetSideAlign::Near,
                                           bool tiled = false, bool sheetRelative = false)
{
    return SheetProcessor_AddAutoColorBar(sheetRelative, side, alignment, tiled, 10, 0, 0, {}, true, {"Gold"}, 2);
}

// Keeps the order of sheet.rects, so the expected lists also fix the sequence of the colours.
Texts patches(const Sheet& sheet)
{
    Texts texts;
    for (const pdf::RectParameters& patch : sheet.rects)
        texts.push_back(rectText(patch.rect) + " " + patch.fillColor);
    return texts;
}

// Takes the sheet by value, so marks from one call do not reach the next. Index 0 is a front side;
// an odd index makes it a back, where the back shift can apply.
Sheet drawn(const ISheetProcessor& processor, Sheet sheet = sheetWithContent(), std::uint64_t sheetIndex = 0)
{
    processor.Process(sheet, {sheetIndex, 2}, {});
    return sheet;
}

TEST(ColorBars, AutoBarOnTopIsLevelWithTheFirstColourLeft)
{
    const Sheet sheet = drawn(fiveColours(eSheetSide::Top));
    // Each patch starts 12 after the one before: 10 wide plus a gap of 2. The bar lies outside the
    // content, from its upper edge 500 to 510.
    EXPECT_EQ(patches(sheet),
              (Texts{"[100 500 110 510] $Cmyk::Cyan", "[112 500 122 510] $Cmyk::Magenta",
                     "[124 500 134 510] $Cmyk::Yellow", "[136 500 146 510] $Cmyk::Black", "[148 500 158 510] Gold"}));
    for (const pdf::RectParameters& patch : sheet.rects) {
        EXPECT_EQ(patch.strokeColor, "$Null");
        EXPECT_EQ(patch.strokeWidth, 0);
    }
}

TEST(ColorBars, AutoBarOnTheSidesIsTurnedAndNearFollowsTheReadingDirection)
{
    // Left: turned by 270, first colour at the bottom, Near at the bottom end.
    EXPECT_EQ(patches(drawn(fiveColours(eSheetSide::Left))),
              (Texts{"[90 200 100 210] $Cmyk::Cyan", "[90 212 100 222] $Cmyk::Magenta",
                     "[90 224 100 234] $Cmyk::Yellow", "[90 236 100 246] $Cmyk::Black", "[90 248 100 258] Gold"}));
    // Right: turned by 90, first colour at the top, Near at the top end.
    EXPECT_EQ(patches(drawn(fiveColours(eSheetSide::Right))),
              (Texts{"[300 490 310 500] $Cmyk::Cyan", "[300 478 310 488] $Cmyk::Magenta",
                     "[300 466 310 476] $Cmyk::Yellow", "[300 454 310 464] $Cmyk::Black", "[300 442 310 452] Gold"}));
    // Far moves the end of the bar to the lower edge of the content, so the last colour stands at
    // 200.
    EXPECT_EQ(patches(drawn(fiveColours(eSheetSide::Right, eSheetSideAlign::Far))).back(), "[300 200 310 210] Gold");
    // The content is centred on 200, so the bar of 58 starts at 200 - 29 = 171.
    EXPECT_EQ(patches(drawn(fiveColours(eSheetSide::Bottom, eSheetSideAlign::Center))).front(),
              "[171 190 181 200] $Cmyk::Cyan");
}

TEST(ColorBars, PdfBarStripPerSideAndAlignment)
{
    // One placement and the image record it should give; the loop below uses the same artwork and
    // offsets for each case.
    struct Case
    {
        bool sheetRelative;
        eSheetSide side;
        eSheetSideAlign alignment;
        std::string image;
    };
    // Artwork 40 x 10 laid level, thickness 5: tiles 20 long; offsets (3, 4).
    const std::vector<Case> cases = {
        {false, eSheetSide::Top, eSheetSideAlign::Near, "image bar.pdf [103 504 123 509] page 0 angle 90\n"},
        {false, eSheetSide::Bottom, eSheetSideAlign::Far, "image bar.pdf [283 191 303 196] page 0 angle 90\n"},
        {false, eSheetSide::Left, eSheetSideAlign::Near, "image bar.pdf [92 204 97 224] page 0 angle 0\n"},
        {false, eSheetSide::Right, eSheetSideAlign::Center, "image bar.pdf [303 344 308 364] page 0 angle 0\n"},
        {true, eSheetSide::Top, eSheetSideAlign::Far, "image bar.pdf [583 791 603 796] page 0 angle 90\n"},
        {true, eSheetSide::Right, eSheetSideAlign::Near, "image bar.pdf [592 776 597 796] page 0 angle 0\n"},
        {true, eSheetSide::Right, eSheetSideAlign::Far, "image bar.pdf [592 4 597 24] page 0 angle 0\n"},
        {true, eSheetSide::CenterHorizontal, eSheetSideAlign::Center,
         "image bar.pdf [293 401.5 313 406.5] page 0 angle 90\n"},
    };
    for (const Case& c : cases) {
        // The artwork stands upright, so it is turned on the level sides.
        const SheetProcessor_AddPDFColorBar bar(c.sheetRelative, c.side, c.alignment, true, false, "bar.pdf", {10, 40},
                                                5, 3, 4, {});
        // For the bottom of the content, Far gives x = 300 - 20 + 3 = 283 and y = 200 - 4 - 5 =
        // 191, outside the content. At the top of the sheet the bar goes inwards instead: 800 - 4
        // - 5 = 791. The centred one starts at 400 - 2.5 + 4 = 401.5.
        EXPECT_EQ(describeMarks(drawn(bar)), c.image)
            << "side " << static_cast<int>(c.side) << " sheet " << c.sheetRelative;
    }
}

TEST(ColorBars, NothingToDraw)
{
    // Each of the four processors lacks one thing: thickness, artwork height, a path or colours.
    // The artwork height matters because the tile length follows from the proportions of the
    // artwork.
    const SheetProcessor_AddPDFColorBar noThickness(false, eSheetSide::Top, eSheetSideAlign::Near, false, false,
                                                    "bar.pdf", {40, 10}, 0, 0, 0, {});
    const SheetProcessor_AddPDFColorBar flatArtwork(true, eSheetSide::Top, eSheetSideAlign::Near, false, false,
                                                    "bar.pdf", {40, 0}, 5, 0, 0, {});
    const SheetProcessor_AddPDFColorBar noPath(true, eSheetSide::Top, eSheetSideAlign::Near, false, false, "", {40, 10},
                                               5, 0, 0, {});
    const SheetProcessor_AddAutoColorBar noColours(true, eSheetSide::Top, eSheetSideAlign::Near, false, 10, 0, 0, {},
                                                   false, {}, 0);
    for (const ISheetProcessor* processor :
         std::vector<const ISheetProcessor*>{&noThickness, &flatArtwork, &noPath, &noColours})
        EXPECT_EQ(describeMarks(drawn(*processor)), "");

    Sheet empty;
    empty.size = {600, 800};
    // A sheet without pages has no content to stand beside, so a bar relative to the content draws
    // nothing. The sheet itself still has a size, so the sheet relative bar below draws its five
    // patches.
    EXPECT_EQ(describeMarks(drawn(fiveColours(eSheetSide::Top), empty)), "");
    EXPECT_EQ(drawn(fiveColours(eSheetSide::Top, eSheetSideAlign::Near, false, true), empty).rects.size(), 5u);
}

TEST(ColorBars, TiledAutoBarRepeatsTheColoursAndClipsTheLastPatch)
{
    const SheetProcessor_AddAutoColorBar bar(false, eSheetSide::Top, eSheetSideAlign::Near, true, 10, 0, 0, {}, false,
                                             {"A", "B", "C"}, 2);
    const Texts texts = patches(drawn(bar));
    ASSERT_EQ(texts.size(), 17u); // 100 + 12 i below 300
    EXPECT_EQ(texts[0], "[100 500 110 510] A");
    // The fourth patch starts the colours again: index 3 modulo 3 is 0.
    EXPECT_EQ(texts[3], "[136 500 146 510] A");
    // Patch 16 starts at 100 + 16 × 12 = 292 and would end at 302, so it is cut at 300. Its colour
    // is 16 modulo 3 = 1, the second.
    EXPECT_EQ(texts[16], "[292 500 300 510] B");
}

TEST(ColorBars, TiledAutoBarStopsAtAThousandPatches)
{
    Sheet wide;
    wide.size = {5000, 100};
    const SheetProcessor_AddAutoColorBar bar(true, eSheetSide::Bottom, eSheetSideAlign::Near, true, 1, 0, 0, {}, true,
                                             {}, 0);
    // EXPECT_EQ takes its arguments by reference; the local copy avoids odr-using the class
    // constant.
    const std::size_t cap = SheetProcessor_AddAutoColorBar::kMaxTiledPatches;
    EXPECT_EQ(drawn(bar, wide).rects.size(), cap); // 5004 would fit
}

TEST(ColorBars, TiledSheetBarStartsWholeTilesEarlyForItsOffset)
{
    // Tiles 20 long; an offset of 5 along the side starts the run one tile early.
    const auto tiledBar = [](double offsetX, const pdf::PointTemplate<double>& backShift) {
        return SheetProcessor_AddPDFColorBar(true, eSheetSide::Top, eSheetSideAlign::Near, false, true, "bar.pdf",
                                             {40, 10}, 5, offsetX, 0, backShift);
    };
    // The run starts at 5 - 20 = -15 so that no space stays free at the left. It is 620 long, the
    // sheet width plus one tile, and so still passes the right edge at 600.
    EXPECT_EQ(describeMarks(drawn(tiledBar(5, {}))), "image bar.pdf [-15 795 605 800] page 0 angle 0 tile\n");
    // A negative offset is brought back by whole tiles: -25 + 20 = -5, which keeps the pattern in
    // the same phase.
    EXPECT_EQ(describeMarks(drawn(tiledBar(-25, {}))), "image bar.pdf [-5 795 615 800] page 0 angle 0 tile\n");
    // On a back side the shift counts too: 5 + 30 = 35 is one whole tile and more.
    EXPECT_EQ(describeMarks(drawn(tiledBar(5, {30, 0}), sheetWithContent(), 1)),
              "image bar.pdf [-5 795 615 800] page 0 angle 0 tile\n");
    // Index 2 is a front again, so the shift of 30 is ignored and the result equals that of index
    // 0.
    EXPECT_EQ(describeMarks(drawn(tiledBar(5, {30, 0}), sheetWithContent(), 2)),
              "image bar.pdf [-15 795 605 800] page 0 angle 0 tile\n");
}

TEST(ColorBars, SheetBarMovesByTheBackShiftOnOddSheetsOnly)
{
    const SheetProcessor_AddPDFColorBar bar(true, eSheetSide::Bottom, eSheetSideAlign::Near, false, false, "bar.pdf",
                                            {40, 10}, 5, 0, 0, {7, 9});
    EXPECT_EQ(describeMarks(drawn(bar, sheetWithContent(), 0)), "image bar.pdf [0 0 20 5] page 0 angle 0\n");
    // The shift moves the bar in both directions, from 0 to 7 and from 0 to 9, while its size
    // stays 20 by 5.
    EXPECT_EQ(describeMarks(drawn(bar, sheetWithContent(), 1)), "image bar.pdf [7 9 27 14] page 0 angle 0\n");

    const SheetProcessor_AddPDFColorBar content(false, eSheetSide::Bottom, eSheetSideAlign::Near, false, false,
                                                "bar.pdf", {40, 10}, 5, 0, 0, {7, 9});
    // A bar relative to the content ignores the shift even on a back: it stays at the content's
    // left edge 100 and ends at its lower edge 200.
    EXPECT_EQ(describeMarks(drawn(content, sheetWithContent(), 1)), "image bar.pdf [100 195 120 200] page 0 angle 0\n");
}

} // namespace
