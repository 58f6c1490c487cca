/*
 * Runs the scan that compares pages with the first one and lists those with annotations, with the
 * same proportions at another size, or with other proportions. A page as large as the first goes
 * into neither size list. The scan can proceed in steps, keeps its place between calls, and picks
 * up again after an error.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include <gtest/gtest.h>

using namespace pdf;
using pdf::test::FakeDocument;
using pdf::test::fakePage;
using pdf::test::FakePageSpec;
using Entries = std::vector<ScanStats::Entry>;

TEST(PageScan, SortsPagesByTheirTrimBoxAgainstTheFirstPage)
{
    FakePageSpec annotatedOther = fakePage({0, 0, 600, 700});
    annotatedOther.annotations = true;
    // Page 3 is only 0.005 larger and counts as equal, and page 5 is 600 by 800 once turned. Page
    // 2 belongs to two lists, since annotations and size are judged separately.
    FakeDocument document({
        fakePage({0, 0, 600, 800}),
        fakePage({0, 0, 300, 400}),
        annotatedOther,
        fakePage({0, 0, 600.005, 800.005}),
        fakePage({0, 0, 595.28, 841.89}),
        fakePage({0, 0, 800, 600}, eRotation::Rotation90),
    });
    EXPECT_TRUE(document.scanNextNPages(-1));
    const ScanStats& stats = document.getScanStats();
    EXPECT_EQ(stats.annotatedPages, (Entries{{2, 2}}));
    EXPECT_EQ(stats.sameProportionPages, (Entries{{1, 1}}));
    EXPECT_EQ(stats.otherProportionPages, (Entries{{2, 2}, {4, 4}}));
}

TEST(PageScan, ProportionsAreTestedAtAHundredthOfAPoint)
{
    FakeDocument document({fakePage({0, 0, 595.28, 841.89}), fakePage({0, 0, 420.94, 595.28})});
    document.scanNextNPages(-1);
    // At a width of 420.94 the first page's proportions would give a height of about 595.33. That
    // is 0.05 more than 595.28, so the proportions count as different.
    EXPECT_EQ(document.getScanStats().otherProportionPages, (Entries{{1, 1}}));
}

TEST(PageScan, PageWithoutHeightCountsOnlyForItsAnnotations)
{
    // A trim box 600 wide and 0 high has no proportions to compare.
    FakePageSpec flat = fakePage({0, 0, 600, 800}).with(ePageBoxType::TrimBox, {0, 100, 600, 100});
    flat.annotations = true;
    FakeDocument document({fakePage({0, 0, 600, 800}), flat});
    document.scanNextNPages(-1);
    EXPECT_EQ(document.getScanStats().annotatedPages, (Entries{{1, 1}}));
    EXPECT_TRUE(document.getScanStats().sameProportionPages.empty());
    EXPECT_TRUE(document.getScanStats().otherProportionPages.empty());
}

TEST(PageScan, ScansAFewPagesAtATime)
{
    FakeDocument single({fakePage({0, 0, 600, 800})});
    EXPECT_TRUE(single.scanNextNPages(1));

    FakeDocument document(std::vector<FakePageSpec>(5, fakePage({0, 0, 100, 100})));
    // Asking for no pages returns true although the scan is unfinished, so the result alone does
    // not prove completion.
    EXPECT_TRUE(document.scanNextNPages(0));
    EXPECT_FALSE(document.isScanComplete());
    EXPECT_EQ(document.pagesMade(), 0);
    EXPECT_FALSE(document.scanNextNPages(2));
    EXPECT_EQ(document.pagesMade(), 2);
    EXPECT_FALSE(document.scanNextNPages(2));
    // Two calls have covered four of the five pages. This one asks for more than remain and still
    // succeeds.
    EXPECT_TRUE(document.scanNextNPages(2));
    EXPECT_TRUE(document.isScanComplete());
}

TEST(PageScan, FailingPageIsTriedAgainOnTheNextCall)
{
    FakeDocument document({fakePage({0, 0, 600, 800}), fakePage({0, 0, 300, 400}), fakePage({0, 0, 300, 400})});
    document.spec(1).broken = true;
    EXPECT_THROW(document.scanNextNPages(-1), std::runtime_error);
    EXPECT_FALSE(document.isScanComplete());
    document.spec(1).broken = false;
    // The scan takes up the failed page again, so page 1 is listed once and page 2 follows it.
    EXPECT_TRUE(document.scanNextNPages(-1));
    EXPECT_EQ(document.getScanStats().sameProportionPages, (Entries{{1, 1}, {2, 2}}));
}

TEST(PageScan, EntriesCarryThePagesOwnIndex)
{
    FakeDocument document({fakePage({0, 0, 600, 800})});
    ScanStats stats;
    const IPDFPageConstPtr page = document.getPage(0);
    // The position 7 is passed in, while the page's own index is 0; the entry holds the index
    // first. The page is 600 by 800 against a reference of 300 by 800, hence the other
    // proportions.
    PDFDocumentBase::scanPage(7, stats, page, {0, 0, 300, 800});
    EXPECT_EQ(stats.otherProportionPages, (Entries{{0, 7}}));
}
