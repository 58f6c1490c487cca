/*
 * Builds small PDFs in the temp folder, runs them through test::rasterizePages or
 * test::generateRasterizedPDF, and checks the files, pixels or error text that come out. Many of
 * the tests go through rasterize, which empties the "rasters" folder, runs the rasterizer and
 * returns the names it finds there; raster then loads one of those images. The folder is shared
 * state, so an image has to be read before the next rasterize call wipes it. Failures are expected
 * as toolbox::error::exception with an exact message. The last test compares a rasterized PDF with
 * its source, page by page.
 */
#include "tools/PageRasters.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"
#include "toolbox/error/exception.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"
#include "tests/tools/EnginePages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>

using Rect = pdf::RectTemplate<double>;
using test::fixtures::fillName;
using test::fixtures::load;

namespace {

class PageRasters : public pdf::test::MuPDFServices
{ };

// Every page red in its lower-left quarter of a 600 × 400 user space; each
// page gets `entries` (MediaBox 0 0 600 400 unless they say otherwise).
QString writeSource(const char* name, const std::vector<std::string>& entries)
{
    // The content stream is appended after the page tree, so its number relies on pageTree
    // returning two objects more than there are pages. For 4 entries the pages refer to 7 0 R, the
    // seventh object. All pages share this one stream.
    const std::string content = " /Contents " + std::to_string(entries.size() + 3) + " 0 R";
    std::vector<std::string> pages;
    // A plain text search decides on the default box, so an entry that names /MediaBox anywhere
    // keeps its own and does not get a second one.
    for (const std::string& page : entries)
        pages.push_back((page.find("/MediaBox") == std::string::npos ? "/MediaBox [0 0 600 400] " : "") + page +
                        content);
    std::vector<std::string> objects = mupdf::test::pageTree(pages);
    objects.push_back(mupdf::test::streamObject("", "1 0 0 rg 0 0 300 200 re f"));
    return QString::fromStdString(mupdf::test::writeTempFile(name, mupdf::test::buildPdf(objects)));
}

// Pages of 8 × 4 points keep even a 120-page run small: at 72 dpi each image is 8 × 4 pixels. The
// red rectangle covers such a page completely, so these sources suit tests of names and errors,
// not of where colour lands. Zero pages is allowed and gives a document with an empty page tree.
QString writeSource(const char* name, int pages)
{
    return writeSource(name, std::vector<std::string>(std::size_t(pages), "/MediaBox [0 0 8 4]"));
}

// The files of the folder that the run wrote, by name.
QStringList rasterize(const QString& source, int from, int count, int dpi = 72)
{
    QDir folder(QDir::temp().filePath(QStringLiteral("rasters")));
    // Files left by an earlier run would turn up in the listing and spoil the comparison, so the
    // folder is removed and made anew. It has to exist before the call, because the rasterizer
    // does not create the prefix's folder. If the call throws, the folder stays behind for the
    // caller to inspect.
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    test::rasterizePages(pdf::Services::instance(), source, folder.filePath(QStringLiteral("r")), dpi, from, count);
    return folder.entryList(QDir::Files, QDir::Name);
}

// Expected names in the form that the prefix "r" gives: "01" becomes "r-01.png". List them in
// ascending order, since rasterize returns its names sorted and the lists are compared element by
// element.
QStringList numbered(std::initializer_list<const char*> numbers)
{
    QStringList names;
    for (const char* number : numbers)
        names << QStringLiteral("r-%1.png").arg(number);
    return names;
}

// Gives a null image if the file is missing or unreadable, so a size check on the result fails
// instead of crashing.
QImage raster(const QString& name)
{
    return QImage(QDir::temp().filePath(QStringLiteral("rasters/") + name));
}

} // namespace

// Page numbers start at 1, and a start below 1 counts as 1 before the count is applied: from -5
// with count 1 still gives page 1. A count of -1 runs to the last page, a count past the end is
// cut there, and 0 writes nothing without being an error. In the last row, 5 + 2147483647 does not
// fit in an int, so the end of the range must not be computed by a plain int addition.
TEST_F(PageRasters, FirstPageAndCountSelectThePages)
{
    const QString source = writeSource("five.pdf", 5);
    const struct
    {
        int from;
        int count;
        QStringList files;
    } cases[] = {
        {0, -1, numbered({"01", "02", "03", "04", "05"})},
        {1, -1, numbered({"01", "02", "03", "04", "05"})},
        {-5, 1, numbered({"01"})},
        {3, 2, numbered({"03", "04"})},
        {2, 100, numbered({"02", "03", "04", "05"})},
        {4, 0, {}},
        {5, 2147483647, numbered({"05"})},
    };
    for (const auto& run : cases)
        EXPECT_EQ(rasterize(source, run.from, run.count), run.files) << "from " << run.from << ", count " << run.count;
}

// The number is as wide as the last page rendered, at least two digits.
TEST_F(PageRasters, FileNumbersArePaddedToTheLastPage)
{
    EXPECT_EQ(rasterize(writeSource("nine.pdf", 9), 1, -1),
              numbered({"01", "02", "03", "04", "05", "06", "07", "08", "09"}));

    const QString hundredTwenty = writeSource("hundred-twenty.pdf", 120);
    const QStringList all = rasterize(hundredTwenty, 1, -1);
    ASSERT_EQ(all.size(), 120);
    EXPECT_EQ(all.first(), "r-001.png");
    EXPECT_EQ(all[8], "r-009.png");
    EXPECT_EQ(all.last(), "r-120.png");
    // The same 120-page document now gives two digits, because the last page rendered is 9. The
    // width follows the range, not the page count.
    EXPECT_EQ(rasterize(hundredTwenty, 8, 2), numbered({"08", "09"}));

    // The prefix is taken as it is, even with a place marker in it.
    const QString prefix = QDir::temp().filePath(QStringLiteral("rasters/50%2"));
    // This call bypasses rasterize and relies on the folder that the previous run left in place. A
    // prefix pasted into a QString::arg template before the other values are filled in would have
    // its %2 replaced, and the file would get another name.
    test::rasterizePages(pdf::Services::instance(), hundredTwenty, prefix, 72, 120, 1);
    EXPECT_TRUE(QFileInfo::exists(prefix + "-120.png"));
}

// Nothing done is no success: a request that cannot be done is refused in the
// name of the command line's option, before anything is written.
TEST_F(PageRasters, ARequestThatCannotBeDoneIsRefusedByItsOption)
{
    const QString five = writeSource("five.pdf", 5);
    // The number in brackets is the page count. In the last row the size comes from points × dpi /
    // 72, rounded: 8 × 10000000 / 72 is 1111111 and 4 × 10000000 / 72 is 555556.
    const struct
    {
        QString source;
        int from;
        int dpi;
        std::string failure;
    } cases[] = {
        {five, 6, 72, "--from=6 is past the last page (5)"},
        {five, 2147483647, 72, "--from=2147483647 is past the last page (5)"},
        // The width was once taken as log10 of the last page before the empty run was caught.
        {writeSource("empty.pdf", 0), 1, 72, "--from=1 is past the last page (0)"},
        {five, 1, 0, "--dpi=0: the resolution must be above 0"},
        {five, 1, -72, "--dpi=-72: the resolution must be above 0"},
        // 8 × 4 points.
        {five, 1, 10000000, "--dpi=10000000 is too large: page 1 would be 1111111 × 555556 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        try {
            rasterize(c.source, c.from, -1, c.dpi);
            // ADD_FAILURE records the miss and lets the loop go on, where FAIL would leave the
            // test and skip the remaining rows.
            ADD_FAILURE() << "no failure";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(e.what(), c.failure);
            EXPECT_TRUE(e.isFatal());
        }
        // rasterize emptied the folder just before the call, so a file found here could only come
        // from the refused request.
        EXPECT_EQ(QDir(QDir::temp().filePath(QStringLiteral("rasters"))).entryList(QDir::Files), QStringList());
    }
}

TEST_F(PageRasters, PixelsCoverTheShownCropBoxWithoutAlpha)
{
    const QString source = writeSource("sizes.pdf", {"/MediaBox [0 0 595 842]", "/MediaBox [0 0 595 842] /Rotate 90",
                                                     "/MediaBox [0 0 700 900] /CropBox [50 25 645 867]", ""});
    // At 144 dpi a point is two pixels, so 595 × 842 points become 1190 × 1684. Page 2 swaps the
    // sides because of its rotation. Page 3 has a larger media box, but its crop box measures 645
    // - 50 = 595 by 867 - 25 = 842. The assertion on the count stops the test before it loads
    // images that are not there.
    ASSERT_EQ(rasterize(source, 1, -1, 144).size(), 4);
    EXPECT_EQ(raster("r-01.png").size(), QSize(1190, 1684));
    EXPECT_EQ(raster("r-02.png").size(), QSize(1684, 1190));
    EXPECT_EQ(raster("r-03.png").size(), QSize(1190, 1684));
    // The red quarter at the lower left, as the page shows it.
    const QImage quarter = raster("r-04.png");
    EXPECT_FALSE(quarter.hasAlphaChannel());
    // Page 4 uses the default 600 × 400 box and is 1200 × 800 pixels here. Image rows count from
    // the top, so pixel (300, 600) is 150 points from the left and 100 above the bottom, inside
    // the red rectangle. Pixel (900, 200) is at 450 and 300, outside it.
    EXPECT_EQ(fillName(quarter.pixelColor(300, 600)), "red");
    EXPECT_EQ(fillName(quarter.pixelColor(900, 200)), "white");

    ASSERT_EQ(rasterize(source, 1, 1, 72).size(), 1);
    EXPECT_EQ(raster("r-01.png").size(), QSize(595, 842));
}

TEST_F(PageRasters, MissingPrefixFolderFailsTheFirstSaveWithItsReason)
{
    // The test does not create the folder "missing", and the rasterizer must not do so either. The
    // error names the full path of the first page's file and the system's reason.
    const QString prefix = QDir::temp().filePath(QStringLiteral("missing/r"));
    try {
        test::rasterizePages(pdf::Services::instance(), writeSource("one.pdf", 1), prefix, 72, 1, -1);
        FAIL() << "no failure";
    } catch (const toolbox::error::exception& e) {
        EXPECT_EQ(e.what(),
                  "Failed to save output PNG file to '" + prefix.toStdString() + "-01.png': No such file or directory");
        EXPECT_TRUE(e.isFatal());
    }
}

TEST_F(PageRasters, AFullDiskFailsTheSaveWithItsReasonAndKeepsAnEarlierFile)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString source = writeSource("one.pdf", 1);
    const QString prefix = disk.filePath(QStringLiteral("r"));
    test::rasterizePages(pdf::Services::instance(), source, prefix, 72, 1, -1);
    // The first run's image is loaded into memory before the disk is filled, so it can serve as
    // the reference after the failed save. A file cut short by that save would load as null or
    // with other pixels.
    const QImage earlier(prefix + "-01.png");
    ASSERT_FALSE(earlier.isNull());
    disk.fill();
    try {
        test::rasterizePages(pdf::Services::instance(), source, prefix, 72, 1, -1);
        FAIL() << "no failure";
    } catch (const toolbox::error::exception& e) {
        EXPECT_EQ(e.what(),
                  "Failed to save output PNG file to '" + prefix.toStdString() + "-01.png': No space left on device");
    }
    EXPECT_EQ(QImage(prefix + "-01.png"), earlier);
}

TEST_F(PageRasters, RasterizedPdfKeepsPagesBoxesAndRotation)
{
    // Page 1 sets all boxes but the media box, page 2 combines a rotation with a smaller crop box,
    // and page 3 starts at negative coordinates and has no crop box of its own.
    const QString source =
        writeSource("boxes.pdf", {"/CropBox [10 10 590 390] /BleedBox [20 20 580 380] /TrimBox [30 30 570 370] "
                                  "/ArtBox [40 40 560 360]",
                                  "/Rotate 90 /CropBox [0 0 500 400]", "/MediaBox [-50 -50 550 350] /Rotate 270"});
    // Relative paths are taken from the current folder.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    test::generateRasterizedPDF(pdf::Services::instance(), QFileInfo(source).fileName(), QStringLiteral("raster.pdf"),
                                36);

    const QString output = QDir::temp().filePath(QStringLiteral("raster.pdf"));
    const pdf::IPDFDocumentPtr original = load(source);
    const pdf::IPDFDocumentPtr rasterized = load(output);
    ASSERT_EQ(rasterized->getPageCount(), 3u);
    // One image a page, of the shown crop box at 36 dpi.
    const QJsonArray pages =
        test::fixtures::qpdfJson(output, {QStringLiteral("pages")})[QStringLiteral("pages")].toArray();
    // Half a pixel per point at 36 dpi. Page 1 shows 580 × 380 points, giving 290 × 190. Page 2
    // shows 500 × 400 turned to 400 × 500, giving 200 × 250. Page 3 shows 600 × 400 turned to 400
    // × 600, giving 200 × 300. The images hold the page as shown, while the page keeps its
    // rotation entry.
    const QSize imageSizes[] = {{290, 190}, {200, 250}, {200, 300}};
    for (std::uint64_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const pdf::IPDFPagePtr from = original->getPage(index);
        const pdf::IPDFPagePtr to = rasterized->getPage(index);
        for (const auto box : {pdf::ePageBoxType::MediaBox, pdf::ePageBoxType::CropBox, pdf::ePageBoxType::BleedBox,
                               pdf::ePageBoxType::TrimBox, pdf::ePageBoxType::ArtBox})
            EXPECT_EQ(to->getBox(box), from->getBox(box)) << int(box);
        EXPECT_EQ(to->getRotation(), from->getRotation());
        const QJsonArray images = pages[int(index)][QStringLiteral("images")].toArray();
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(QSize(images[0][QStringLiteral("width")].toInt(), images[0][QStringLiteral("height")].toInt()),
                  imageSizes[index]);

        // Shown the same way: each quarter of the shown page has the source's colour.
        const QImage expected = test::fixtures::rendered(from, 0.25);
        const QImage actual = test::fixtures::rendered(to, 0.25);
        ASSERT_EQ(actual.size(), expected.size());
        for (const double x : {0.25, 0.75}) {
            for (const double y : {0.25, 0.75}) {
                // Probes sit in the middle of each quarter, away from the colour edges that differ
                // between a drawn and a sampled page. On page 1 they fall at x 155 and 445, and
                // 105 and 295 above the bottom, so only the lower-left one lies in the red 300 ×
                // 200 rectangle.
                const QPoint probe(int(x * expected.width()), int(y * expected.height()));
                EXPECT_EQ(fillName(actual.pixelColor(probe)), fillName(expected.pixelColor(probe))) << x << ", " << y;
            }
        }
    }
}
