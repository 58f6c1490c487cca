/*
 * Positions an image mark against the placed pages or the sheet and compares the recorded image as
 * text. Settings holds the constructor arguments, and a test changes just those it is about before
 * customMark runs the processor. The base mark of 30 x 15 with offsets 3 and 4 lets the expected
 * rectangles be worked out by hand. An empty result means that no image was recorded.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddCustomMark.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using pdf::eRotation;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;

// The content box is this one page, 200 x 300 with its centre at (200, 350).
Sheet sheetWithContent()
{
    return sheetWithPages({Rect(100, 200, 300, 500)});
}

struct Settings
{
    bool relativeToContent = false;
    eSheetSide side = eSheetSide::Left;
    eSheetSideAlign alignment = eSheetSideAlign::Near;
    eRotation angle = eRotation::Rotation0;
    std::string path = "mark.pdf";
    pdf::SizeTemplate<double> artwork{20, 10};
    double scale = 1.5; // marks of 30 x 15
    double offsetX = 3;
    double offsetY = 4;
    // Added to the position on odd sheet indices, and only for marks placed against the sheet.
    pdf::PointTemplate<double> backShift;
    bool beforePages = false;
    bool multipage = false;
    // Mirrors the position across the sheet's width on odd indices and marks the image as
    // mirrored; it has no effect on marks at the content.
    bool flipOnBacks = false;
};

// The sheet is taken by value, so each call starts without marks from an earlier one.
std::string customMark(const Settings& s, Sheet sheet = sheetWithContent(), std::uint64_t sheetIndex = 0)
{
    SheetProcessor_AddCustomMark(s.relativeToContent, s.side, s.alignment, s.angle, s.path, s.artwork, s.scale,
                                 s.offsetX, s.offsetY, s.backShift, s.beforePages, s.multipage, s.flipOnBacks)
        .Process(sheet, {sheetIndex, 6}, {});
    return describeMarks(sheet);
}

TEST(SheetProcessor_AddCustomMark, OutsideTheContentPerSideAndAlignment)
{
    struct Case
    {
        eSheetSide side;
        eSheetSideAlign alignment;
        std::string target;
    };
    // The mark stands off the content by its own size plus the offset: Left gives 100 - 30 - 3 =
    // 67, Bottom gives 200 - 15 - 4 = 181. Along a side the offset is added, and Near on the right
    // side means the top end: 500 - 15 + 4 = 489. CenterVertical with Center takes the middle and
    // adds both offsets: 200 - 15 + 3 = 188.
    const std::vector<Case> cases = {
        {eSheetSide::Left, eSheetSideAlign::Near, "[67 204 97 219]"},
        {eSheetSide::Top, eSheetSideAlign::Center, "[188 504 218 519]"},
        {eSheetSide::Right, eSheetSideAlign::Near, "[303 489 333 504]"},
        {eSheetSide::Right, eSheetSideAlign::Far, "[303 204 333 219]"},
        {eSheetSide::Bottom, eSheetSideAlign::Far, "[273 181 303 196]"},
        {eSheetSide::CenterVertical, eSheetSideAlign::Center, "[188 346.5 218 361.5]"},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.relativeToContent = true;
        settings.side = c.side;
        settings.alignment = c.alignment;
        EXPECT_EQ(customMark(settings), "image mark.pdf " + c.target + " page 0 angle 0\n")
            << static_cast<int>(c.side) << " " << static_cast<int>(c.alignment);
    }
}

TEST(SheetProcessor_AddCustomMark, InsideTheSheetPerSideAndAlignment)
{
    struct Case
    {
        eSheetSide side;
        eSheetSideAlign alignment;
        std::string target;
    };
    // On the 600 x 800 sheet the offset pulls the mark inwards from its side: 600 - 30 - 3 = 567
    // on the right. Near on the right side also measures down from the top, 800 - 15 - 4 = 781,
    // whereas outside the content the same offset moves the mark up. CenterHorizontal adds both:
    // 600 - 30 + 3 = 573 and 400 - 7.5 + 4 = 396.5.
    const std::vector<Case> cases = {
        {eSheetSide::Left, eSheetSideAlign::Far, "[3 789 33 804]"},
        {eSheetSide::Top, eSheetSideAlign::Near, "[3 781 33 796]"},
        {eSheetSide::Right, eSheetSideAlign::Near, "[567 781 597 796]"},
        {eSheetSide::Right, eSheetSideAlign::Far, "[567 4 597 19]"},
        {eSheetSide::Bottom, eSheetSideAlign::Center, "[288 4 318 19]"},
        {eSheetSide::CenterHorizontal, eSheetSideAlign::Far, "[573 396.5 603 411.5]"},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.side = c.side;
        settings.alignment = c.alignment;
        EXPECT_EQ(customMark(settings), "image mark.pdf " + c.target + " page 0 angle 0\n")
            << static_cast<int>(c.side) << " " << static_cast<int>(c.alignment);
    }
}

TEST(SheetProcessor_AddCustomMark, QuarterTurnSwapsTheMarkSize)
{
    Settings settings;
    settings.angle = eRotation::Rotation90;
    // The target has the size of the turned mark, 20 x 100, and with offsets of 0 it starts in the
    // lower left corner.
    settings.artwork = {100, 20};
    settings.scale = 1;
    settings.offsetX = settings.offsetY = 0;
    settings.beforePages = true;
    EXPECT_EQ(customMark(settings), "image mark.pdf [0 0 20 100] page 0 angle 90 before\n");
}

TEST(SheetProcessor_AddCustomMark, MultipageMarksShowTheSheetsPage)
{
    // The writer takes the page modulo the file's pages: page 2 of a three-page file.
    Settings settings;
    settings.multipage = true;
    EXPECT_EQ(customMark(settings, sheetWithContent(), 5), "image mark.pdf [3 4 33 19] page 5 angle 0\n");
}

TEST(SheetProcessor_AddCustomMark, BacksMirrorThenShiftSheetMarks)
{
    Settings settings;
    settings.offsetX = settings.offsetY = 0;
    settings.flipOnBacks = true;
    settings.backShift = {2, 1};
    EXPECT_EQ(customMark(settings, sheetWithContent(), 0), "image mark.pdf [0 0 30 15] page 0 angle 0\n");
    // Mirroring comes first: 600 - 30 = 570, and the shift of 2 then gives 572. Shifting first
    // would end at 600 - 32 = 568.
    EXPECT_EQ(customMark(settings, sheetWithContent(), 1), "image mark.pdf [572 1 602 16] page 0 angle 0 mirror\n");

    settings.flipOnBacks = false;
    EXPECT_EQ(customMark(settings, sheetWithContent(), 1), "image mark.pdf [2 1 32 16] page 0 angle 0\n");

    // Marks at the content neither mirror nor shift.
    settings.relativeToContent = true;
    settings.flipOnBacks = true;
    EXPECT_EQ(customMark(settings, sheetWithContent(), 1), "image mark.pdf [70 200 100 215] page 0 angle 0\n");
}

TEST(SheetProcessor_AddCustomMark, NothingToDraw)
{
    Settings noPath;
    noPath.path = "";
    Settings noScale;
    noScale.scale = 0;
    Settings flat;
    flat.artwork = {20, 0};
    // A scale of 0 gives a mark of 0 x 0 and the flat artwork one of 30 x 0; a mark without area
    // leaves no record.
    for (const Settings& settings : {noPath, noScale, flat})
        EXPECT_EQ(customMark(settings), "");

    Settings content;
    content.relativeToContent = true;
    // With no placed pages there is no content box to stand against.
    Sheet empty;
    empty.size = {600, 800};
    EXPECT_EQ(customMark(content, empty), "");
}

} // namespace
