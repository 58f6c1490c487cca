/*
 * Checks that turning a sheet's content moves placed pages, gap strips and mark lines together,
 * while frames, texts, images and the trim box stay put. rowOfThree builds the sheet to turn; some
 * cases go through turned, which returns the whole sheet as text, others call Process and read
 * single records. Coordinates grow to the right and upwards, so a clockwise quarter turn sends the
 * left end of the row to the top. The pivots choose which edges of the content keep their place.
 */
#include "PDF/Imposition/Marks/SheetProcessor_RotateContent.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using folvane::test::describeSheet;
using Pivot = SheetProcessor_RotateContent::ePivot;
using Rect = pdf::RectTemplate<double>;

// An upright strip between two columns: a quarter turn has to clear vertical, a half turn has to
// leave it set.
sGapRect columnStrip(const Rect& rect)
{
    sGapRect gap;
    gap.rect = rect;
    gap.vertical = true;
    gap.type = pdf::eGapType::Crop;
    return gap;
}

// Three cells of 100 x 100 in a row: content (100 200 400 300), 300 wide and 100 high,
// with a strip, a mark line, a rectangle, a text, an image and a trim box.
Sheet rowOfThree()
{
    Sheet sheet;
    sheet.size = {600, 800};
    sheet.pages.push_back(placedPage(0, Rect(100, 200, 200, 300)));
    sheet.pages.push_back(placedPage(1, Rect(200, 200, 300, 300)));
    sheet.pages.push_back(placedPage(2, Rect(300, 200, 400, 300)));
    // Unlike the other pages, this one shows that angles wrap at 360 (270 + 90 gives 0, 270 + 180
    // gives 90) and that the source rectangle is not turned with the page.
    sheet.pages[2].angle = 270;
    sheet.pages[2].rectSource = Rect(1, 2, 3, 4);
    sheet.gaps.push_back(columnStrip(Rect(195, 200, 205, 300)));
    pdf::LineParameters line;
    // Starts 3 points above the content's top edge at 300, outside the pages, so its new place
    // shows that marks turn about the content's pivot and not about themselves.
    line.pt1 = {100, 303};
    line.pt2 = {100, 313};
    line.color = "$Cmyk::Black";
    line.width = 1;
    sheet.lines.push_back(line);
    pdf::RectParameters frame;
    frame.rect = Rect(98, 198, 202, 302);
    frame.strokeColor = "$Cmyk::Black";
    sheet.rects.push_back(frame);
    pdf::TextParameters text;
    text.rectTarget = Rect(100, 190, 400, 200);
    sheet.texts.push_back(text);
    pdf::ImageParameters image;
    image.rectTarget = Rect(0, 0, 10, 10);
    sheet.images.push_back(image);
    sheet.trimBox = Rect(100, 200, 400, 300);
    sheet.infos.push_back("3x1 pages grid");
    return sheet;
}

// Takes the sheet by value, so the caller's copy stays as it was and can be described for
// comparison.
std::string turned(pdf::eRotation angle, Pivot h, Pivot v, bool duplex = false, std::uint64_t sheetIndex = 0,
                   Sheet sheet = rowOfThree())
{
    SheetImpositionParameters parameters;
    parameters.duplex = duplex;
    SheetProcessor_RotateContent(angle, h, v).Process(sheet, {sheetIndex, 2}, parameters);
    return describeSheet(sheet) + describeMarks(sheet);
}

// Left edge 100 and top edge 300 keep their place, so a point (x, y) goes to (x', y') = (y - 100,
// 400 - x). The line's start (100, 303) becomes (203, 300), and the strip from x 195 to 205
// becomes one from y 195 to 205.
TEST(SheetProcessor_RotateContent, QuarterTurnIntoTheTopLeftOfTheContentArea)
{
    // Clockwise: the left page goes to the top, the strip between columns now lies
    // between rows, and the upright mark line becomes an exactly level one.
    EXPECT_EQ(turned(pdf::eRotation::Rotation90, Pivot::Near, Pivot::Near),
              "page 0 angle 90 trim [100 200 200 300] bleed [100 200 200 300] source [0 0 0 0]\n"
              "page 1 angle 90 trim [100 100 200 200] bleed [100 100 200 200] source [0 0 0 0]\n"
              "page 2 angle 0 trim [100 0 200 100] bleed [100 0 200 100] source [1 2 3 4]\n"
              "gap - crop [100 195 200 205]\n"
              "info 3x1 pages grid\n"
              "line [203 300 213 300] $Cmyk::Black w 1\n"
              "rect [98 198 202 302] stroke $Cmyk::Black 0 fill \n"
              "text \"\" font 1 size 0 [100 190 400 200] angle 0 align 0 \n"
              "image  [0 0 10 10] page 0 angle 0\n"
              "trimBox [100 200 400 300]\n");
}

TEST(SheetProcessor_RotateContent, PivotsPlaceTheTurnedContent)
{
    struct Case
    {
        Pivot h;
        Pivot v;
        bool duplexBack;
        std::string firstPage;
    };
    // The turned row is 100 wide and 300 high. Far and Far keep right 400 and bottom 200, so it
    // fills [300 200 400 500] and its first page is the top cell. The centre (250, 250) gives [200
    // 100 300 400].
    const Case cases[] = {
        {Pivot::Far, Pivot::Far, false, "[300 400 400 500]"},       // right and bottom edges of the content
        {Pivot::Center, Pivot::Center, false, "[200 300 300 400]"}, // about the centre
        {Pivot::Near, Pivot::Near, true, "[300 200 400 300]"},      // a back side swaps left and right
        {Pivot::Far, Pivot::Near, true, "[100 200 200 300]"},
    };
    for (const Case& c : cases) {
        Sheet sheet = rowOfThree();
        SheetImpositionParameters parameters;
        // Goes together with sheet index 1 below; both are needed for a back side, where Near
        // means the right edge 400 instead of the left edge 100.
        parameters.duplex = c.duplexBack;
        SheetProcessor_RotateContent(pdf::eRotation::Rotation90, c.h, c.v)
            .Process(sheet, {c.duplexBack ? 1u : 0u, 2}, parameters);
        EXPECT_EQ(rectText(sheet.pages[0].rcTrimTarget), c.firstPage)
            << static_cast<int>(c.h) << " " << static_cast<int>(c.v) << " back " << c.duplexBack;
    }
    // An odd sheet of a simplex job is no back side.
    Sheet simplex = rowOfThree();
    SheetProcessor_RotateContent(pdf::eRotation::Rotation90, Pivot::Near, Pivot::Near).Process(simplex, {1, 2}, {});
    // Near still means the left edge here, so the page starts at 100 and not at 300 as on the back
    // side above.
    EXPECT_EQ(rectText(simplex.pages[0].rcTrimTarget), "[100 200 200 300]");
}

TEST(SheetProcessor_RotateContent, HalfTurnAboutTheCentreMirrorsThroughIt)
{
    Sheet sheet = rowOfThree();
    SheetProcessor_RotateContent(pdf::eRotation::Rotation180, Pivot::Center, Pivot::Center).Process(sheet, {0, 1}, {});
    EXPECT_EQ(rectText(sheet.pages[0].rcTrimTarget), "[300 200 400 300]");
    EXPECT_EQ(sheet.pages[0].angle, 180);
    EXPECT_EQ(sheet.pages[2].angle, 90);
    // About the centre (250, 250) a point (x, y) goes to (500 - x, 500 - y), so the start (100,
    // 303) ends at (400, 197).
    EXPECT_EQ(segment(sheet.lines[0]), "[400 197 400 187]");
    EXPECT_TRUE(sheet.gaps[0].vertical);
    EXPECT_EQ(rectText(sheet.gaps[0].rect), "[295 200 305 300]");
}

TEST(SheetProcessor_RotateContent, NothingToTurnWithoutATrimArea)
{
    Sheet sheet = rowOfThree();
    // Every page gets the same trim without width, so together they span no width either; then
    // even the angles must stay as they were.
    for (sPlacedPage& page : sheet.pages)
        page.rcTrimTarget = Rect(100, 200, 100, 300); // no width
    const std::string before = describeSheet(sheet) + describeMarks(sheet);
    EXPECT_EQ(turned(pdf::eRotation::Rotation90, Pivot::Near, Pivot::Near, false, 0, sheet), before);
}

} // namespace
