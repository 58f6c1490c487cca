/*
 * Checks the sheets that the imposition manager builds from the model's settings and an opened
 * source, mostly by comparing a text description of a sheet with the expected one. A typical test
 * changes the model, opens source pages and then asks for a sheet by its place in the output and
 * by its purpose: preview, preflight or export. Settings may also change once the source is open,
 * and the next sheet asked for follows them. One test bypasses the sheets and reads page boxes
 * straight from the delegate. Coordinates grow rightward and upward, so a grid's first row has the
 * highest y values.
 */
#include "PDF/Imposition/SheetHelpers.h"
#include "PDF/Jobs/AddPageProcessorDelegate.h"
#include "PDF/Jobs/ImpositionManager.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using app::model::DocumentModel;
using folvane::test::describeMarks;
using folvane::test::describeSheet;
using folvane::test::rectText;
using pdf::eImpositionType;

// 100 x 150 pages without gaps or margins, placed at the sheet's near corner.
class SheetGeneration : public pdf::test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values below are laid over whatever it prepares. A
        // test then overrides what it needs.
        JobOnMuPDF::SetUp();
        // A single page lands at [0 250 100 400] on this sheet: the near corner is the top left,
        // and 400 - 150 = 250 gives the lower edge.
        setOneUp(400, 400);
        setNoGaps();
        model().setContentAlignmentH(DocumentModel::Near);
        model().setContentAlignmentV(DocumentModel::Near);
    }

    // Describes the export sheet at a place counted from 0 in output order. The pointer is
    // dereferenced unchecked, so the place must be below the sheet count.
    std::string exported(int place)
    {
        return describeSheet(*manager().sheet(place, eImpositionType::ImpositionExport));
    }
};

TEST_F(SheetGeneration, TwoByTwoDuplexNUpOfTenPages)
{
    model().setColumns(2);
    model().setRows(2);
    model().setEnableDuplexPrinter(true);
    openSource(10);

    // Four cells on each side make 8 pages per leaf. Ten pages therefore need two leaves, which is
    // four sides, although the second leaf carries just pages 8 and 9. The assertion stops the
    // test before it asks for places that do not exist.
    ASSERT_EQ(manager().sheetsCount(), 4);
    // Fronts hold 0 2 4 6 and 8; each back page stands behind its front page.
    EXPECT_EQ(exported(0), "page 0 angle 0 trim [0 250 100 400] bleed [0 250 100 400] source [0 0 100 150]\n"
                           "page 2 angle 0 trim [100 250 200 400] bleed [100 250 200 400] source [0 0 100 150]\n"
                           "page 4 angle 0 trim [0 100 100 250] bleed [0 100 100 250] source [0 0 100 150]\n"
                           "page 6 angle 0 trim [100 100 200 250] bleed [100 100 200 250] source [0 0 100 150]\n"
                           "gap | crop [100 100 100 400]\n"
                           "gap - crop [0 250 200 250]\n"
                           "info 2x2 pages grid\n");
    // The back mirrors the columns across the sheet's width: a cell from x0 to x1 moves to 400 -
    // x1 to 400 - x0. Page 0 at 0 to 100 thus gets page 1 behind it at 300 to 400, and the
    // vertical gap line moves from x = 100 to x = 300. The rows keep their y values.
    EXPECT_EQ(exported(1), "page 1 angle 0 trim [300 250 400 400] bleed [300 250 400 400] source [0 0 100 150]\n"
                           "page 3 angle 0 trim [200 250 300 400] bleed [200 250 300 400] source [0 0 100 150]\n"
                           "page 5 angle 0 trim [300 100 400 250] bleed [300 100 400 250] source [0 0 100 150]\n"
                           "page 7 angle 0 trim [200 100 300 250] bleed [200 100 300 250] source [0 0 100 150]\n"
                           "gap | crop [300 100 300 400]\n"
                           "gap - crop [200 250 400 250]\n"
                           "info 2x2 pages grid\n");
    // Once the pages run out, the remaining cells stay in the description as page -1 with their
    // usual boxes, and the gap lines and the info line do not change.
    EXPECT_EQ(exported(2), "page 8 angle 0 trim [0 250 100 400] bleed [0 250 100 400] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [100 250 200 400] bleed [100 250 200 400] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [0 100 100 250] bleed [0 100 100 250] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [100 100 200 250] bleed [100 100 200 250] source [0 0 100 150]\n"
                           "gap | crop [100 100 100 400]\n"
                           "gap - crop [0 250 200 250]\n"
                           "info 2x2 pages grid\n");
    EXPECT_EQ(exported(3), "page 9 angle 0 trim [300 250 400 400] bleed [300 250 400 400] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [200 250 300 400] bleed [200 250 300 400] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [300 100 400 250] bleed [300 100 400 250] source [0 0 100 150]\n"
                           "page -1 angle 0 trim [200 100 300 250] bleed [200 100 300 250] source [0 0 100 150]\n"
                           "gap | crop [300 100 300 400]\n"
                           "gap - crop [200 250 400 250]\n"
                           "info 2x2 pages grid\n");
}

// The three values that sheet order, duplex printing and the back rules decide together. Comparing
// them as one record shows the whole state of a side when an expectation fails.
struct SideRecord
{
    std::int64_t page;
    bool flipped;
    std::int32_t angle;

    bool operator==(const SideRecord& other) const
    {
        return page == other.page && flipped == other.flipped && angle == other.angle;
    }
};

// Lets GoogleTest print a readable record in a failure message instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const SideRecord& side)
{
    return out << "page " << side.page << (side.flipped ? " flipped" : "") << " angle " << side.angle;
}

TEST_F(SheetGeneration, SheetsOrderDecidesTheSideAndItsBackRules)
{
    model().setEnableDuplexPrinter(true);
    model().setFlipBackside(true);
    model().setContentRotation(DocumentModel::ContentRotation90);
    // The order is reversed over sides, not leaves: with four sides, place p shows side 3 - p, so
    // a back comes out first.
    model().setSheetsOrder(pdf::imposition::eReorderMode::Reverse);
    openSource(4);

    // Reduces the export sheet at a place to the record of its first page. The call to at(0)
    // throws if a sheet has no page.
    const auto side = [this](int place) {
        const pdf::imposition::SheetPtr sheet = manager().sheet(place, eImpositionType::ImpositionExport);
        return SideRecord{sheet->pages.at(0).nPage, sheet->flipped, sheet->pages.at(0).angle};
    };
    // Place 0 shows side 3, a back: flipped, and its content turned the other way.
    EXPECT_EQ(side(0), (SideRecord{3, true, 270}));
    // Place 1 shows side 2, a front, so it keeps the 90 degrees set above. A back gets 360 - 90 =
    // 270 instead.
    EXPECT_EQ(side(1), (SideRecord{2, false, 90}));
    EXPECT_EQ(side(3), (SideRecord{0, false, 90}));

    // Without duplex there are no backs: nothing flips and no turn swaps.
    model().setEnableDuplexPrinter(false);
    // The pages keep their reversed order, because that does not depend on duplex printing. Page 3
    // merely stops being a back, so its angle returns from 270 to 90.
    EXPECT_EQ(side(0), (SideRecord{3, false, 90}));
    EXPECT_EQ(side(1), (SideRecord{2, false, 90}));
}

TEST_F(SheetGeneration, TrimBoxFrameIsDrawnOnPreviewsOnly)
{
    model().setTrimBoxAroundPages(true);
    openSource(1);
    const std::string preview = describeMarks(*manager().sheet(0, eImpositionType::ImpositionPreview));
    // The exact lines are left open here: it is enough that some line is drawn and that the trim
    // box is reported beside it.
    EXPECT_NE(preview.find("line "), std::string::npos) << preview;
    EXPECT_NE(preview.find("trimBox [0 250 100 400]"), std::string::npos) << preview;
    // The exact comparison matters for these two purposes: the trim box is still recorded, but a
    // drawn line would add text and fail the test.
    for (eImpositionType purpose : {eImpositionType::ImpositionPreflight, eImpositionType::ImpositionExport})
        EXPECT_EQ(describeMarks(*manager().sheet(0, purpose)), "trimBox [0 250 100 400]\n");

    model().setTrimBoxAroundPages(false);
    // With the setting off even the recorded trim box disappears, so the description of the marks
    // is empty.
    EXPECT_EQ(describeMarks(*manager().sheet(0, eImpositionType::ImpositionPreview)), "");
}

TEST_F(SheetGeneration, BookletIgnoresRotate90)
{
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
    openSource(4);
    // The description before the change serves as the reference, so the test does not depend on
    // where the booklet places its pages.
    const std::string plain = exported(0);
    model().setRotate90(true);
    EXPECT_EQ(exported(0), plain);

    // A grid layout turns its cells.
    model().setLayoutType(DocumentModel::NUp);
    // The rotation setting is still on from the booklet part, so changing the layout alone brings
    // it into effect.
    EXPECT_EQ(manager().sheet(0, eImpositionType::ImpositionExport)->pages.at(0).angle, 90);
}

TEST_F(SheetGeneration, MinimalAlignmentTurnsContentAboutTheNearEdge)
{
    // Two pages side by side, 200 x 150, turned to 150 x 200 on a sheet shrunk to it.
    model().setColumns(2);
    model().setContentRotation(DocumentModel::ContentRotation90);
    // The 10 shows up as the left margin and the 20 as the top margin in the rectangles expected
    // below.
    setMargins(10, 0, 20, 0);
    model().setContentAlignmentH(DocumentModel::Minimal);
    openSource(2);

    // The width shrinks to the left margin plus the turned content, 10 + 150 = 160. The height
    // stays 400 because the vertical alignment is still Near.
    EXPECT_EQ(manager().sheetSize(), (pdf::SizeTemplate<double>{160, 400}));
    pdf::RectTemplate<double> content;
    ASSERT_TRUE(pdf::imposition::helpers::computeSheetCropRect(*manager().sheet(0, eImpositionType::ImpositionExport),
                                                               content));
    // Horizontally the content fills 10 to 160. Vertically it hangs from 400 - 20 = 380 and, being
    // 200 high after the turn, ends at 180.
    EXPECT_EQ(rectText(content), "[10 180 160 380]");
}

TEST_F(SheetGeneration, PageBoxesAreTheShownTrimAndBleedOfEachSourcePage)
{
    // The boxes deliberately stick out of one another: the trim box passes the crop box on the
    // left (0 against 10), and the bleed box passes it on the left, right and top.
    pdf::test::SourcePage first;
    first.mediaBox = {0, 0, 200, 300};
    first.boxes = {{pdf::ePageBoxType::CropBox, {10, 10, 190, 290}},
                   {pdf::ePageBoxType::TrimBox, {0, 20, 180, 280}},
                   {pdf::ePageBoxType::BleedBox, {5, 15, 195, 295}}};
    pdf::test::SourcePage second;
    second.boxes = {{pdf::ePageBoxType::TrimBox, {10, 10, 90, 140}}};
    openSource({first, second});

    pdf::AddPageProcessorDelegate delegate;
    // Joins the two boxes into one text, trim first and bleed second, so that a single comparison
    // covers both.
    const auto boxes = [&](std::int64_t page) {
        pdf::RectTemplate<double> trim;
        pdf::RectTemplate<double> bleed;
        delegate.getPageBoxes(page, trim, bleed);
        return rectText(trim) + " " + rectText(bleed);
    };
    // The trim box is clipped to the crop box, the bleed box kept between the two.
    EXPECT_EQ(boxes(0), "[10 20 180 280] [10 15 190 290]");
    // A blank cell, page -1, takes the boxes of the first source page, so it has a size although
    // it shows nothing.
    EXPECT_EQ(boxes(-1), boxes(0));
    // The second page has no bleed box, so its bleed falls back to the full 100 x 150 page while
    // its trim box is used as given.
    EXPECT_EQ(boxes(1), "[10 10 90 140] [0 0 100 150]");
}

} // namespace
