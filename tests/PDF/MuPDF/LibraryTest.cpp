/*
 * Exercises the library object as its users do: loading documents from a path or from bytes,
 * reading and moving pages, saving, and refusing damaged files. Pages are recognised by media box
 * width, as read through the page objects the document hands out. Two table-driven tests write
 * page trees by hand, object by object, to fix which malformed trees are refused, with which
 * message, and which are still read.
 */
#include "PDF/MuPDF/Library.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Page.h"
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFPage.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "toolbox/error/exception.h"

#include <QImage>

#include <gtest/gtest.h>

using mupdf::PageGeometry;
using mupdf::readPageGeometry;
using pdf::ePageBoxType;

namespace {

QByteArray widthsPdf(const std::vector<int>& widths)
{
    std::vector<std::string> pages;
    for (int w : widths)
        pages.push_back("/MediaBox [0 0 " + std::to_string(w) + " 100] /TrimBox [1 1 9 9]");
    return mupdf::test::buildPdf(mupdf::test::pageTree(pages));
}

// Besides collecting widths, this checks that each page reports the index it was asked for, so the
// tests that insert or remove pages also test the renumbering.
std::vector<int> widthsOf(pdf::IPDFDocument& document)
{
    std::vector<int> widths;
    for (std::uint64_t i = 0; i < document.getPageCount(); ++i) {
        auto page = document.getPage(i);
        EXPECT_EQ(page->getIndex(), i);
        widths.push_back(int(page->getBox(ePageBoxType::MediaBox).x1));
    }
    return widths;
}

// Each test gets a new library, initialized before the body and finalized after it. Documents and
// pages held in local variables of a test are released before finalize runs.
class LibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { library.initialize(); }
    void TearDown() override { library.finalize(); }

    mupdf::Library library;
};

} // namespace

TEST_F(LibraryTest, NameAndBitmaps)
{
    EXPECT_EQ(library.getName(), "mupdf");
    // A null image is accepted and comes back as null.
    EXPECT_TRUE(library.createBitmap(QImage())->getImage().isNull());
    QImage image(3, 2, QImage::Format_RGB32);
    EXPECT_EQ(library.createBitmap(image)->getWidth(), 3);
}

TEST_F(LibraryTest, DocumentsFromFileBytesAndNothing)
{
    const QByteArray bytes = widthsPdf({100, 200});
    const std::string path = mupdf::test::writeTempFile("library.pdf", bytes);
    auto fromFile = library.loadDocument(path);
    EXPECT_EQ(fromFile->getFilename(), path);
    EXPECT_EQ(widthsOf(*fromFile), (std::vector<int>{100, 200}));

    auto fromBytes = library.loadDocument(bytes, "named.pdf");
    EXPECT_EQ(fromBytes->getFilename(), "named.pdf");
    // The trim box is the same on each page, apart from the media box, so reading the wrong kind
    // of box would show.
    EXPECT_EQ(fromBytes->getPage(1)->getBox(ePageBoxType::TrimBox), (pdf::RectTemplate<double>(1, 1, 9, 9)));
    EXPECT_EQ(fromBytes->getPage(1)->getRotation(), pdf::eRotation::Rotation0);
    // A page without images weighs exactly 0, and one without /Annots reports no annotations.
    EXPECT_DOUBLE_EQ(fromBytes->getPage(0)->getRastersWeight(), 0);
    EXPECT_FALSE(fromBytes->getPage(0)->hasAnnotations());

    auto empty = library.createDocument();
    EXPECT_EQ(empty->getPageCount(), 0u);
    EXPECT_EQ(empty->getFilename(), "");
    // An empty document has no page 0, and asking for it throws instead of returning null.
    EXPECT_THROW(empty->getPage(0), std::runtime_error);
}

TEST_F(LibraryTest, AMalformedPageFailsTheLoad)
{
    // Only the second page is wrong: a rotation has to be a multiple of 90. No page is asked for
    // below, so the error must come from loading itself.
    const QByteArray bytes =
        mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 10 10]", "/Rotate 30 /MediaBox [0 0 10 10]"}));
    try {
        library.loadDocument(bytes, "bad.pdf");
        FAIL();
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Page rotation angle has incorrect value, 30");
    }
}

TEST_F(LibraryTest, InsertedAndRemovedPagesAreRenumbered)
{
    auto target = library.loadDocument(widthsPdf({100, 200, 300}), "target.pdf");
    auto source = library.loadDocument(widthsPdf({410, 420, 430}), "source.pdf");
    // The page 200 wide, at index 1 for now. It is kept while pages are inserted before it.
    auto held = target->getPage(1);
    target->insertPageAtIndex(source->getPage(2), 0);
    EXPECT_EQ(widthsOf(*target), (std::vector<int>{430, 100, 200, 300}));
    // A page held across the insertion is still the page it was, one further on.
    EXPECT_EQ(held->getIndex(), 2u);
    // The document must return the very same object, not a new one for the same page.
    EXPECT_EQ(target->getPage(2), held);
    // The held object's own dictionary is read as well, to show that it still leads to the page
    // 200 wide and that more than its number is right.
    const PageGeometry read = readPageGeometry(std::static_pointer_cast<const mupdf::Page>(held)->dictionary(), 2);
    EXPECT_EQ(read.boxes[0].x1, 200);
    target->removePageAtIndex(1);
    EXPECT_EQ(widthsOf(*target), (std::vector<int>{430, 200, 300}));

    // The page 300 wide, at index 2. Removing the page before it must bring it down to 1 while it
    // is held.
    auto former = target->getPage(2);
    target->removePageAtIndex(1);
    EXPECT_EQ(former->getIndex(), 1u);
    EXPECT_EQ(widthsOf(*target), (std::vector<int>{430, 300}));

    // Two pages are left, so position 3 is past the end and index 2 names no page. As in the
    // functions below this layer, the two calls throw different types.
    EXPECT_THROW(target->insertPageAtIndex(source->getPage(0), 3), toolbox::error::exception);
    EXPECT_THROW(target->removePageAtIndex(2), std::out_of_range);
}

TEST_F(LibraryTest, SavedDocumentsReload)
{
    auto document = std::make_shared<mupdf::Document>(widthsPdf({100, 200}), "in.pdf");
    document->removePageAtIndex(0);
    // The path already holds other content, so a successful reload shows that the save replaced
    // it.
    const std::string path = mupdf::test::writeTempFile("saved-library.pdf", "old");
    document->saveToFile(path);
    auto reloaded = library.loadDocument(path);
    EXPECT_EQ(widthsOf(*reloaded), std::vector<int>{200});
}

// A file whose pages cannot be found, or whose page count cannot be right, is
// refused, not opened empty or with pages that are not there; a tree that
// really holds no page opens.
TEST_F(LibraryTest, DamagedPageTreesAreRefused)
{
    const std::string prefix = "Loading file 'tree.pdf' failed, pdf_open_document_with_stream() returned error #2 — "
                               "the file is not a PDF or is damaged";
    // Objects are numbered from 1 in the order listed, and parent is such a number. In most cases
    // below object 2 is the root of the tree.
    const auto page = [](int parent) {
        return "<< /Type /Page /Parent " + std::to_string(parent) + " 0 R /MediaBox [0 0 9 9] >>";
    };
    // Each case gives the objects of a file and the end of the expected message. In the looping
    // case, object 3 lists its own parent, object 2, among its kids. The wrong counts are too
    // large or negative, and the message names both the stated count and the pages really found.
    const struct
    {
        const char* name;
        std::vector<std::string> objects;
        // Left empty when the file has to open.
        std::string failure;
    } cases[] = {
        {"no tree", {"<< /Type /Catalog >>", page(1)}, ": its page tree is damaged."},
        {"tree is no dictionary", {"<< /Type /Catalog /Pages 9 0 R >>", page(1)}, ": its page tree is damaged."},
        {"tree without kids",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Count 1 >>"},
         ": its page tree is damaged."},
        {"node under itself",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
          "<< /Type /Pages /Kids [4 0 R 2 0 R] /Count 1 /Parent 2 0 R >>", page(3)},
         ": its page tree loops."},
        // A place for every page counted would not fit in memory, or could not be made at all.
        {"count beyond memory",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 2147483647 >>", page(2)},
         ": its page tree counts 2147483647 pages but holds 1."},
        {"count below zero",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count -5 >>", page(2)},
         ": its page tree counts -5 pages but holds 1."},
        {"count past the pages",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 3 >>", page(2), page(2)},
         ": its page tree counts 3 pages but holds 2."},
        {"no pages", {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const auto document = library.loadDocument(mupdf::test::buildPdf(c.objects), "tree.pdf");
            // Reached only when the load succeeded, so a case that should have been refused fails
            // here.
            EXPECT_EQ(c.failure, "");
            EXPECT_EQ(document->getPageCount(), 0u);
        } catch (const toolbox::error::exception& refused) {
            // The whole text is compared, so a refusal for another reason does not pass.
            EXPECT_EQ(refused.what(), prefix + c.failure);
        }
    }
}

// Pages are found in trees of every shape; where the counts are wrong MuPDF's
// own reading decides, as it does when rendering.
TEST_F(LibraryTest, PagesAreFoundInTreesOfEveryShape)
{
    // Width identifies the page, and parent is the object number of the node that lists it.
    const auto page = [](int width, int parent) {
        return "<< /Type /Page /Parent " + std::to_string(parent) + " 0 R /MediaBox [0 0 " + std::to_string(width) +
               " 9] >>";
    };
    const struct
    {
        const char* name;
        std::vector<std::string> objects;
        // The expected pages in reading order. In the nested case, object 3 gives 10 and 20, the
        // empty node 4 adds nothing, and object 7 gives 30. Where the root counts 1 but lists two
        // pages, only the first is expected.
        std::vector<int> widths;
    } cases[] = {
        {"nested",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R 7 0 R] /Count 3 >>",
          "<< /Type /Pages /Kids [5 0 R 6 0 R] /Count 2 /Parent 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>",
          page(10, 3), page(20, 3), page(30, 2)},
         {10, 20, 30}},
        {"nodes without type",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Kids [3 0 R 5 0 R] /Count 2 >>", "<< /Kids [4 0 R] /Count 1 >>",
          "<< /Parent 3 0 R /MediaBox [0 0 10 9] >>", page(20, 2)},
         {10, 20}},
        {"a count short",
         {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 1 >>", page(10, 2),
          page(20, 2)},
         {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = library.loadDocument(mupdf::test::buildPdf(c.objects), "tree.pdf");
        // Reading the widths fetches each page by index, so this covers finding the pages as well
        // as counting them.
        EXPECT_EQ(widthsOf(*document), c.widths);
    }
}
