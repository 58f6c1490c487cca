/*
 * Exercises the preflight check that compares the placed pages with the sheet margins. The fixture
 * starts from zero margins, opens pages and completes the source scan by hand; a test then varies
 * margins, duplex or layout and runs the check's update directly. An update returns false while
 * the scan or further sheets are outstanding, so the tests look at its result as well as at status
 * and details.
 */
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/IndicatorImposition.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "toolbox/error/event.h"

#include "tests/PDF/Preview/PreflightJob.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using app::model::DocumentModel;
using namespace pdf;
using namespace pdf::preflight;

// Place of this check in the dashboard's list, counted from 0; it has to follow any reordering
// there.
constexpr int imposition = 2;
const QString outside = QStringLiteral("Some imposed pages are out of the sheet margins");
const QString fine = QStringLiteral("No errors found in imposition layout");

// Single-sided 1 x 1 N-Up on a 300 x 400 sheet: each 100 x 150 page lies centred,
// its trim box from (100, 125) to (200, 275).
class ImpositionCheck : public test::PreflightJob
{
protected:
    void SetUp() override
    {
        PreflightJob::SetUp();
        setOneUp(300, 400);
        setMargins(0, 0, 0, 0);
    }

    // The sheets are checked once the source scan is complete; nothing scans in the background here.
    void openScanned(const std::vector<test::SourcePage>& pages)
    {
        openSource(pages);
        Services::scanner()->scanAllPending();
    }
    void openScanned(int pageCount) { openScanned(std::vector<test::SourcePage>(pageCount)); }

    Indicator& checked()
    {
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(check(imposition).runUpdate());
        return check(imposition);
    }
};

struct MarginCase
{
    const char* name;
    double horizontal, vertical;
    bool inside;
};

// Margins on both sides that leave less room than the page: it overhangs each of them.
class PageOverTheMargins : public ImpositionCheck, public ::testing::WithParamInterface<MarginCase>
{ };

// The page starts 100 points from the side, so a margin of 100.5 is overhung by 0.5 and passes,
// while 101.5 is overhung by 1.5 and fails. Vertically it starts at 125, which makes 125.5 and
// 126.5 the same two cases.
TEST_P(PageOverTheMargins, PassesUpToAPointOver)
{
    const MarginCase& example = GetParam();
    openScanned(1);
    setMargins(example.horizontal, example.horizontal, example.vertical, example.vertical);
    const Indicator& result = checked();
    EXPECT_EQ(result.status(), example.inside ? OK : Error);
    EXPECT_EQ(result.details(), example.inside ? fine : outside);
}

INSTANTIATE_TEST_SUITE_P(ImpositionCheck, PageOverTheMargins,
                         ::testing::Values(MarginCase{"SidesHalfAPointOver", 100.5, 0, true},
                                           MarginCase{"SidesAPointAndAHalfOver", 101.5, 0, false},
                                           MarginCase{"TopAndBottomHalfAPointOver", 0, 125.5, true},
                                           MarginCase{"TopAndBottomAPointAndAHalfOver", 0, 126.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImpositionCheck, NegativeMarginsCountAsNone)
{
    // Room for the page beyond the sheet's edges, which the check does not grant.
    setMargins(-60, -60, 0, 0);
    // Centred on 300 points, the page runs from -50 to 350. Margins of -60 would allow -60 to 360
    // and let it through; taken as 0 they leave it 50 points over on both sides.
    openScanned({test::SourcePage{{0, 0, 400, 150}, {}, {}}});
    EXPECT_EQ(checked().details(), outside);
}

TEST_F(ImpositionCheck, DuplexBacksAreCheckedAgainstMirroredMargins)
{
    // Each 275 points wide page fills the front between the margins 20 and 5; the back
    // shows it mirrored, from 5 to 280.
    model().setEnableDuplexPrinter(true);
    setMargins(20, 5, 0, 0);
    openScanned(std::vector<test::SourcePage>(3, test::SourcePage{{0, 0, 275, 150}, {}, {}}));
    // Three pages need two duplex sheets, and both sides of each are counted, the last one blank.
    // Against unmirrored margins the backs would start at 5 where 20 is required, and fail.
    ASSERT_EQ(manager().sheetsCount(), 4);
    EXPECT_EQ(checked().details(), fine);
}

TEST_F(ImpositionCheck, LongJobIsFetchedABatchPerUpdate)
{
    openScanned(250);
    // A check of its own, whose progress starts at the first sheet: 250 sheets take three updates,
    // and only the last returns true.
    IndicatorImposition longJob;
    EXPECT_FALSE(longJob.runUpdate());
    EXPECT_FALSE(longJob.runUpdate());
    EXPECT_TRUE(longJob.runUpdate());
    EXPECT_EQ(longJob.details(), fine);

    // The command line takes as many updates as the job needs.
    EXPECT_EQ(dashboard().validate(), QString());
}

TEST_F(ImpositionCheck, ResetStartsTheSheetsAfresh)
{
    openScanned(150);
    IndicatorImposition check;
    EXPECT_FALSE(check.runUpdate());
    setMargins(101.5, 101.5, 0, 0);
    check.reset();
    // False again shows that the first batch is repeated: had the check carried on from where it
    // was, this update would have finished the 150 sheets.
    EXPECT_FALSE(check.runUpdate());
    EXPECT_TRUE(check.runUpdate());
    EXPECT_EQ(check.details(), outside);
}

TEST_F(ImpositionCheck, WaitsForTheSourceScan)
{
    openSource(1);
    EXPECT_FALSE(check(imposition).runUpdate());
    Services::scanner()->scanAllPending();
    EXPECT_EQ(checked().details(), fine);
}

TEST_F(ImpositionCheck, WithoutSheetsOrWorkingDocumentThereIsNothingToFault)
{
    check(imposition).setStatus(Error, outside);
    EXPECT_EQ(checked().details(), fine);

    openScanned(1);
    setMargins(101.5, 101.5, 0, 0);
    // These margins would fail the page, so the passing result is due to the absent working
    // document alone.
    ServiceHooks::instance().workingDocument = nullptr;
    EXPECT_EQ(checked().details(), fine);
}

TEST_F(ImpositionCheck, JobThatCannotBeBuiltIsAnError)
{
    openScanned(1);
    // A value outside the known layouts. The check turns the failure into a finished update with
    // status Error, and reports it once as a warning event.
    model().setLayoutType(static_cast<DocumentModel::eLayout>(42));
    toolbox::error::event_context reports;
    const Indicator& result = checked();
    EXPECT_EQ(result.status(), Error);
    EXPECT_EQ(result.details(), QStringLiteral("Unknown layout type 42"));
    ASSERT_EQ(reports.events().size(), 1u);
    EXPECT_EQ(reports.events()[0].eventType(), toolbox::error::event::warning);
    EXPECT_EQ(reports.events()[0].message(), "Unknown layout type 42");
    EXPECT_EQ(reports.events()[0].where().function, "virtual bool pdf::preflight::IndicatorImposition::update()");
}

} // namespace
