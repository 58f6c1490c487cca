/*
 * Folds signatures with a SignatureBender and compares the sides it lays out with page orders,
 * crop marks, shifts and listings worked out by hand. Most tests describe a job as an sSignature,
 * hand its folds and sheets to the bender with prepare(), then take one side at a time from
 * layoutOf(). Sides are counted through the whole signature, two to a sheet with the front first,
 * so side 2 is the front of the second sheet. Pages count from 0 in the cells and from 1 in the
 * expected strings. Options such as creep mode, fillers or manual folding are set on the bender
 * before the first layout, because later layouts may reuse the folding.
 */
#include "PDF/Imposition/Booklet/SignatureBender.h"
#include "tests/PDF/Imposition/Booklet/SideNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pdf::imposition::booklet;
using booklet_test::sideNotation;

// One saddle-stitched signature holding the whole job, laid out side by side
// the way the booklet generator asks for it.
struct sSignature
{
    // Each fold doubles the cells of a side, columns first: 1 fold gives 1 x 2, 2 folds 2 x 2, 3
    // folds 2 x 4.
    int folds = 1;
    int sheets = 1;
    // May be less than the sheets can hold; the cells left over become blanks. With 2 folds and 2
    // sheets there are 16 cells, so 12 pages leave 4. The tests pass the same count to the
    // bender's constructor.
    int pages = 0;
    PlatePostProcessing plates = PlatePostProcessing::SinglePlate;
    double outsideCreep = 0;
    double insideCreep = 0;
};

SignatureBender::sJobInfo jobInfo(const sSignature& signature, int side)
{
    SignatureBender::sJobInfo info;
    // Counted in printed sides, not in sheets of paper, and so is sheetCount: two sheets give a
    // count of 4.
    info.sheetIndex = side;
    info.sheetCount = 2 * signature.sheets;
    // Comes to 2 for one sheet or more. The perfect binding test replaces it with 4, the sides of
    // both its sheets.
    info.sidesPerSignature = std::min(2, info.sheetCount);
    info.totalPageCount = static_cast<std::uint64_t>(signature.pages);
    info.outsideCreepShift = signature.outsideCreep;
    info.insideCreepShift = signature.insideCreep;
    return info;
}

// Has to run before layoutOf(), which sets neither folds nor sheets. The plates and the creep are
// not passed on here; they reach the bender through layoutOf().
void prepare(SignatureBender& bender, const sSignature& signature)
{
    bender.setBendCount(signature.folds);
    bender.setPaperUnits(signature.sheets);
}

// The job info names the side, so it is set again before each layout. New creep values in it have
// no effect while the bender still holds an earlier folding.
SignatureBender::sLayout layoutOf(SignatureBender& bender, const sSignature& signature, int side)
{
    bender.setGeneralJobInfo(jobInfo(signature, side));
    return bender.makeLayout(static_cast<std::size_t>(side), signature.plates);
}

// Returns two strings per sheet, the front of sheet s (from 0) at index 2 * s. When front and back
// share one plate, both strings of a sheet are the same.
std::vector<std::string> sidesOf(SignatureBender& bender, const sSignature& signature)
{
    prepare(bender, signature);
    std::vector<std::string> sides;
    for (int side = 0; side < 2 * signature.sheets; ++side)
        sides.push_back(sideNotation(layoutOf(bender, signature, side).cells));
    return sides;
}

struct sPageOrderCase
{
    const char* name;
    sSignature signature;
    eFillersGrouping fillers;
    bool rightToLeft;
    std::vector<std::string> sides;
};

TEST(SignatureBender, PageOrderOfEveryTypeAndMode)
{
    using P = PlatePostProcessing;
    const eFillersGrouping end = eFillersGrouping::AtTheEnd;
    const eFillersGrouping stitch = eFillersGrouping::OnTheStitch;
    // Right to left mirrors each row, so "8 1" becomes "1 8". Fillers at the end blank the highest
    // numbers: 12 pages use the 16-page scheme with 13 to 16 left out. Fillers on the stitch
    // renumber the pages instead: the four blanks take the upper half of the outer sheet, front
    // and back, and 12 faces 1. With 10 of 12 pages there are only two blanks, so the order stays
    // that of fillers at the end.
    const std::vector<sPageOrderCase> cases = {
        {"2-up sheetwise, 8 pages", {1, 2, 8}, end, false, {"8 1", "2 7", "6 3", "4 5"}},
        {"2-up sheetwise, 8 pages, right to left", {1, 2, 8}, end, true, {"1 8", "7 2", "3 6", "5 4"}},
        {"4-up sheetwise, 16 pages",
         {2, 2, 16},
         end,
         false,
         {"9r 8r / 16 1", "7r 10r / 2 15", "11r 6r / 14 3", "5r 12r / 4 13"}},
        {"4-up sheetwise, 12 pages, fillers on the stitch",
         {2, 2, 12},
         stitch,
         false,
         {"-r -r / 12 1", "-r -r / 2 11", "7r 6r / 10 3", "5r 8r / 4 9"}},
        {"4-up sheetwise, 12 pages, fillers at the end",
         {2, 2, 12},
         end,
         false,
         {"9r 8r / - 1", "7r 10r / 2 -", "11r 6r / - 3", "5r 12r / 4 -"}},
        {"8-up sheetwise, 16 pages", {3, 1, 16}, end, false, {"5r 12r 9r 8r / 4 13 16 1", "7r 10r 11r 6r / 2 15 14 3"}},
        {"4-up work and turn, 8 pages",
         {1, 2, 8, P::BackBeside},
         end,
         false,
         {"8 1 2 7", "8 1 2 7", "6 3 4 5", "6 3 4 5"}},
        {"4-up work and tumble, 8 pages",
         {1, 2, 8, P::BackBelowRotated},
         end,
         false,
         {"8 1 / 7r 2r", "8 1 / 7r 2r", "6 3 / 5r 4r", "6 3 / 5r 4r"}},
        {"2-up work and turn, no fold", {0, 2, 4, P::BackBeside}, end, false, {"1 2", "1 2", "3 4", "3 4"}},
        {"2-up sheetwise, 10 of 12 pages on the stitch: too few blanks to move",
         {1, 3, 10},
         stitch,
         false,
         {"- 1", "2 -", "10 3", "4 9", "8 5", "6 7"}},
    };
    for (const sPageOrderCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new bender for each case keeps the folding and options of one case out of the next.
        SignatureBender bender(test.signature.pages);
        bender.setFillersGrouping(test.fillers);
        bender.setRightToLeft(test.rightToLeft);
        EXPECT_EQ(sidesOf(bender, test.signature), test.sides);
    }
}

TEST(SignatureBender, GridOfOneSideFollowsTheFolds)
{
    // The index is the number of folds. Odd folds double the columns and even folds double the
    // rows, so a grid is either square or twice as wide as high.
    const std::vector<std::pair<int, int>> rowsAndColumns = {{1, 1}, {1, 2}, {2, 2}, {2, 4}, {4, 4}, {4, 8}};
    SignatureBender bender(8);
    for (int folds = 0; folds < static_cast<int>(rowsAndColumns.size()); ++folds) {
        bender.setBendCount(folds);
        EXPECT_EQ(std::make_pair(bender.rowCount(), bender.columnCount()), rowsAndColumns[folds]) << folds;
    }
}

TEST(SignatureBender, EveryPageIsPlacedOnceForEveryType)
{
    for (int folds = 0; folds <= 5; ++folds) {
        // Columns times rows, as in the grid test: 3 folds give 4 * 2 = 8 cells.
        const int cellsPerSide = (1 << ((folds + 1) / 2)) * (1 << (folds / 2));
        // Two sides on each of three sheets, filled completely: 3 folds make 48 pages. A blank has
        // a negative page and would upset the count from 0 below.
        const sSignature signature{folds, 3, 2 * 3 * cellsPerSide};
        SignatureBender bender(signature.pages);
        prepare(bender, signature);
        // A multiset keeps duplicates, so a page placed twice stays visible next to the one it
        // displaced.
        std::multiset<std::int64_t> pages;
        for (int side = 0; side < 2 * signature.sheets; ++side)
            for (const auto& cell : layoutOf(bender, signature, side).cells)
                pages.insert(cell.page);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(signature.pages)) << folds;
        // The pages come out sorted and must run 0, 1, 2 and so on. With 0, 1, 1, 3 the second 1
        // would meet an expected 2.
        std::int64_t expected = 0;
        for (std::int64_t page : pages)
            EXPECT_EQ(page, expected++) << folds;
    }
}

// Two pages facing each other across a spine form one spread of the booklet:
// in a single saddle-stitched signature their numbers add up to the page count + 1.
TEST(SignatureBender, PagesAcrossEverySpineFormASpread)
{
    // Starts at one fold, since an unfolded sheet has no spine.
    for (int folds = 1; folds <= 5; ++folds) {
        const int cellsPerSide = (1 << ((folds + 1) / 2)) * (1 << (folds / 2));
        const sSignature signature{folds, 2, 2 * 2 * cellsPerSide};
        SignatureBender bender(signature.pages);
        prepare(bender, signature);
        int spreads = 0;
        for (int side = 0; side < 2 * signature.sheets; ++side) {
            const auto cells = layoutOf(bender, signature, side).cells;
            // Comparing k + 1 with the size keeps the right-hand neighbour in range and, unlike
            // size() - 1, cannot wrap around when there are no cells.
            for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
                // 0x87 is carried by the page left of a spine and 0x78 by the page right of it, as
                // pages 8 and 1 show in the crop mark test. Cells run row by row, so the partner
                // is the next one.
                if (cells[k].cropMarks != 0x87)
                    continue;
                ASSERT_EQ(cells[k + 1].cropMarks, 0x78) << folds << " side " << side << " cell " << k;
                // The 2 makes up for both pages counting from 0: in a signature of 16, pages 15
                // and 0 give 15 + 0 + 2 = 17.
                EXPECT_EQ(cells[k].page + cells[k + 1].page + 2, signature.pages + 1)
                    << folds << " side " << side << " cell " << k;
                ++spreads;
            }
        }
        // Two pages to a spread, so 16 pages need 8. This also fails if no cell had the spine
        // marks and the loop checked nothing.
        EXPECT_EQ(spreads, signature.pages / 2) << folds;
    }
}

TEST(SignatureBender, ManualFoldingNestsThePartsInOrder)
{
    const sSignature fourUp{2, 4, 32};
    SignatureBender byMachine(32);
    EXPECT_EQ(sidesOf(byMachine, fourUp)[0], "17r 16r / 32 1");

    SignatureBender byHand(32);
    byHand.setManualFolding(true);
    byHand.setSheetsPerFold(2);
    const std::vector<std::string> sides = sidesOf(byHand, fourUp);
    // Two sheets hold 16 pages, so the outer part takes 1 to 8 and 25 to 32 and the inner one 9 to
    // 24. Side 4 is the front of the third sheet, where the inner part begins.
    EXPECT_EQ(sides[0], "25r 8r / 32 1");
    EXPECT_EQ(sides[4], "17r 16r / 24 9");

    // Parts of 3, 3 and 1 sheet: the outer part holds 1 to 6 and 23 to 28.
    SignatureBender sevenSheets(28);
    sevenSheets.setManualFolding(true);
    sevenSheets.setSheetsPerFold(3);
    // Sides 0, 6 and 12 are the fronts of sheets 1, 4 and 7, the first sheet of each part. The
    // middle part holds 7 to 12 and 17 to 22, the last one 13 to 16.
    const std::vector<std::string> sevenSides = sidesOf(sevenSheets, {1, 7, 28});
    EXPECT_EQ(sevenSides[0], "28 1");
    EXPECT_EQ(sevenSides[6], "22 7");
    EXPECT_EQ(sevenSides[12], "16 13");
}

TEST(SignatureBender, PartSizeOutsideTheSignatureFoldsAsOne)
{
    const sSignature fourUp{2, 2, 16};
    SignatureBender reference(16);
    const std::vector<std::string> whole = sidesOf(reference, fourUp);

    SignatureBender larger(16);
    larger.setManualFolding(true);
    // Five sheets per part is more than the two there are, so both are folded together as if by
    // machine.
    larger.setSheetsPerFold(5);
    EXPECT_EQ(sidesOf(larger, fourUp), whole);

    // Parts of no sheet at all fold sheet by sheet, like parts of one.
    SignatureBender single(16);
    single.setManualFolding(true);
    single.setSheetsPerFold(1);
    const std::vector<std::string> sheetBySheet = sidesOf(single, fourUp);
    // A part of one sheet holds 8 pages, here 1 to 4 and 13 to 16. Folded as one with the other
    // sheet, the upper row would be "9r 8r".
    EXPECT_EQ(sheetBySheet[0], "13r 4r / 16 1");
    for (int partSize : {0, -1}) {
        SignatureBender bender(16);
        bender.setManualFolding(true);
        bender.setSheetsPerFold(partSize);
        EXPECT_EQ(sidesOf(bender, fourUp), sheetBySheet) << partSize;
    }
}

TEST(SignatureBender, PaperUnitsNeverFallBelowOne)
{
    SignatureBender bender(2);
    for (int units : {0, -3}) {
        bender.setPaperUnits(units);
        EXPECT_EQ(bender.paperUnits(), 1);
        EXPECT_EQ(bender.sheetCount(), 1);
    }
}

// The page must be among the cells, so callers choose a side that carries it or gather all sides
// first. The result refers into the layout; a temporary layout lasts only to the end of the full
// expression.
const pdf::imposition::LayoutPageDescriptor& cellOfPage(const SignatureBender::sLayout& layout, std::int64_t page)
{
    const auto found =
        std::find_if(layout.cells.begin(), layout.cells.end(), [&](const auto& cell) { return cell.page == page; });
    EXPECT_NE(found, layout.cells.end()) << page;
    return *found;
}

TEST(SignatureBender, CreepFactorsGrowTowardsTheOutside)
{
    SignatureBender bender(8);
    prepare(bender, {1, 2, 8});
    bender.setGeneralJobInfo(jobInfo({1, 2, 8}, 0));
    // Indexed by page. Eight pages fill all eight cells of the two sheets, so there is no blank
    // with a negative index.
    std::vector<double> factors(8);
    for (const auto& sheet : bender.sheets())
        for (const auto* plate : {&sheet.front, &sheet.back})
            for (int column = 0; column < 2; ++column)
                factors[plate->cell(0, column).page] = plate->cell(0, column).creepFactor;
    // The factor falls in equal steps from the outermost page to the middle of the booklet, (3 -
    // page) / 3 for pages 0 to 3, and rises again in mirror image.
    const std::vector<double> expected = {1, 2.0 / 3, 1.0 / 3, 0, 0, 1.0 / 3, 2.0 / 3, 1};
    for (std::size_t page = 0; page < expected.size(); ++page)
        EXPECT_DOUBLE_EQ(factors[page], expected[page]) << page + 1;
}

struct sCreepCase
{
    eCreepMode mode;
    double inside;
    double outside;
    std::int64_t page;
    pdf::RectTemplate<double> contentShift; // left, bottom, right, top
};

TEST(SignatureBender, CreepMovesTheEdgesOfTheMode)
{
    // The shift is half the creep, interpolated by the creep factor: with 1 inside and 3 outside,
    // page 8 (factor 1) gets 1.5 and page 4 (factor 0) gets 0.5. Both moves the two edges away
    // from the spine, Inner only the edge at the spine, which narrows the content, and Outer only
    // the far edge, which widens it. Signs differ because page 8 lies left of the spine and page 1
    // right of it.
    const std::vector<sCreepCase> cases = {
        {eCreepMode::Both, 0, 2, 7, {-1, 0, -1, 0}},   {eCreepMode::Both, 0, 2, 0, {1, 0, 1, 0}},
        {eCreepMode::Both, 0, 2, 3, {0, 0, 0, 0}},     {eCreepMode::Both, 0, 2, 4, {0, 0, 0, 0}},
        {eCreepMode::Inner, 1, 3, 7, {0, 0, -1.5, 0}}, {eCreepMode::Inner, 1, 3, 0, {1.5, 0, 0, 0}},
        {eCreepMode::Inner, 1, 3, 3, {0, 0, -0.5, 0}}, {eCreepMode::Inner, 1, 3, 4, {0.5, 0, 0, 0}},
        {eCreepMode::Outer, 1, 3, 7, {-1.5, 0, 0, 0}}, {eCreepMode::Outer, 1, 3, 0, {0, 0, 1.5, 0}},
    };
    for (const sCreepCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(test.mode) << ", page " << test.page + 1);
        sSignature signature{1, 2, 8};
        signature.insideCreep = test.inside;
        signature.outsideCreep = test.outside;
        SignatureBender bender(8);
        bender.setCreepMode(test.mode);
        prepare(bender, signature);
        // Collects the cells of all four sides, so that any page can be looked up without knowing
        // its side.
        SignatureBender::sLayout whole;
        for (int side = 0; side < 4; ++side)
            for (const auto& cell : layoutOf(bender, signature, side).cells)
                whole.cells.push_back(cell);
        const auto& shift = cellOfPage(whole, test.page).contentShift;
        EXPECT_DOUBLE_EQ(shift.x0, test.contentShift.x0);
        EXPECT_DOUBLE_EQ(shift.y0, test.contentShift.y0);
        EXPECT_DOUBLE_EQ(shift.x1, test.contentShift.x1);
        EXPECT_DOUBLE_EQ(shift.y1, test.contentShift.y1);
    }
}

TEST(SignatureBender, CreepShiftsAreTakenWhenTheSignatureIsFolded)
{
    sSignature signature{1, 2, 8};
    signature.outsideCreep = 2;
    SignatureBender bender(8);
    prepare(bender, signature);
    EXPECT_DOUBLE_EQ(cellOfPage(layoutOf(bender, signature, 0), 0).contentShift.x0, 1);

    // Another side of the same signature reuses the folding.
    signature.outsideCreep = 4;
    // The job info now says 4, yet the shift is still half of the earlier 2.
    EXPECT_DOUBLE_EQ(cellOfPage(layoutOf(bender, signature, 0), 0).contentShift.x0, 1);

    // Drops the kept folding, so the next layout folds again and takes half of 4.
    bender.markForProcess();
    EXPECT_DOUBLE_EQ(cellOfPage(layoutOf(bender, signature, 0), 0).contentShift.x0, 2);
}

TEST(SignatureBender, SpineEdgesKeepCropMarksOffTheSpine)
{
    SignatureBender bender(8);
    const sSignature signature{1, 2, 8};
    prepare(bender, signature);
    const SignatureBender::sLayout front = layoutOf(bender, signature, 0);
    EXPECT_EQ(cellOfPage(front, 7).cropMarks, 0x87);
    EXPECT_EQ(cellOfPage(front, 0).cropMarks, 0x78);

    // The back printed upside down below the front: 2 7 becomes 7r 2r, and the
    // spine, right of page 2 on the back, is now left of it.
    SignatureBender tumbled(8);
    const sSignature tumble{1, 2, 8, PlatePostProcessing::BackBelowRotated};
    prepare(tumbled, tumble);
    const SignatureBender::sLayout printed = layoutOf(tumbled, tumble, 0);
    EXPECT_EQ(cellOfPage(printed, 6).cropMarks, 0x87);
    EXPECT_EQ(cellOfPage(printed, 1).cropMarks, 0x78);

    // Without a fold there is no spine.
    SignatureBender unfolded(4);
    const sSignature flat{0, 2, 4, PlatePostProcessing::BackBeside};
    prepare(unfolded, flat);
    for (const auto& cell : layoutOf(unfolded, flat, 0).cells)
        EXPECT_EQ(cell.cropMarks, 0xFF);
}

TEST(SignatureBender, EdgeFlagsAndGridPositionsOfEachPlate)
{
    SignatureBender fourUp(16);
    const sSignature sheetwise{2, 2, 16};
    prepare(fourUp, sheetwise);
    std::vector<std::uint32_t> flags;
    for (const auto& cell : layoutOf(fourUp, sheetwise, 0).cells)
        flags.push_back(cell.edgeFlags);
    // Row by row from the upper left, in the order of "9r 8r / 16 1".
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{0x0F, 0x3C, 0xC3, 0xF0}));

    // Work and turn: front and back are each a plate of their own, side by side.
    SignatureBender turned(8);
    const sSignature workAndTurn{1, 2, 8, PlatePostProcessing::BackBeside};
    prepare(turned, workAndTurn);
    flags.clear();
    std::vector<std::pair<std::int64_t, std::int64_t>> positions;
    // Side 1 prints the same combined plate as side 0: "8 1 2 7".
    for (const auto& cell : layoutOf(turned, workAndTurn, 1).cells) {
        flags.push_back(cell.edgeFlags);
        positions.emplace_back(cell.bookletPosition.first, cell.bookletPosition.second);
    }
    // The pair of flags repeats because each plate has its own outer edges, even where the two
    // meet, while the columns below run on from 0 to 3 across both.
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{0xCF, 0xFC, 0xCF, 0xFC}));
    EXPECT_EQ(positions, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

TEST(SignatureBender, FoldOffsetOpensEveryFoldButTheSpine)
{
    SignatureBender bender(16);
    // Each side of an opened fold moves by half the offset, here 2.
    bender.setFoldOffset(4);
    const sSignature signature{2, 2, 16};
    prepare(bender, signature);
    const SignatureBender::sLayout side = layoutOf(bender, signature, 0);
    // The horizontal fold between the rows moves the rows apart; the spine stays closed.
    const std::vector<double> yShifts = {2, 2, -2, -2};
    for (std::size_t k = 0; k < side.cells.size(); ++k) {
        EXPECT_DOUBLE_EQ(side.cells[k].offset.y, yShifts[k]) << k;
        EXPECT_DOUBLE_EQ(side.cells[k].offset.x, 0) << k;
    }

    // 8-up: the first fold, between columns 1 and 2, is not a spine.
    SignatureBender eightUp(16);
    eightUp.setFoldOffset(4);
    const sSignature wide{3, 1, 16};
    prepare(eightUp, wide);
    std::vector<double> xShifts;
    for (const auto& cell : layoutOf(eightUp, wide, 0).cells)
        xShifts.push_back(cell.offset.x);
    // Two rows of four columns. Columns 0 and 1 move left together and 2 and 3 right together, so
    // the spine inside each pair stays closed.
    EXPECT_EQ(xShifts, (std::vector<double>{-2, -2, 2, 2, -2, -2, 2, 2}));
}

TEST(SignatureBender, SaddleStitchRecordsNoCollatingAnchors)
{
    SignatureBender bender(8);
    const sSignature signature{1, 2, 8};
    prepare(bender, signature);
    // jobInfo() leaves perfectBinding at its default, unlike the next test.
    EXPECT_TRUE(layoutOf(bender, signature, 0).anchors.empty());
}

TEST(SignatureBender, PerfectBindingAnchorsTheOuterSpread)
{
    SignatureBender bender(16);
    const sSignature signature{2, 2, 16};
    prepare(bender, signature);
    SignatureBender::sJobInfo info = jobInfo(signature, 0);
    info.perfectBinding = true;
    info.sidesPerSignature = 4;
    // Set directly, because layoutOf() would replace this info with a plain one from jobInfo().
    bender.setGeneralJobInfo(info);
    const SignatureBender::sLayout outer = bender.makeLayout(0, PlatePostProcessing::SinglePlate);
    // Page 1 at row 1, column 1 comes after page 16 at row 1, column 0.
    EXPECT_EQ(outer.anchors, (CollatingAnchors{{0, {1, 1, 1, 0}}}));
    // The back of the outer sheet carries 2 and 15 in that row, not the outer spread, so it
    // records no anchor.
    EXPECT_TRUE(bender.makeLayout(1, PlatePostProcessing::SinglePlate).anchors.empty());
}

} // namespace

TEST(SignatureBender, FoldingListings)
{
    SignatureBender bender(16);
    prepare(bender, {2, 2, 16});
    std::vector<book::sSheet> sheets = bender.sheets();
    const book::WorkingPlate front = book::WorkingPlate::front(sheets[0].front);

    std::ostringstream plates;
    SignatureBender::printPlates({front, book::WorkingPlate::back(sheets[0].back)}, plates);
    // The back is listed as seen through the sheet from the front, so each page stands behind its
    // other side: 10 behind 9, 2 behind 1. The printed side reads "7r 10r / 2 15" instead.
    EXPECT_EQ(plates.str(), "=============\n2 x 2 at column 0, row 0\n9r 8r\n16 1\n"
                            "=============\n2 x 2 at column 0, row 0\n10r 7r\n15 2\n");

    // Folding turns the upper half over.
    const book::WorkingPlate::sFold first = front.foldVertically();
    const book::WorkingPlate::sFold second = first.staying.foldHorizontally();
    std::ostringstream folded;
    SignatureBender::printPlates({second.staying, second.turnedOver}, folded);
    EXPECT_EQ(folded.str(), "=============\n1 x 1 at column 1, row 1\n1\n=============\n1 x 1 at column 1, row 0\n8\n");

    std::ostringstream axes;
    // The axes go in with the last fold first and are listed in folding order, the last one marked
    // final.
    SignatureBender::printAxises({second.axis, first.axis}, axes);
    EXPECT_EQ(axes.str(), "=============\nvertical fold at column 1\nhorizontal fold at row 1, final\n");
}
