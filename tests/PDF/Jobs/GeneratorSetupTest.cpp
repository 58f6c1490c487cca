/*
 * Checks how the settings of a document model become a generator. Most tests set the model, call
 * makeGenerator() and then compare either the pages on each side or the generator's own getters.
 * The automatic grid is tested on its own through fitGeneratorToSheet(), with a generator that
 * records the area it was given instead of laying anything out.
 */
#include "PDF/Jobs/GeneratorSetup.h"

#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Imposition/GeneratorNUp.h"
#include "PDF/Imposition/GeneratorShuffle.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/support/SheetText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using app::model::DocumentModel;
using folvane::test::sheetPages;
using pdf::SizeTemplate;
using pdf::test::millimetres;
using pdf::test::points;
using namespace pdf::imposition;

class GeneratorSetup : public pdf::test::JobModel
{
protected:
    // Automatic grid and duplex start switched off, so columns and rows count exactly as a test
    // sets them. A test that needs either one turns it on itself.
    GeneratorSetup()
    {
        model().setAutomaticGrid(false);
        model().setEnableDuplexPrinter(false);
    }
};

// An N-Up layout that records the area it is asked to fit.
class FitRecorder : public GeneratorNUp
{
public:
    explicit FitRecorder(bool canFit)
        : GeneratorNUp(4, 1, 1, false, "", false)
        , m_canFit(canFit)
    {
    }

    // Lets a test choose whether the caller sees a layout that can be fitted.
    bool canFitToSize() const override { return m_canFit; }
    void fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                   const GapsList& gapsV) override
    {
        fittedArea = area;
        fittedPage = pageSize;
        // Only the number of gap values is kept, which is enough to tell the horizontal list from
        // the vertical one.
        gapCounts = {gapsH.GetItemsCount(), gapsV.GetItemsCount()};
    }

    // Stays empty until fitToSize() is called, so a missing call differs from a call with some
    // unexpected area.
    std::optional<SizeTemplate<double>> fittedArea;
    SizeTemplate<double> fittedPage;
    std::pair<std::size_t, std::size_t> gapCounts;

private:
    bool m_canFit;
};

TEST_F(GeneratorSetup, StepAndRepeatCopiesOnlyWithTheOverride)
{
    model().setLayoutType(DocumentModel::StepAndRepeat);
    model().setColumns(2);
    model().setRows(1);
    model().setStepAndRepeatCopies(3);
    // The copy count of 3 is already in the model but must have no effect while the override is
    // off.
    model().setStepAndRepeatCopiesOverride(false);
    // Without copies every side shows one page in all its cells.
    EXPECT_EQ(sheetPages(*pdf::makeGenerator(model(), 2), 2), (std::vector<std::string>{"0 0", "1 1"}));

    model().setStepAndRepeatCopiesOverride(true);
    // Three copies of each page run on through the cells as 0 0 0 1 1 1. Cut into sides of two
    // cells, that gives "0 0", "0 1" and "1 1", so the middle side shows both pages.
    EXPECT_EQ(sheetPages(*pdf::makeGenerator(model(), 2), 2), (std::vector<std::string>{"0 0", "0 1", "1 1"}));
}

TEST_F(GeneratorSetup, ShuffleIsDoubleSidedOnlyWithDuplexAndKeepingSidesTogether)
{
    model().setLayoutType(DocumentModel::Shuffle);
    model().setColumns(2);
    model().setRows(1);
    model().setShuffleGroupSize(4);
    model().setShuffleRules("1 3 2 4");
    model().setShuffleKeepFrontAndBacksTogetherInDuplexShuffle(true);
    // The two reference layouts differ in the sixth argument only and are built directly, without
    // the model.
    const auto singleSided = sheetPages(GeneratorShuffle(8, 2, 1, 4, "1 3 2 4", false, false), 2);
    const auto doubleSided = sheetPages(GeneratorShuffle(8, 2, 1, 4, "1 3 2 4", true, false), 2);
    // If both references were equal, the comparisons below could not tell one mode from the other.
    ASSERT_NE(singleSided, doubleSided);

    EXPECT_EQ(sheetPages(*pdf::makeGenerator(model(), 8), 2), singleSided);
    model().setEnableDuplexPrinter(true);
    EXPECT_EQ(sheetPages(*pdf::makeGenerator(model(), 8), 2), doubleSided);
    // Duplex is still on here, so this shows that duplex alone does not make the shuffle
    // double-sided.
    model().setShuffleKeepFrontAndBacksTogetherInDuplexShuffle(false);
    EXPECT_EQ(sheetPages(*pdf::makeGenerator(model(), 8), 2), singleSided);
}

TEST_F(GeneratorSetup, BookletTakesEverySettingAndItsCreepInPoints)
{
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
    model().setBookletType(booklet::eType::up4);
    model().setBookletMode(booklet::eMode::WorkAndTurn);
    model().setBookletRightToLeft(true);
    model().setBookletPerfectBound(true);
    model().setBookletSheetsInGroup(3);
    model().setBookletAddExtraPages(true);
    model().setBookletManualFolding(true);
    model().setBookletSheetsPerFold(2);
    model().setBookletCreep(true);
    model().setBookletCreepMode(booklet::eCreepMode::Both);
    // 0.5 mm is 0.5 / 25.4 x 72, about 1.4173 points. The inside shift is given in points and must
    // arrive unchanged, so the two settings together show that the unit is taken into account.
    model().setBookletShiftOutsidePages(millimetres(0.5));
    model().setBookletShiftInsidePages(points(0.25));
    model().setBookletFillersOnTheStitch(true);

    // The cast gives null if another kind of generator was made, and the assertion then stops the
    // test before the pointer is used.
    const auto generator = std::dynamic_pointer_cast<booklet::GeneratorSaddleStitch>(pdf::makeGenerator(model(), 16));
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->bookletType(), booklet::eType::up4);
    EXPECT_EQ(generator->bookletMode(), booklet::eMode::WorkAndTurn);
    EXPECT_TRUE(generator->perfectBound());
    EXPECT_EQ(generator->sheetsPerSignature(), 3);
    EXPECT_TRUE(generator->hasFillersForLastSignature());
    EXPECT_TRUE(generator->hasCreep());
    EXPECT_EQ(generator->outsideCreepShift(), 1.417323f);
    EXPECT_EQ(generator->insideCreepShift(), 0.25f);
    // The folding settings are read from the bender, which the generator owns or refers to; the
    // generator's getters above cover the rest.
    booklet::SignatureBender& bender = generator->signatureBender();
    EXPECT_TRUE(bender.rightToLeft());
    EXPECT_TRUE(bender.manualFolding());
    EXPECT_EQ(bender.sheetsPerFold(), 2);
    EXPECT_EQ(bender.creepMode(), booklet::eCreepMode::Both);
    EXPECT_EQ(bender.fillersGrouping(), booklet::eFillersGrouping::OnTheStitch);
}

TEST_F(GeneratorSetup, UnknownLayoutTypeIsRefused)
{
    // Writes the bare number through the generic property instead of the layout type setter.
    model().set_dataProperty(QStringLiteral("layoutType"), 9);
    EXPECT_THAT([this] { pdf::makeGenerator(model(), 4); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Unknown layout type 9")));
}

TEST_F(GeneratorSetup, AutomaticGridFitsTheSheetLessMarginsAndGridGaps)
{
    // The margins below leave 640 - 25 - 15 = 600 by 500 - 30 - 20 = 450 points for the content.
    setSheet(640, 500);
    setMargins(25, 15, 30, 20);
    model().setGridStepAndRepeatGapH(points(15));
    model().setGridStepAndRepeatGapV(points(10));
    // Two values here against one in the vertical list give the counts 2 and 1 expected below, so
    // swapped lists would be noticed.
    model().setGapsHorizontal(app::model::GapValues("mm;1 2", toolbox::physical::units::pt));
    model().setSourcePageSize(90, 120);

    const struct
    {
        int gridColumns;
        int gridRows;
        DocumentModel::eContentRotation rotation;
        // The area for one copy, seen in the content's own orientation. Two rows with a gap of 10
        // leave (450 - 10) / 2 = 220 of height. A quarter turn swaps the sides, so 190 x 450
        // becomes 450 x 190, while a half turn changes nothing.
        SizeTemplate<double> area;
    } cases[] = {
        {1, 1, DocumentModel::ContentRotation0, {600, 450}},
        // Three copies across a 600 wide area with 15 between them: 190 each.
        {3, 1, DocumentModel::ContentRotation0, {190, 450}},
        {1, 2, DocumentModel::ContentRotation0, {600, 220}},
        {3, 1, DocumentModel::ContentRotation90, {450, 190}},
        {3, 1, DocumentModel::ContentRotation180, {190, 450}},
        {3, 1, DocumentModel::ContentRotation270, {450, 190}},
    };
    for (const auto& c : cases) {
        model().setGridStepAndRepeatColumns(c.gridColumns);
        model().setGridStepAndRepeatRows(c.gridRows);
        model().setContentRotation(c.rotation);
        // A new recorder for each case, so an area left from the previous one cannot satisfy the
        // checks.
        FitRecorder generator(true);
        pdf::fitGeneratorToSheet(generator, model());
        ASSERT_TRUE(generator.fittedArea);
        EXPECT_EQ(*generator.fittedArea, c.area) << c.gridColumns << "x" << c.gridRows << " " << c.rotation;
        EXPECT_EQ(generator.fittedPage, (SizeTemplate<double>{90, 120}));
        EXPECT_EQ(generator.gapCounts, (std::pair<std::size_t, std::size_t>{2, 1}));
    }

    FitRecorder cannotFit(false);
    pdf::fitGeneratorToSheet(cannotFit, model());
    EXPECT_FALSE(cannotFit.fittedArea);
}

TEST_F(GeneratorSetup, AutomaticGridOnlyWhenAsked)
{
    model().setLayoutType(DocumentModel::NUp);
    model().setColumns(1);
    model().setRows(1);
    setSheet(400, 300);
    setNoGaps();
    model().setSourcePageSize(100, 100);

    // Makes a new generator on each call, so it reflects the model as it is at that moment.
    const auto grid = [&] {
        const auto nUp = std::dynamic_pointer_cast<GeneratorNUp>(pdf::makeGenerator(model(), 12));
        return std::make_pair(nUp->targetColumns(), nUp->targetRows());
    };
    EXPECT_EQ(grid(), std::make_pair(1, 1));
    model().setAutomaticGrid(true);
    // Pages of 100 x 100 without gaps fit 400 / 100 = 4 times across and 300 / 100 = 3 times down,
    // which replaces the 1 x 1 set above.
    EXPECT_EQ(grid(), std::make_pair(4, 3));
}

} // namespace
