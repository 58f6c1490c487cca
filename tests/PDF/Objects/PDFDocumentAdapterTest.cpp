/*
 * Exercises a read-only view that shows a source document through a list of page entries. The
 * tests collect the entries of a four-page fake document, change the list by duplicating,
 * inserting or rescaling, and compare what the adapter returns with the source. The entry decides
 * a page's position and rotation, while its index and document stay those of the source.
 * Statistics become available only once the source has been scanned.
 */
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "tests/PDF/Objects/FakeEngine.h"

#include <gtest/gtest.h>

using namespace pdf;
using pdf::preprocessor::PageEntry;
using pdf::test::FakeDocument;
using pdf::test::fakePage;
using pdf::test::FakePageSpec;
using Entries = std::vector<ScanStats::Entry>;

namespace {

// Pages 0 and 2 are equal, and page 3 is half their size. Page 1 has page 3's media box but is
// turned and has a trim box of 280 by 380, so its proportions differ from the others.
std::shared_ptr<FakeDocument> fourPages()
{
    return std::make_shared<FakeDocument>(std::vector<FakePageSpec>{
        fakePage({0, 0, 600, 800}),
        fakePage({0, 0, 300, 400}, eRotation::Rotation90).with(ePageBoxType::TrimBox, {10, 10, 290, 390}),
        fakePage({0, 0, 600, 800}),
        fakePage({0, 0, 300, 400}),
    });
}

// The adapter counts such an entry but returns a null page for it.
PageEntry blankEntry()
{
    return PageEntry{};
}

} // namespace

TEST(PDFDocumentAdapter, UnprocessedListShowsTheSourcePages)
{
    auto source = fourPages();
    PDFDocumentAdapter adapter(source, preprocessor::collectPageEntries(source));
    ASSERT_EQ(adapter.getPageCount(), 4u);
    for (std::uint64_t index = 0; index < 4; ++index) {
        const IPDFPagePtr page = adapter.getPage(index);
        const IPDFPagePtr original = source->getPage(index);
        EXPECT_EQ(page->getIndex(), index);
        EXPECT_EQ(page->getDocument(), source.get());
        EXPECT_EQ(page->getRotation(), original->getRotation());
        for (int box = 0; box < 5; ++box)
            EXPECT_EQ(page->getBox(ePageBoxType(box)), original->getBox(ePageBoxType(box)));
    }
    EXPECT_EQ(adapter.getFilename(), source->getFilename());
    // Both are the same mutex object, so locking the view also locks the source.
    EXPECT_EQ(&adapter.getMutex(), &source->getMutex());
    EXPECT_EQ(adapter.sourceDocument(), source);
}

TEST(PDFDocumentAdapter, EntriesBringTheirOwnRotationAndUnscaledBoxes)
{
    auto source = fourPages();
    std::vector<PageEntry> entries = preprocessor::collectPageEntries(source);
    // A copy, so turning it leaves the entry at position 2 as it was.
    PageEntry duplicate = entries[2];
    duplicate.angle = -90;
    entries.push_back(duplicate);
    // The entry holds boxes already multiplied by its scale. The adapter has to divide them back:
    // 1200 by 1600 at scale 2 is shown as 600 by 800.
    entries[0].scaleX = entries[0].scaleY = 2;
    for (auto& box : entries[0].boxes)
        box = {box.x0 * 2, box.y0 * 2, box.x1 * 2, box.y1 * 2};
    // Angles may lie outside 0 to 270 and are brought into range: 450 becomes 90, and the -90
    // above becomes 270.
    entries[1].angle = 450;

    PDFDocumentAdapter adapter(source, entries);
    EXPECT_EQ(adapter.getPage(0)->getBox(ePageBoxType::MediaBox), (RectTemplate<double>{0, 0, 600, 800}));
    EXPECT_EQ(adapter.getPage(1)->getRotation(), eRotation::Rotation90);
    const IPDFPagePtr copy = adapter.getPage(4);
    // The index is that of the source page, 2, and not the position in the view, 4.
    EXPECT_EQ(copy->getIndex(), 2u);
    EXPECT_EQ(copy->getDocument(), source.get());
    EXPECT_EQ(copy->getRotation(), eRotation::Rotation270);
}

TEST(PDFDocumentAdapter, BlankEntriesCountButHaveNoPage)
{
    auto source = fourPages();
    std::vector<PageEntry> entries = preprocessor::collectPageEntries(source);
    // Source page 1 moves to position 2 but keeps its index 1.
    entries.insert(entries.begin() + 1, blankEntry());
    PDFDocumentAdapter adapter(source, entries);
    EXPECT_EQ(adapter.getPageCount(), 5u);
    EXPECT_FALSE(adapter.getPage(1));
    EXPECT_EQ(adapter.getPage(2)->getIndex(), 1u);
}

TEST(PDFDocumentAdapter, IsImmutableAndKeepsToItsRange)
{
    auto source = fourPages();
    PDFDocumentAdapter adapter(source, preprocessor::collectPageEntries(source));
    // Compares the whole message. An exception that is not a runtime_error is not caught here and
    // fails the test by itself.
    const auto expectFailure = [](const std::function<void()>& call, const char* text) {
        try {
            call();
            ADD_FAILURE() << "no failure: " << text;
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), text);
        }
    };
    expectFailure([&] { adapter.insertPageAtIndex(source->getPage(0), 0); }, "PDFDocumentAdapter is immutable.");
    expectFailure([&] { adapter.removePageAtIndex(0); }, "PDFDocumentAdapter is immutable.");
    expectFailure([&] { adapter.getPage(4); }, "Requested page index is out of bounds");
    EXPECT_EQ(adapter.getPageCount(), 4u);
    EXPECT_EQ(source->getPageCount(), 4u);
}

TEST(PDFDocumentAdapter, ScanStatsDescribeThePagesAsTheImpositionSeesThem)
{
    auto source = fourPages();
    std::vector<PageEntry> entries = preprocessor::collectPageEntries(source);
    entries.insert(entries.begin(), blankEntry());
    // The list now shows blank, 0, 1, 2, 3, 1, so source page 1 stands at positions 2 and 5.
    entries.push_back(entries[2]);
    PDFDocumentAdapter adapter(source, entries);

    try {
        adapter.getScanStats();
        FAIL() << "statistics before the source scan";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "PDFDocumentAdapter can not provide scan stats before PDF has finished scanning.");
    }
    // Scanning through the adapter scans the source.
    adapter.scanNextNPages(-1);
    EXPECT_TRUE(source->isScanComplete());

    // The blank first page hands the reference to the source's page 0; positions count in the adapter.
    const ScanStats& stats = adapter.getScanStats();
    // An entry holds the source index first and the adapter position second. Source page 2 has the
    // reference size and so appears in neither list.
    EXPECT_EQ(stats.sameProportionPages, (Entries{{3, 4}}));
    EXPECT_EQ(stats.otherProportionPages, (Entries{{1, 2}, {1, 5}}));
    // The second call returns the same object, so a reference taken earlier stays good.
    EXPECT_EQ(&adapter.getScanStats(), &stats);
}

TEST(PDFDocumentAdapter, ViewWithoutPagesHasEmptyStats)
{
    auto source = std::make_shared<FakeDocument>(std::vector<FakePageSpec>{});
    PDFDocumentAdapter adapter(source, {});
    // Scanning the source directly is enough; the adapter needs no scan call of its own.
    source->scanNextNPages(-1);
    EXPECT_EQ(adapter.getPageCount(), 0u);
    EXPECT_TRUE(adapter.getScanStats().annotatedPages.empty());
    EXPECT_TRUE(adapter.getScanStats().otherProportionPages.empty());
}
