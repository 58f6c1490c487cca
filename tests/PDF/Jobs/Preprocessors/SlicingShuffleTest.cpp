/*
 * Checks how slicing cuts each page into a grid of cells and how shuffle reorders pages group by
 * group. The tests set up an item with grid or shuffle, run it through applied or failureOf, and
 * compare trim boxes, page runs or messages. Both kinds of item share the limit of 1000000
 * resulting pages.
 */
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace app::model;
using namespace folvane::test;
using pdf::ePageBoxType;
using pdf::preprocessor::applyPreprocessor;

class SlicingAndShuffle : public PreprocessorTest
{
protected:
    std::vector<PageEntry> applied(std::vector<PageEntry> entries, const PreprocessorParametersPtr& item)
    {
        applyPreprocessor(entries, item);
        return entries;
    }

    template <typename Slicing = SlicingParameters>
    std::shared_ptr<Slicing> grid(int columns, int rows, double width, double height)
    {
        // Built directly, since make goes by the meta object's class name: UnclampedSlicing has no
        // meta object of its own, so make would ask for its base class by name.
        auto item = std::make_shared<Slicing>(&document);
        item->setLabel("L");
        item->setCols(columns);
        item->setRows(rows);
        item->setPageWidth(points(width));
        item->setPageHeight(points(height));
        return item;
    }

    std::shared_ptr<ShuffleParameters> shuffle(int groupSize, const QString& rules)
    {
        auto item = make<ShuffleParameters>();
        item->setGroupSize(groupSize);
        item->setRules(rules);
        return item;
    }
};

// The trim boxes, which slicing sets to the cells.
std::string trimBoxes(const std::vector<PageEntry>& entries)
{
    std::string text;
    for (const PageEntry& entry : entries)
        text += (text.empty() ? "" : " ") + boxText(entry.box(ePageBoxType::TrimBox));
    return text;
}

TEST_F(SlicingAndShuffle, SlicingCutsTheDisplayedPageIntoCells)
{
    auto item = grid(2, 1, 100, 50);
    item->setStartx(points(10));
    item->setStarty(points(20));
    item->setGapx(points(5));
    PageEntry page = pageEntry(4, {0, 0, 300, 200});
    page.scaleX = 2;
    const std::vector<PageEntry> cells = applied({page}, item);
    // Rows are measured down from the top edge: 200 - 20 = 180 is the cells' top and 180 - 50 =
    // 130 their bottom. The second column starts at 10 + 100 + 5 = 115.
    EXPECT_EQ(trimBoxes(cells), "[10 130 110 180] [115 130 215 180]");
    // A cell keeps the page number, scale, media box and crop box of its page; only the three
    // inner boxes change.
    PageEntry first = page;
    for (ePageBoxType type : {ePageBoxType::BleedBox, ePageBoxType::TrimBox, ePageBoxType::ArtBox})
        first.box(type) = {10, 130, 110, 180};
    EXPECT_EQ(describe({cells[0]}), describe({first}));
}

TEST_F(SlicingAndShuffle, SlicingFollowsTheTurnAndTheReferenceBox)
{
    // Cells come row by row as the page is displayed, left to right and top to bottom. A quarter
    // turn swaps the sides, so a 100 x 50 cell covers 50 x 100 of the unrotated page. The angles
    // 90 and -270 are the same turn and must give the same cells.
    const struct
    {
        std::int32_t angle;
        const char* cells;
    } examples[] = {
        // The displayed top-left corner of a page turned clockwise is its unrotated lower-left one.
        {90, "[0 0 50 100] [0 100 50 200] [50 0 100 100] [50 100 100 200]"},
        {-270, "[0 0 50 100] [0 100 50 200] [50 0 100 100] [50 100 100 200]"},
        {180, "[200 0 300 50] [100 0 200 50] [200 50 300 100] [100 50 200 100]"},
        {270, "[250 100 300 200] [250 0 300 100] [200 100 250 200] [200 0 250 100]"},
    };
    for (const auto& example : examples) {
        EXPECT_EQ(trimBoxes(applied({pageEntry(0, {0, 0, 300, 200}, example.angle)}, grid(2, 2, 100, 50))),
                  example.cells)
            << example.angle;
    }

    auto item = grid(1, 1, 10, 10);
    item->setReferenceBox(ePageBoxType::TrimBox);
    PageEntry page = pageEntry(0, {0, 0, 300, 200}, 90);
    page.box(ePageBoxType::TrimBox) = {20, 30, 280, 170};
    // The trim box's edge displayed on the left is its lower y, the one on top its lower x.
    EXPECT_EQ(trimBoxes(applied({page}, item)), "[20 30 30 40]");
}

TEST_F(SlicingAndShuffle, SlicingRefusesACellOutsideTheCropBox)
{
    // Columns and rows count from 1 in the messages. Three columns need 300 of the crop box's 250,
    // so the first row already fails at column 3; two columns fit, but the fifth row ends at 250
    // of 200.
    const struct
    {
        int columns;
        int rows;
        const char* message;
    } examples[] = {
        {3, 5, "L: the cell at column 3 and row 1 goes outside of the crop box"},
        {2, 5, "L: the cell at column 1 and row 5 goes outside of the crop box"},
    };
    PageEntry page = pageEntry(0, {0, 0, 300, 200});
    page.box(ePageBoxType::CropBox) = {0, 0, 250, 200};
    for (const auto& example : examples)
        EXPECT_EQ(failureOf({page, page}, grid(example.columns, example.rows, 100, 50)), example.message);
    // Cells that end on the crop box's edges are inside.
    EXPECT_EQ(applied({page}, grid(2, 4, 125, 50)).size(), 8u);

    auto item = grid(1, 1, 10, 10);
    item->setReferenceBox(ePageBoxType(9));
    EXPECT_EQ(failureOf({page}, item), "L: invalid box 9");
}

TEST_F(SlicingAndShuffle, SlicingWithoutCellsEmptiesTheList)
{
    // Zero or negative counts give an empty list and no error. They need the unclamped item, whose
    // clamp returns the value as it is.
    EXPECT_TRUE(applied(pages(2), grid<UnclampedSlicing>(0, 3, 10, 10)).empty());
    EXPECT_TRUE(applied(pages(2), grid<UnclampedSlicing>(2, -1, 10, 10)).empty());
}

TEST_F(SlicingAndShuffle, SlicingIsBoundedBeforeItBuilds)
{
    // 2501 pages of 400 cells make 1000400, just over the limit; 2500 would meet it exactly.
    EXPECT_EQ(failureOf(pages(2501), grid(20, 20, 1, 1)),
              "L: the rules make more than 1000000 pages, this is not supported.");
    // The product is 2^61, which 32-bit arithmetic would wrap to 0 and let through. Cells without
    // size never leave the crop box, so only the count can refuse them.
    EXPECT_EQ(failureOf(pages(2), grid<UnclampedSlicing>(1 << 30, 1 << 30, 0, 0)),
              "L: the rules make more than 1000000 pages, this is not supported.");
}

TEST_F(SlicingAndShuffle, ShuffleReordersAndTurnsEachGroup)
{
    // A rule is a 1-based position within the group, and a star adds a half turn; the second group
    // of four repeats the pattern on pages 5 to 8.
    EXPECT_EQ(pageRuns(applied(pages(8), shuffle(4, "4* 3* 1 2"))), "4@180 3@180 1 2 8@180 7@180 5 6");
    std::vector<PageEntry> turned = pages(1);
    turned[0].angle = -90;
    EXPECT_EQ(pageRuns(applied(turned, shuffle(1, "1*"))), "1@90");
}

TEST_F(SlicingAndShuffle, ShuffleBlanksTakeTheFirstRealPagesBoxes)
{
    PageEntry first = pageEntry(0, {0, 0, 300, 200}, 90);
    first.scaleX = 3;
    const std::vector<PageEntry> entries{blankEntry({0, 0, 5, 5}), first, pageEntry(2, {0, 0, 10, 10})};
    const std::vector<PageEntry> shuffled = applied(entries, shuffle(2, "1 x 2"));
    // The second group holds only page 3: its "x" still adds a blank, but position 2 has no entry
    // and is skipped, not filled with a blank.
    EXPECT_EQ(pageRuns(shuffled), "-x2 1@90 3 -");
    EXPECT_EQ(describe({shuffled[1]}), describe({blankEntry({0, 0, 300, 200})}));
}

TEST_F(SlicingAndShuffle, ShuffleRefusals)
{
    const auto blanksOnly = shuffle(1, "1");
    EXPECT_EQ(failureOf({blankEntry({0, 0, 1, 1}), blankEntry({0, 0, 1, 1})}, blanksOnly),
              "L: unexpected error, please contact support");
    // The item holds the number of incoming entries even when it is refused.
    EXPECT_EQ(blanksOnly->pageCount(), 2);

    // Three ways to end up without a real page: only blanks asked for, a position beyond the group
    // size, and a position that a short group of three does not reach.
    EXPECT_EQ(failureOf(pages(3), shuffle(2, "x")), "L: no real pages added");
    EXPECT_EQ(failureOf(pages(3), shuffle(4, "5")), "L: no real pages added");
    EXPECT_EQ(failureOf(pages(3), shuffle(4, "4 x")), "L: no real pages added");

    // 500001 rules for each of two groups make 1000002 pages.
    const auto huge = shuffle(1, QStringLiteral("1 ").repeated(500001));
    EXPECT_EQ(failureOf(pages(2), huge), "L: the rules make more than 1000000 pages, this is not supported.");
    EXPECT_EQ(huge->pageCount(), 2);
}

} // namespace
