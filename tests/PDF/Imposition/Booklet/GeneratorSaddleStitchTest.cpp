/*
 * Checks how a booklet generator splits pages into folded signatures, orders them on the sheet
 * sides and derives creep, collating anchors, boxes and fold or cut strips. A small settings
 * record goes through makeGenerator, and the finished sides are compared as short text. In that
 * text a dash is a blank, a slash separates rows and r marks a page standing upside down. Sides
 * count from 0, two to a sheet, and generating a side also updates its collating anchors, so tests
 * on anchors must request the sides first.
 */
#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Imposition/Translation.h"
#include "tests/PDF/Imposition/Booklet/SideNotation.h"
#include "tests/PDF/Imposition/TranslationsForThisTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pdf::imposition::booklet {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of sCollatingAnchor. Elsewhere, failure messages would fall back to another form of output.
void PrintTo(const sCollatingAnchor& anchor, std::ostream* out)
{
    *out << "signature " << anchor.signatureIndex << " (" << anchor.anchors.rowA << ", " << anchor.anchors.colA << ") ("
         << anchor.anchors.rowB << ", " << anchor.anchors.colB << ")";
}

} // namespace pdf::imposition::booklet

namespace {

using namespace pdf::imposition;
using namespace pdf::imposition::booklet;
using booklet_test::sideNotation;
using pdf::RectTemplate;

// The cases fill this record by position and leave out trailing fields, which then take the
// defaults below. Reordering fields or inserting one in the middle would change or break those
// cases.
struct sBooklet
{
    std::uint64_t pages;
    eType type = eType::up2;
    eMode mode = eMode::Sheetwise;
    bool perfectBound = false;
    int sheetsPerSignature = 1;
    bool fillers = false;
};

GeneratorSaddleStitch makeGenerator(const sBooklet& booklet)
{
    GeneratorSaddleStitch generator(booklet.pages);
    generator.setBookletType(booklet.type);
    generator.setBookletMode(booklet.mode);
    generator.setPerfectBound(booklet.perfectBound);
    generator.setSheetsPerSignature(booklet.sheetsPerSignature);
    generator.setFillersForLastSignature(booklet.fillers);
    return generator;
}

// Walks all sides in order. One test calls it just for its effect on the collating anchors and
// drops the returned text.
std::vector<std::string> sidesOf(const GeneratorSaddleStitch& generator)
{
    std::vector<std::string> sides;
    for (std::uint64_t side = 0; side < generator.GetSheetCount(); ++side)
        sides.push_back(sideNotation(generator.GetSheetContent(side)));
    return sides;
}

struct sPlanCase
{
    const char* name;
    sBooklet booklet;
    std::uint64_t sheetCount;
    std::int32_t pagesPerSignature;
    std::int32_t rows;
    std::int32_t columns;
};

TEST(GeneratorSaddleStitch, SignaturePlanAndGrid)
{
    // Without perfect binding all pages form one signature, rounded up to whole sheets: 13 pages
    // at 4 per side need 2 sheets of 8, so 4 sides and 16 pages. With perfect binding the last
    // signature may be shorter: 20 pages in signatures of 8 give 8 + 8 + 4, or 5 sheets and 10
    // sides. Fillers complete it to 8, which makes 12 sides. No pages give no sides, but the grid
    // keeps its shape.
    const std::vector<sPlanCase> cases = {
        {"8 pages, 2-up", {8}, 4, 8, 1, 2},
        {"6 pages, 2-up", {6}, 4, 8, 1, 2},
        {"no pages", {0}, 0, 0, 1, 2},
        {"13 pages, 4-up", {13, eType::up4}, 4, 16, 2, 2},
        {"16 pages, 8-up", {16, eType::up8}, 2, 16, 2, 4},
        {"64 pages, 32-up", {64, eType::up32}, 2, 64, 4, 8},
        {"8 pages, 2-up work and turn", {8, eType::up2, eMode::WorkAndTurn}, 8, 8, 1, 2},
        {"8 pages, 4-up work and turn", {8, eType::up4, eMode::WorkAndTurn}, 4, 8, 1, 4},
        {"8 pages, 4-up work and tumble", {8, eType::up4, eMode::WorkAndTumble}, 4, 8, 2, 2},
        {"20 pages in signatures of 2 sheets", {20, eType::up2, eMode::Sheetwise, true, 2}, 10, 8, 1, 2},
        {"20 pages in signatures of 2 sheets, fillers", {20, eType::up2, eMode::Sheetwise, true, 2, true}, 12, 8, 1, 2},
        {"40 pages in signatures of 2 sheets", {40, eType::up2, eMode::Sheetwise, true, 2}, 20, 8, 1, 2},
        {"35 pages in signatures of 4 sheets", {35, eType::up2, eMode::Sheetwise, true, 4}, 18, 16, 1, 2},
        {"40 pages, 4-up, signatures of 2 sheets", {40, eType::up4, eMode::Sheetwise, true, 2}, 10, 16, 2, 2},
        {"signatures of 0 sheets count as 1", {8, eType::up2, eMode::Sheetwise, true, 0}, 4, 4, 1, 2},
        {"signatures of -2 sheets count as 1", {6, eType::up2, eMode::Sheetwise, true, -2}, 4, 4, 1, 2},
    };
    for (const sPlanCase& test : cases) {
        SCOPED_TRACE(test.name);
        const GeneratorSaddleStitch generator = makeGenerator(test.booklet);
        EXPECT_EQ(generator.GetSheetCount(), test.sheetCount);
        EXPECT_EQ(generator.pagesPerSignature(), test.pagesPerSignature);
        EXPECT_EQ(generator.GetTargetRows(), test.rows);
        EXPECT_EQ(generator.GetTargetColumns(), test.columns);
        EXPECT_EQ(generator.pagesCount(), test.rows * test.columns);
    }
}

TEST(GeneratorSaddleStitch, PageOrderOfTheSignatures)
{
    // Two pages side by side in a full signature add up to its first plus its last page: 17 for
    // pages 1 to 16, 25 for pages 9 to 16. Missing pages leave blanks at the end, so 6 pages fill
    // 8 places with 7 and 8 empty. In the work-and-turn and work-and-tumble cases both sides of a
    // sheet carry the same pages, which is why each text appears twice.
    const std::vector<std::pair<sBooklet, std::vector<std::string>>> cases = {
        {{16}, {"16 1", "2 15", "14 3", "4 13", "12 5", "6 11", "10 7", "8 9"}},
        {{6}, {"- 1", "2 -", "6 3", "4 5"}},
        {{12, eType::up2, eMode::Sheetwise, true, 2}, {"8 1", "2 7", "6 3", "4 5", "12 9", "10 11"}},
        {{20, eType::up2, eMode::Sheetwise, true, 2},
         {"8 1", "2 7", "6 3", "4 5", "16 9", "10 15", "14 11", "12 13", "20 17", "18 19"}},
        {{20, eType::up2, eMode::Sheetwise, true, 2, true},
         {"8 1", "2 7", "6 3", "4 5", "16 9", "10 15", "14 11", "12 13", "- 17", "18 -", "- 19", "20 -"}},
        {{8, eType::up2, eMode::WorkAndTurn}, {"1 2", "1 2", "3 4", "3 4", "5 6", "5 6", "7 8", "7 8"}},
        {{8, eType::up4, eMode::WorkAndTumble}, {"8 1 / 7r 2r", "8 1 / 7r 2r", "6 3 / 5r 4r", "6 3 / 5r 4r"}},
    };
    for (const auto& [booklet, sides] : cases) {
        SCOPED_TRACE(testing::Message() << booklet.pages << " pages, perfect bound " << booklet.perfectBound);
        EXPECT_EQ(sidesOf(makeGenerator(booklet)), sides);
    }
}

TEST(GeneratorSaddleStitch, ShortLastSignatureKeepsItsFewBlanksAtTheEnd)
{
    GeneratorSaddleStitch generator = makeGenerator({35, eType::up2, eMode::Sheetwise, true, 4});
    // Of 35 pages, 32 fill two signatures of 4 sheets, and the last 3 go on a single sheet with
    // places 33 to 36. Even with blanks grouped on the stitch, the empty place stays at 36, beside
    // page 33, instead of moving between the inner pages.
    generator.signatureBender().setFillersGrouping(eFillersGrouping::OnTheStitch);
    ASSERT_EQ(generator.GetSheetCount(), 18u);
    EXPECT_EQ(sideNotation(generator.GetSheetContent(16)), "- 33");
    EXPECT_EQ(sideNotation(generator.GetSheetContent(17)), "34 35");
}

TEST(GeneratorSaddleStitch, SettingsOfTheBenderReachTheLayout)
{
    GeneratorSaddleStitch generator = makeGenerator({32, eType::up4});
    generator.signatureBender().setManualFolding(true);
    // Four sheets are folded in parts of two. The first part takes pages 1 to 8 and 25 to 32, and
    // the second, starting at side 4, takes 9 to 24.
    generator.signatureBender().setSheetsPerFold(2);
    EXPECT_EQ(sideNotation(generator.GetSheetContent(0)), "25r 8r / 32 1");
    EXPECT_EQ(sideNotation(generator.GetSheetContent(4)), "17r 16r / 24 9");

    // The default part size of -1 folds sheet by sheet instead of dividing by zero.
    generator.signatureBender().setSheetsPerFold(-1);
    EXPECT_EQ(sideNotation(generator.GetSheetContent(0)), "29r 4r / 32 1");

    generator.signatureBender().setManualFolding(false);
    // Folded as a whole, side 0 pairs 32 with 1 and 17 with 16; right to left swaps the columns.
    // The settings changed between calls on the same generator, so a side must be computed from
    // the current ones.
    generator.signatureBender().setRightToLeft(true);
    EXPECT_EQ(sideNotation(generator.GetSheetContent(0)), "16r 17r / 1 32");
}

TEST(GeneratorSaddleStitch, CollatingAnchorsOfPerfectBoundSignatures)
{
    const GeneratorSaddleStitch saddle = makeGenerator({12});
    sidesOf(saddle);
    EXPECT_TRUE(saddle.collatingMarks().empty());

    const GeneratorSaddleStitch twoUp = makeGenerator({12, eType::up2, eMode::Sheetwise, true, 2});
    sidesOf(twoUp);
    // The key is the side, the value holds the signature index and two cells as row and column.
    // Signatures of 2 sheets have 4 sides, so they start at sides 0 and 4. Cell (0, 1) holds the
    // first page of the signature and (0, 0) the page beside it across the spine.
    const std::map<std::uint64_t, CollatingAnchors> expected = {{0, {{0, {0, 1, 0, 0}}}}, {4, {{1, {0, 1, 0, 0}}}}};
    EXPECT_EQ(twoUp.collatingMarks(), expected);

    // Signatures of 16, 16 and 4 pages; the outer spread is in the bottom row.
    const GeneratorSaddleStitch fourUp = makeGenerator({36, eType::up4, eMode::Sheetwise, true, 2});
    ASSERT_EQ(fourUp.GetSheetCount(), 10u);
    EXPECT_EQ(sideNotation(fourUp.GetSheetContent(0)), "9r 8r / 16 1");
    EXPECT_EQ(sideNotation(fourUp.GetSheetContent(4)), "25r 24r / 32 17");
    EXPECT_EQ(sideNotation(fourUp.GetSheetContent(8)), "-r 36r / - 33");
    EXPECT_EQ(sideNotation(fourUp.GetSheetContent(9)), "35r -r / 34 -");
    const std::map<std::uint64_t, CollatingAnchors> fourUpAnchors = {
        {0, {{0, {1, 1, 1, 0}}}}, {4, {{1, {1, 1, 1, 0}}}}, {8, {{2, {1, 1, 1, 0}}}}};
    // Anchors exist for the first side of each signature. Side 9, the back of the last sheet, was
    // generated too but must add none.
    EXPECT_EQ(fourUp.collatingMarks(), fourUpAnchors);
}

TEST(GeneratorSaddleStitch, RegeneratingASheetReplacesItsAnchors)
{
    GeneratorSaddleStitch generator = makeGenerator({12, eType::up2, eMode::Sheetwise, true, 2});
    generator.GetSheetContent(0);
    ASSERT_EQ(generator.collatingMarks().count(0), 1u);
    generator.setPerfectBound(false);
    // With perfect binding off, side 0 has no anchors any more. The old entry must go, or it would
    // outlive the setting that produced it.
    generator.GetSheetContent(0);
    EXPECT_EQ(generator.collatingMarks().count(0), 0u);
}

TEST(GeneratorSaddleStitch, CreepOnlyWhenSwitchedOn)
{
    GeneratorSaddleStitch generator = makeGenerator({8});
    generator.setOutputCreepShift(2);
    generator.setInsideCreepShift(0);
    // Cell 1 of side 0 holds page 1. The side is generated anew at each call, so the lambda reads
    // the shift for the settings in force.
    const auto outerPageShift = [&] { return generator.GetSheetContent(0)[1].contentShift; };
    EXPECT_EQ(outerPageShift(), (RectTemplate<double>{0, 0, 0, 0}));

    GeneratorSaddleStitch creeping = makeGenerator({8});
    creeping.setCreep(true);
    creeping.setOutputCreepShift(2);
    // The outermost page moves by half of the set 2. The same 1 at both x values shifts the
    // content without resizing it.
    EXPECT_EQ(creeping.GetSheetContent(0)[1].contentShift, (RectTemplate<double>{1, 0, 1, 0}));
}

TEST(GeneratorSaddleStitch, ShortLastSignatureCreepsProportionallyLess)
{
    GeneratorSaddleStitch generator = makeGenerator({20, eType::up2, eMode::Sheetwise, true, 2});
    generator.setCreep(true);
    generator.setOutputCreepShift(2);
    // Page 1 is outermost in a signature of 2 sheets, page 17 in the last one of 1 sheet.
    EXPECT_DOUBLE_EQ(generator.GetSheetContent(0)[1].contentShift.x0, 1);
    // One sheet out of the nominal two halves the shift from 1 to 0.5. Side 8 is the front of the
    // fifth sheet, where the last signature begins.
    EXPECT_DOUBLE_EQ(generator.GetSheetContent(8)[1].contentShift.x0, 0.5);
}

TEST(GeneratorSaddleStitch, BackSidesMirrorTheColumns)
{
    // Work and turn places the four cells in one row, so mirroring reverses the whole order. The
    // 2x2 grid below mirrors within each row: cell 2 goes to 3 and never to another row.
    const GeneratorSaddleStitch generator = makeGenerator({8, eType::up4, eMode::WorkAndTurn});
    std::vector<std::int32_t> back;
    std::vector<std::int32_t> front;
    for (std::int32_t k = 0; k < generator.pagesCount(); ++k) {
        back.push_back(generator.page(k, true));
        front.push_back(generator.page(k, false));
    }
    EXPECT_EQ(back, (std::vector<std::int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(front, (std::vector<std::int32_t>{0, 1, 2, 3}));

    const GeneratorSaddleStitch fourUp = makeGenerator({16, eType::up4});
    EXPECT_EQ(fourUp.page(2, true), 3);
    EXPECT_EQ(fourUp.page(1, true), 0);
}

TEST(GeneratorSaddleStitch, FixedGridWithoutTurning)
{
    GeneratorSaddleStitch generator = makeGenerator({8});
    EXPECT_FALSE(generator.canFitToSize());
    EXPECT_FALSE(generator.supportsRotate90());
    // The area has room for many more cells, yet the call must leave the grid alone, because the
    // booklet type alone fixes it at one row of two.
    generator.fitToSize({10000, 10000}, {100, 100}, GapsList(), GapsList());
    EXPECT_EQ(generator.GetTargetColumns(), 2);
    EXPECT_EQ(generator.GetTargetRows(), 1);
}

// A damaged preset can hold any number as the booklet type; one beyond the five kinds
// would ask for billions of cells per side.
TEST(GeneratorSaddleStitch, UnknownBookletTypeIsRefused)
{
    for (int type : {5, 62, -1}) {
        SCOPED_TRACE(type);
        // Setting a bad type must not throw here, since that would end the test. The refusal comes
        // when the grid is needed, and asking for the cell count alone is enough to trigger it.
        const GeneratorSaddleStitch generator = makeGenerator({8, static_cast<eType>(type)});
        EXPECT_THROW(generator.GetSheetCount(), std::runtime_error);
        EXPECT_THROW(generator.GetSheetContent(0), std::runtime_error);
        EXPECT_THROW(generator.pagesCount(), std::runtime_error);
    }
    for (eMode mode : {eMode::WorkAndTurn, eMode::WorkAndTumble})
        EXPECT_EQ(makeGenerator({8, eType::up32, mode}).pagesCount(), 32);
}

TEST(GeneratorSaddleStitch, CellBoxesFollowTheGapsAndTheCellOffset)
{
    const GeneratorSaddleStitch generator = makeGenerator({16, eType::up4});
    const GapsList gapsH("10");
    const GapsList gapsV("6");
    EXPECT_EQ(generator.computeGridSize({100, 200}, gapsH, gapsV), (pdf::SizeTemplate<double>{210, 406}));
    // Cell 3 is the lower right one: its left edge is 100 + 10 + 0.5 = 110.5, its top edge -(200 +
    // 6) + 1 = -205.
    EXPECT_EQ(generator.computeTrimBox(3, {0.5, 1}, {100, 200}, gapsH, gapsV),
              (RectTemplate<double>{110.5, -405, 210.5, -205}));

    const RectTemplate<double> limit(-300, -706, 510, 300);
    const RectTemplate<double> trim(110, -406, 210, -206);
    // Inner edges bleed over half a gap, 110 - 5 = 105 on the left and -206 + 3 = -203 at the top.
    // The outer right and bottom edges reach the limit.
    EXPECT_EQ(generator.computeBleedBox(3, {100, 200}, trim, limit, gapsH, gapsV),
              (RectTemplate<double>{105, -706, 510, -203}));
}

TEST(GeneratorSaddleStitch, FoldsInsideSpreadsAndCutsBetweenThem)
{
    const GeneratorSaddleStitch generator = makeGenerator({16, eType::up8});
    // Columns of 100 start at 0, 110, 230 and 360. The gaps of 10 and 30 lie inside a spread and
    // become folds, while the 20 in the middle separates two spreads and is cut.
    const GapsList gapsH("10 20 30");
    const GapsList gapsV("6");
    const GeneratorGPP gpp{0, {100, 200}, {0, 0, 460, 406}, {-300, -300, 760, 706}, gapsH, gapsV};
    Sheet sheet;
    generator.afterProcessingGrid(sheet, gpp);

    struct sExpectedGap
    {
        RectTemplate<double> rect;
        bool vertical;
        pdf::eGapType type;
    };
    // Order matters, as strips are compared by index: cuts first, then folds row by row from the
    // top. Cuts cross the whole grid, but folds stop at the row gap from 200 to 206, so each row
    // has its own.
    const std::vector<sExpectedGap> expected = {
        {{210, 0, 230, 406}, true, pdf::eGapType::Crop},  // between the two spreads
        {{0, 200, 460, 206}, false, pdf::eGapType::Crop}, // between the rows
        {{100, 206, 110, 406}, true, pdf::eGapType::Fold}, {{330, 206, 360, 406}, true, pdf::eGapType::Fold},
        {{100, 0, 110, 200}, true, pdf::eGapType::Fold},   {{330, 0, 360, 200}, true, pdf::eGapType::Fold},
    };
    // Stops the test on a wrong count, so the loop can't read past the end of sheet.gaps.
    ASSERT_EQ(sheet.gaps.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(sheet.gaps[k].rect, expected[k].rect) << k;
        EXPECT_EQ(sheet.gaps[k].vertical, expected[k].vertical) << k;
        EXPECT_EQ(sheet.gaps[k].type, expected[k].type) << k;
    }
}

TEST(GeneratorSaddleStitch, TextsNameTheLayoutAndItsSpreads)
{
    const GeneratorSaddleStitch generator = makeGenerator({32, eType::up8});
    const ITextFormatterPtr formatter = makeTextFormatter("{layout} {columns}x{rows} {copies}", {});
    generator.setupCustomTextVariables(formatter);
    EXPECT_EQ(formatter->text(), "Booklet 4x2 n/a");

    Sheet sheet;
    generator.afterProcessingSheet(sheet, {}, {});
    // A spread is two columns wide, so the 4x2 page grid counts as 2x2 spreads.
    EXPECT_EQ(sheet.infos, (std::vector<std::string>{"2x2 spreads grid"}));

    // Declared before the first translation is set and named, so that it lives until the test
    // ends; an unnamed temporary would be destroyed at once.
    const folvane::test::TranslationsForThisTest translations;
    translation::set("{cols}x{rows} spreads grid", "{cols} x {rows} Doppelseiten");
    translation::set("Booklet", "Broschüre");
    Sheet translated;
    makeGenerator({8}).afterProcessingSheet(translated, {}, {});
    EXPECT_EQ(translated.infos, (std::vector<std::string>{"1 x 1 Doppelseiten"}));
    const ITextFormatterPtr layoutName = makeTextFormatter("{layout}", {});
    // This generator was built before the translations were set. Its layout name still comes out
    // translated, so the text has to be looked up when the variables are filled in.
    generator.setupCustomTextVariables(layoutName);
    EXPECT_EQ(layoutName->text(), "Broschüre");
}

} // namespace
