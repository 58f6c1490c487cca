/*
 * Follows the table of page slots in a document base, using a fake engine that counts the pages it
 * makes. A page is made when first asked for and then kept, renumbered when pages before it come
 * or go, and released when the table shrinks below it. The tests hold page pointers across these
 * changes to see that the same objects are updated. The last test covers a bitmap that keeps its
 * own image.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include "PDF/Objects/PDFBitmapQt.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace pdf;
using pdf::test::FakeDocument;
using pdf::test::fakePage;

namespace {

const RectTemplate<double> kA4{0, 0, 595.28, 841.89};

std::vector<pdf::test::FakePageSpec> pages(int count)
{
    return std::vector<pdf::test::FakePageSpec>(std::size_t(count), fakePage(kA4));
}

} // namespace

TEST(PDFDocumentBase, PagesAreMadeOnFirstUseAndKept)
{
    FakeDocument document(pages(3));
    EXPECT_EQ(document.getPageCount(), 3u);
    EXPECT_EQ(document.pagesMade(), 0);

    const IPDFPagePtr second = document.getPage(1);
    EXPECT_EQ(document.pagesMade(), 1);
    EXPECT_EQ(second->getIndex(), 1u);
    EXPECT_EQ(second->getDocument(), &document);
    EXPECT_EQ(std::as_const(*second).getDocument(), &document);
    EXPECT_EQ(document.getPage(1), second);
    EXPECT_EQ(document.pagesMade(), 1);
}

TEST(PDFDocumentBase, IndexBeyondThePagesThrowsAndMakesNoSlot)
{
    FakeDocument document(pages(2));
    try {
        document.getPage(2);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Requested page index is out of bounds");
    }
    // The refused request must leave no trace: no third slot and no page made.
    EXPECT_EQ(document.getPageCount(), 2u);
    EXPECT_EQ(document.pagesMade(), 0);
}

TEST(PDFDocumentBase, EmptyDocumentIsScannedFromTheStart)
{
    FakeDocument document({});
    // With nothing to scan, the document is complete before any scan call.
    EXPECT_TRUE(document.isScanComplete());
    EXPECT_TRUE(document.scanNextNPages(5));
    EXPECT_THROW(document.getPage(0), std::runtime_error);
}

TEST(PDFDocumentBase, IdsAreNumberedInTheOrderTheyAreAskedFor)
{
    FakeDocument createdFirst(pages(1));
    FakeDocument createdSecond(pages(1));
    // The id is given on the first request and not on construction, so the document created second
    // gets number 1. Asking again returns the same id.
    EXPECT_EQ(createdSecond.getId(), "document_1");
    EXPECT_EQ(createdFirst.getId(), "document_2");
    EXPECT_EQ(createdSecond.getId(), "document_1");
}

TEST(PDFDocumentBase, RemovingAPageRenumbersTheLaterPages)
{
    FakeDocument document(pages(3));
    const IPDFPagePtr first = document.getPage(0);
    // Page 1 is never asked for, so the slot removed below is still empty. The held last page must
    // go from index 2 to 1 all the same.
    const IPDFPagePtr last = document.getPage(2);
    document.removePageAtIndex(1);
    EXPECT_EQ(document.getPageCount(), 2u);
    EXPECT_EQ(first->getIndex(), 0u);
    EXPECT_EQ(last->getIndex(), 1u);
    EXPECT_EQ(document.getPage(1), last);
}

TEST(PDFDocumentBase, InsertingAPageRenumbersTheLaterPages)
{
    FakeDocument document(pages(2));
    const IPDFPagePtr first = document.getPage(0);
    const IPDFPagePtr second = document.getPage(1);
    FakeDocument source({fakePage({0, 0, 100, 200})});
    // The new page takes slot 1 and pushes the old one to 2. Its width of 100 tells it apart from
    // the A4 pages.
    document.insertPageAtIndex(source.getPage(0), 1);

    EXPECT_EQ(document.getPageCount(), 3u);
    EXPECT_EQ(first->getIndex(), 0u);
    EXPECT_EQ(second->getIndex(), 2u);
    EXPECT_EQ(document.getPage(2), second);
    EXPECT_EQ(document.getPage(1)->getIndex(), 1u);
    EXPECT_EQ(document.getPage(1)->getBox(ePageBoxType::MediaBox).width(), 100);
}

TEST(PDFDocumentBase, ShrinkingTheSlotTableReleasesThePagesBeyond)
{
    FakeDocument document(pages(3));
    // A weak pointer, because a shared one would keep the page alive and hide whether the document
    // let go of it.
    std::weak_ptr<IPDFPage> third = document.getPage(2);
    document.resetPagePlaceholders(2);
    EXPECT_TRUE(third.expired());
    // Growing again brings back empty slots, which count as pages.
    document.resetPagePlaceholders(4);
    EXPECT_EQ(document.getPageCount(), 4u);
}

TEST(PDFDocumentBase, PagesReportUnmeasuredRasters)
{
    FakeDocument document(pages(1));
    // -1 stands for a weight not measured, as distinct from a weight of 0.
    EXPECT_EQ(document.getPage(0)->getRastersWeight(), -1.0);
}

TEST(PDFBitmapQt, HoldsACopyOfTheImage)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const PDFBitmapQt bitmap(image);
    // Repainting the original must not reach the bitmap, which still has to show red.
    image.fill(Qt::blue);
    EXPECT_EQ(bitmap.getWidth(), 4);
    EXPECT_EQ(bitmap.getHeight(), 3);
    EXPECT_EQ(bitmap.getImage().pixelColor(0, 0), QColor(Qt::red));
}
