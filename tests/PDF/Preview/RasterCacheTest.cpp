/*
 * Checks the cache that replaces slowly drawn pages with raster copies. A page passes through
 * steps the tests call themselves: addSuspects() names it, investigateSingleHeavyPage() times it
 * and copies it if it is slow, testNextCachedPagePerformance() times the copy and drops it if it
 * saves too little, and dropClosedDocuments() forgets the pages of a closed source. lookup() and
 * substitute() hand out the copies. A timed render takes exactly clock.step, so that value has to
 * be set before the step that measures.
 */
#include "PDF/Preview/RasterCache.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/PageEntry.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "basics/SystemInfo.h"
#include "toolbox/error/event.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/PDF/Preview/ClockedJob.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace {

using namespace pdf;
using std::chrono::milliseconds;

constexpr ePageBoxType allBoxes[] = {ePageBoxType::MediaBox, ePageBoxType::CropBox, ePageBoxType::BleedBox,
                                     ePageBoxType::TrimBox, ePageBoxType::ArtBox};

// 200 x 100 pages turned a quarter, each box of its own, a red and a blue block inside the crop box.
const char* const turnedPage = "/MediaBox [0 0 200 100] /CropBox [10 5 190 95] /BleedBox [12 7 188 93] "
                               "/TrimBox [15 10 185 90] /ArtBox [20 15 180 85] /Rotate 90";
// Each rectangle is given as x, y, width and height: red covers x 20 to 80 and y 20 to 60, blue x
// 120 to 170 and y 50 to 80.
const char* const blocks = "1 0 0 rg 20 20 60 40 re f 0 0 1 rg 120 50 50 30 re f";

// Every render the raster cache times takes the clock's step.
class RasterCacheTest : public test::ClockedJob
{
protected:
    static RasterCache& cache() { return *Services::rasterCache(); }

    // Opens as the source a PDF of pages with these dictionary entries, each
    // drawing the blocks, and returns the document the imposition sees.
    static IPDFDocumentPtr openSource(const std::vector<std::string>& pageEntries)
    {
        // All pages share one content stream, the object that follows the page tree. The catalog
        // and the page list come first, then the pages, so with two pages the stream is object 5.
        // It must therefore be appended directly after the tree's objects.
        const std::string contents = " /Contents " + std::to_string(3 + pageEntries.size()) + " 0 R";
        std::vector<std::string> entries;
        for (const std::string& entry : pageEntries)
            entries.push_back(entry + contents);
        std::vector<std::string> objects = mupdf::test::pageTree(entries);
        objects.push_back(mupdf::test::streamObject("", blocks));
        const std::string path = mupdf::test::writeTempFile("heavy.pdf", mupdf::test::buildPdf(objects));
        Services::sourceManager()->openSource(QString::fromStdString(path));
        return Services::sourceManager()->document();
    }

    static IPDFDocumentPtr openSource(int turnedPages)
    {
        return openSource(std::vector<std::string>(std::size_t(turnedPages), turnedPage));
    }

    // Investigates the pages, each render taking that long.
    void investigate(IPDFDocument& document, const std::set<int>& pages, milliseconds time)
    {
        // Each call handles one suspect, hence one call per page. The clock's step stays set
        // afterwards, so later timed renders take as long until a test changes it.
        cache().addSuspects(document, pages);
        clock.step = time;
        for (std::size_t page = 0; page < pages.size(); ++page)
            ASSERT_TRUE(cache().investigateSingleHeavyPage());
    }
};

std::uint64_t rasterPageCount(const IPDFPagePtr& rasterPage)
{
    // The raster copies are pages of a common document, so its page count tells how many copies
    // exist.
    return rasterPage->getDocument()->getPageCount();
}

TEST_F(RasterCacheTest, APageSlowerThan74MsGetsARasterCopyAndAFasterOneIsNeverLookedAtAgain)
{
    const IPDFDocumentPtr document = openSource(2);
    investigate(*document, {0}, milliseconds(74));
    investigate(*document, {1}, milliseconds(75));

    EXPECT_EQ(cache().lookup(document.get(), 0), nullptr);
    const IPDFPagePtr raster = cache().lookup(document.get(), 1);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(rasterPageCount(raster), 1u);

    // Both pages have been judged, one as quick and one as slow, and naming them again queues
    // neither.
    cache().addSuspects(*document, {0, 1});
    EXPECT_FALSE(cache().investigateSingleHeavyPage());
}

TEST_F(RasterCacheTest, ARasterCopyStaysOnlyWhileItSavesAFifthOfTheTime)
{
    const IPDFDocumentPtr document = openSource(2);
    investigate(*document, {0, 1}, milliseconds(100));
    const IPDFPagePtr kept = cache().lookup(document.get(), 0);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(rasterPageCount(kept), 2u);

    // The pages took 100 ms, so a copy may take 80 ms at most. The copies are tested in turn, each
    // once: page 0 at 80 ms stays, page 1 at 81 ms is dropped, and the third call finds nothing to
    // test.
    clock.step = milliseconds(80);
    EXPECT_TRUE(cache().testNextCachedPagePerformance());
    clock.step = milliseconds(81);
    EXPECT_TRUE(cache().testNextCachedPagePerformance());
    EXPECT_FALSE(cache().testNextCachedPagePerformance());

    EXPECT_EQ(cache().lookup(document.get(), 0), kept);
    EXPECT_EQ(cache().lookup(document.get(), 1), nullptr);
    EXPECT_EQ(rasterPageCount(kept), 1u);
    EXPECT_EQ(kept->getIndex(), 0u);
    // A dropped copy keeps the page from being investigated again.
    cache().addSuspects(*document, {1});
    EXPECT_FALSE(cache().investigateSingleHeavyPage());
}

// Share of pixels in which the two images differ clearly.
double differingShare(const QImage& a, const QImage& b)
{
    // A channel has to differ by more than 40 before the pixel counts, which tolerates the softer
    // edges of a raster copy. The loops use the size of the first image, so the second must be at
    // least as large and the first must not be empty.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor first = a.pixelColor(x, y);
            const QColor second = b.pixelColor(x, y);
            if (std::abs(first.red() - second.red()) > 40 || std::abs(first.green() - second.green()) > 40 ||
                std::abs(first.blue() - second.blue()) > 40)
                ++differing;
        }
    return double(differing) / (a.width() * a.height());
}

TEST_F(RasterCacheTest, TheRasterCopyLooksLikeThePageAndHasItsBoxesAndRotation)
{
    const IPDFDocumentPtr document = openSource(1);
    investigate(*document, {0}, milliseconds(100));
    const IPDFPagePtr source = RasterCache::unwrap(document->getPage(0));
    const IPDFPagePtr raster = cache().lookup(document.get(), 0);
    ASSERT_NE(raster, nullptr);

    EXPECT_EQ(raster->getRotation(), eRotation::Rotation90);
    for (const ePageBoxType box : allBoxes)
        EXPECT_EQ(raster->getBox(box), source->getBox(box)) << int(box);

    // The crop box is 180 x 90, shown upright.
    const QImage expected = Services::renderPage(source, {180, 360}, ePageBoxType::CropBox)->getImage();
    const QImage drawn = Services::renderPage(raster, {180, 360}, ePageBoxType::CropBox)->getImage();
    ASSERT_EQ(drawn.size(), expected.size());
    // The quarter turn puts the page's left edge on top and its bottom edge on the left, at two
    // pixels per point. Pixel (50, 90) is therefore x = 10 + 90 / 2 = 55 and y = 5 + 50 / 2 = 30,
    // inside the red block. Without this check two blank images would pass as alike.
    EXPECT_EQ(expected.pixelColor(50, 90), QColor(Qt::red)) << "the block the comparison relies on";
    EXPECT_LT(differingShare(expected, drawn), 0.02);
}

// The screen's dpi values already contain the pixel ratio: 110 * 2 = 220 is cut to 150, while 96 *
// 1.5 = 144 stays.
TEST(RasterResolution, IsTheScreensDevicePixelsPerInchAtMost150)
{
    struct Case
    {
        double physicalDpi;
        double pixelRatio;
        double resolution;
    };
    for (const Case& c : {Case{110, 2, 150}, Case{72, 1, 72}, Case{96, 1.5, 144}}) {
        sSystemInfo system;
        system.screenDpiX = c.physicalDpi * c.pixelRatio;
        // The other direction gets half the value, so the result shows which of the two is used;
        // the swap then repeats the check the other way round.
        system.screenDpiY = c.physicalDpi * c.pixelRatio / 2;
        EXPECT_EQ(rasterResolution(system), c.resolution) << c.physicalDpi << " at " << c.pixelRatio;
        std::swap(system.screenDpiX, system.screenDpiY);
        EXPECT_EQ(rasterResolution(system), c.resolution) << "the vertical dpi the larger";
    }
}

TEST_F(RasterCacheTest, AnAdaptedPageIsReplacedInPlaceAndAPlainPageByItsCopy)
{
    const IPDFDocumentPtr document = openSource(2);
    investigate(*document, {1}, milliseconds(100));
    const IPDFPagePtr raster = cache().lookup(document.get(), 1);
    ASSERT_NE(raster, nullptr);

    // The preprocessed page: the source page with boxes and a rotation of its own.
    const std::array<RectTemplate<double>, 5> boxes{
        {{0, 0, 300, 300}, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {0, 1, 2, 3}}};
    const IPDFPagePtr adapted = std::make_shared<PDFPageAdapter>(RasterCache::unwrap(document->getPage(1)), 270, boxes);
    // Going through the hook instead of the cache itself also shows that the hook leads to this
    // cache.
    const IPDFPagePtr substitute = ServiceHooks::instance().previewPageSubstitute(adapted);
    ASSERT_NE(dynamic_cast<const PDFPageAdapter*>(substitute.get()), nullptr);
    // Only the page inside the adapter is exchanged. The adapter's own rotation and boxes must
    // survive, or a preprocessed page would change its place on the sheet once its copy is used.
    EXPECT_EQ(RasterCache::unwrap(substitute), raster);
    EXPECT_EQ(substitute->getRotation(), eRotation::Rotation270);
    for (const ePageBoxType box : allBoxes)
        EXPECT_EQ(substitute->getBox(box), adapted->getBox(box)) << int(box);

    // Without an adapter there is nothing to preserve, so the copy itself is returned. A page
    // without a copy, and null, come back as they are.
    const IPDFPagePtr plain = RasterCache::unwrap(document->getPage(1));
    EXPECT_EQ(cache().substitute(plain), raster);
    const IPDFPagePtr light = document->getPage(0);
    EXPECT_EQ(cache().substitute(light), light);
    EXPECT_EQ(cache().substitute(nullptr), nullptr);
}

TEST_F(RasterCacheTest, TwoAdaptersOfOnePageShareOneKeyAndOneCopy)
{
    const IPDFDocumentPtr opened = openSource(1);
    const IPDFDocumentPtr underlying = Services::sourceManager()->sourceDocument();
    std::vector<preprocessor::PageEntry> entries = preprocessor::collectPageEntries(underlying);
    // The second entry shows the same source page turned by 180 degrees, so the adapter has two
    // pages that lead to one.
    entries.push_back(entries.front());
    entries.back().angle = 180;
    PDFDocumentAdapter duplicated(underlying, entries);

    // A key names the underlying file and the page in it, not the position in the adapter. That is
    // why two suspects become one investigation and why the copy is also found through the
    // document opened first.
    EXPECT_EQ(RasterCache::keyOf(duplicated, 0).index, 0);
    EXPECT_EQ(RasterCache::keyOf(duplicated, 1).fileName, underlying->getFilename());
    cache().addSuspects(duplicated, {0, 1});
    clock.step = milliseconds(100);
    EXPECT_TRUE(cache().investigateSingleHeavyPage());
    EXPECT_FALSE(cache().investigateSingleHeavyPage()) << "one key for both pages";
    EXPECT_EQ(cache().lookup(&duplicated, 1), cache().lookup(&duplicated, 0));
    EXPECT_EQ(rasterPageCount(cache().lookup(&duplicated, 0)), 1u);
    EXPECT_EQ(RasterCache::unwrap(cache().substitute(duplicated.getPage(1))), cache().lookup(opened.get(), 0));
    EXPECT_EQ(cache().substitute(duplicated.getPage(1))->getRotation(), eRotation::Rotation180);
}

TEST_F(RasterCacheTest, ClosingTheSourceForgetsItsPagesAtTheNextIdleStep)
{
    const IPDFDocumentPtr document = openSource(3);
    investigate(*document, {0}, milliseconds(100));
    // Leaves something of each kind to forget: a copy that awaits its re-test and two pages not
    // yet investigated.
    cache().addSuspects(*document, {1, 2});
    const IPDFPagePtr raster = cache().lookup(document.get(), 0);
    ASSERT_NE(raster, nullptr);
    EXPECT_FALSE(cache().dropClosedDocuments()) << "the source is open";

    Services::sourceManager()->openSource(QString());
    EXPECT_EQ(rasterPageCount(raster), 1u) << "kept until the next idle step";
    // Returns true because there was something to forget; the same call at the end finds nothing
    // more and returns false.
    EXPECT_TRUE(cache().dropClosedDocuments());
    EXPECT_EQ(rasterPageCount(raster), 0u);
    EXPECT_FALSE(cache().investigateSingleHeavyPage()) << "no suspect left";
    // The copy was still waiting for its re-test; the forgotten key is not timed.
    EXPECT_FALSE(cache().testNextCachedPagePerformance());
    EXPECT_FALSE(cache().dropClosedDocuments());
}

TEST_F(RasterCacheTest, AFailingStepIsReportedOnceAsAWarningAndCountsAsDone)
{
    // So thin that its raster copy, its long side bounded, is less than a pixel high.
    const IPDFDocumentPtr document = openSource(std::vector<std::string>{"/MediaBox [0 0 5000000 1]"});
    cache().addSuspects(*document, {0});

    toolbox::error::event_context reports;
    EXPECT_TRUE(cache().investigateSingleHeavyPage());
    // The failed page has left the queue. The first call returned true because a step was taken,
    // although it produced no copy, so a caller that loops until false does not get stuck on the
    // page.
    EXPECT_FALSE(cache().investigateSingleHeavyPage());
    ASSERT_EQ(reports.events().size(), 1u);
    const toolbox::error::event& warning = reports.events()[0];
    EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
    EXPECT_EQ(warning.message(), warning.description());
    EXPECT_EQ(warning.message(), "Failed to create fz_pixmap.");
    EXPECT_EQ(warning.where().function, "bool pdf::RasterCache::investigateSingleHeavyPage()");
    EXPECT_EQ(warning.where().thread, std::this_thread::get_id());

    // Without an entry, a later slow sheet names the page again.
    cache().addSuspects(*document, {0});
    EXPECT_TRUE(cache().investigateSingleHeavyPage());
}

} // namespace
