/*
 * Checks documents and pages as a plug-in handles them: opening, reference counts, creating,
 * inserting and deleting pages, permissions, metadata and writing to disk. Fixture pages differ in
 * width, so one list of widths shows at once which pages a document has and in what order. Page
 * numbers start at 0, and insertions name the page they go after. Acquired pages, path names and
 * texts are given back by whoever asked for them, and the helpers copy what they need into C++
 * values first.
 */
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tools/acrohost/document/DocumentWrite.h"

#include <QDir>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrohost::test::HostSession;
using acrohost::test::openPdf;
using acrohost::test::raiseMessage;

namespace {

// Pages whose media box width tells them apart: 100, 200, ... points.
QByteArray numberedPages(int count)
{
    // The catalog and the page tree are objects 1 and 2 and the pages follow, so the font pushed
    // last is object count + 3. For two pages these are 3 and 4, with the font at 5. All pages
    // refer to that one font, which the insertion test relies on.
    std::vector<std::string> pages;
    for (int i = 1; i <= count; ++i)
        pages.push_back("/MediaBox [0 0 " + std::to_string(100 * i) + " 50] /Resources << /Font << /F1 " +
                        std::to_string(count + 3) + " 0 R >> >>");
    auto objects = mupdf::test::pageTree(pages);
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

int widthOf(PDDoc document, PDPageNumber index)
{
    const PDPage page = PDDocAcquirePage(document, index);
    ASFixedRect box;
    PDPageGetBox(page, ASAtomFromString("MediaBox"), &box);
    // The box was copied into a local rectangle, so the page can go back before the width is
    // worked out.
    PDPageRelease(page);
    return int(ASFixedToFloat(box.right - box.left));
}

std::vector<int> widths(PDDoc document)
{
    std::vector<int> result;
    // Goes by the document's own page count, so a count that does not match the tree shows up as a
    // missing width or a raise.
    for (PDPageNumber i = 0; i < PDDocGetNumPages(document); ++i)
        result.push_back(widthOf(document, i));
    return result;
}

std::string filePath(PDDoc document)
{
    const ASFile file = PDDocGetFile(document);
    const ASFileSys fileSys = ASFileGetFileSys(file);
    const ASPathName path = ASFileAcquirePathName(file);
    const ASText text = ASTextNew();
    // The path is written into text, so path can be released right after. The text in turn is
    // destroyed once its characters are in result.
    ASFileSysDIPathFromPathEx(fileSys, path, nullptr, text);
    ASFileSysReleasePath(fileSys, path);
    std::string result = acrobat::text::stringFromText(text, kUTF8);
    ASTextDestroy(text);
    return result;
}

std::string info(PDDoc document, const char* key)
{
    const ASText name = ASTextFromUnicode(key, kUTF8);
    const ASText value = ASTextNew();
    // An entry that is missing leaves an empty string, which callers can't tell from an entry with
    // an empty value.
    PDDocGetInfoASText(document, name, value);
    std::string result = acrobat::text::stringFromText(value, kUTF8);
    ASTextDestroy(name);
    ASTextDestroy(value);
    return result;
}

} // namespace

TEST(HostDocument, NewDocumentsAreEmptyAndStandForATemporaryFile)
{
    HostSession session;
    const PDDoc document = PDDocCreate();
    EXPECT_EQ(PDDocGetNumPages(document), 0);
    const std::string path = filePath(document);
    EXPECT_THAT(path, testing::EndsWith(".tmp"));
    // rfind with position 0 looks at the start alone, so this tests that the path begins with the
    // temporary folder.
    EXPECT_EQ(path.rfind(QDir::tempPath().toStdString(), 0), 0u);
    // The first document is still open, so the two must not share a file name.
    EXPECT_NE(filePath(PDDocCreate()), path);
}

TEST(HostDocument, OpenedDocumentsKnowTheirFile)
{
    HostSession session;
    const PDDoc document = openPdf(numberedPages(2), "two pages.pdf");
    EXPECT_EQ(filePath(document), QDir::temp().filePath("two pages.pdf").toStdString());
    EXPECT_EQ(widths(document), (std::vector<int>{100, 200}));

    const ASPathName missing =
        ASFileSysCreatePathName(ASGetDefaultFileSys(), ASAtomFromString("POSIXPath"), "/nonexistent/file.pdf", nullptr);
    // The path name for a missing file can be made; the raise comes from opening it, with the path
    // in its text.
    EXPECT_THAT(raiseMessage([&] { PDDocOpen(missing, ASGetDefaultFileSys(), nullptr, false); }),
                testing::EndsWith("error text = Can't open file /nonexistent/file.pdf"));
    EXPECT_THAT(raiseMessage([] { openPdf("not a PDF at all"); }),
                testing::StartsWith("Error occurred, system = ErrSysPDModel, severity = ErrAlways"));
}

TEST(HostDocument, DocumentsCloseWithTheirLastReference)
{
    HostSession session;
    const PDDoc document = openPdf(numberedPages(1));
    // A second reference next to the one from opening. The close gives back one and the release
    // below the other; after that just the page holds the document.
    PDDocAcquire(document);
    PDDocClose(document);
    EXPECT_EQ(PDDocGetNumPages(document), 1) << "still held";
    const PDPage page = PDDocAcquirePage(document, 0);
    PDDocRelease(document);
    EXPECT_EQ(PDPageGetDoc(page), document) << "an acquired page keeps its document open";
    EXPECT_EQ(PDDocGetNumPages(document), 1);
    // The last hold is gone with the page, so the document closes here, and both its handle and
    // the page's are refused from now on.
    PDPageRelease(page);
    EXPECT_THAT(raiseMessage([&] { PDDocGetNumPages(document); }), testing::EndsWith("Unknown document."));
    EXPECT_NE(raiseMessage([&] { PDPageRelease(page); }), "no raise");
}

TEST(HostDocument, PagesAreCreatedAfterANumber)
{
    HostSession session;
    const PDDoc document = PDDocCreate();
    const auto create = [&](PDPageNumber after, int width) {
        // The order is left, top, right, bottom, which puts the 50 points of height second and the
        // width third.
        const ASFixedRect media{0, FloatToASFixed(50), FloatToASFixed(width), 0};
        // The new page comes back acquired and is released at once, as the page tree keeps it.
        PDPageRelease(PDDocCreatePage(document, after, media));
    };
    // Step by step the widths become [200], [100 200], [100 200 300] and [100 150 200 300].
    create(PDBeforeFirstPage, 200);
    create(PDBeforeFirstPage, 100);
    create(1, 300);
    create(0, 150);
    EXPECT_EQ(widths(document), (std::vector<int>{100, 150, 200, 300}));
    // The last page has number 3, so there is no page 4 to go after. Likewise -2 is neither a page
    // nor PDBeforeFirstPage.
    EXPECT_NE(raiseMessage([&] { create(4, 10); }), "no raise");
    EXPECT_NE(raiseMessage([&] { create(-2, 10); }), "no raise");

    const PDPage page = PDDocAcquirePage(document, 3);
    // A page handle follows its page, not its number: after page 0 is deleted the same handle
    // reports 2.
    EXPECT_EQ(PDPageGetNumber(page), 3);
    PDDocDeletePages(document, 0, 0, nullptr, nullptr);
    EXPECT_EQ(PDPageGetNumber(page), 2);
    PDDocDeletePages(document, 2, 2, nullptr, nullptr);
    EXPECT_NE(raiseMessage([&] { PDPageGetNumber(page); }), "no raise") << "the page is gone from its document";
    // A handle to a deleted page still has to be released, and that must not raise.
    PDPageRelease(page);
    // Two pages are left, numbers 0 and 1, so 2 is the first number past the end.
    EXPECT_NE(raiseMessage([&] { PDDocAcquirePage(document, 2); }), "no raise");
    EXPECT_NE(raiseMessage([&] { PDDocAcquirePage(document, -1); }), "no raise");
}

// A page appended goes after the last page, in that page's parent, and every
// count above it grows: straight into a flat tree, through MuPDF into a
// deeper one.
TEST(HostDocument, AppendedPagesJoinTheParentOfTheLastPage)
{
    HostSession session;
    const auto append = [](PDDoc document, int width) {
        const ASFixedRect media{0, FloatToASFixed(50), FloatToASFixed(width), 0};
        // On the empty document this gives -1, which is PDBeforeFirstPage, so one expression
        // serves the first page as well as later ones.
        const PDPage page = PDDocCreatePage(document, PDDocGetNumPages(document) - 1, media);
        // Fetched while the page is held. The parent is an object of the document, so its handle
        // stays good after the release.
        const CosObj parent = CosDictGetKeyString(PDPageGetCosObj(page), "Parent");
        PDPageRelease(page);
        return parent;
    };
    const auto count = [](CosObj node) { return CosIntegerValue(CosDictGetKeyString(node, "Count")); };
    const PDDoc document = PDDocCreate();
    const CosDoc cos = PDDocGetCosDoc(document);
    const CosObj root = CosDictGetKeyString(CosDocGetRoot(cos), "Pages");
    append(document, 100);
    EXPECT_TRUE(CosObjEqual(append(document, 200), root));
    EXPECT_EQ(CosArrayLength(CosDictGetKeyString(root, "Kids")), 2);
    EXPECT_EQ(count(root), 2);

    // The two pages moved into a node of their own below the root.
    const CosObj node = CosNewDict(cos, true, 4);
    CosDictPutKeyString(node, "Type", CosNewNameFromString(cos, false, "Pages"));
    // The node takes over the root's array of pages. This must come before the root gets its new
    // /Kids, or the node would end up holding itself.
    CosDictPutKeyString(node, "Kids", CosDictGetKeyString(root, "Kids"));
    CosDictPutKeyString(node, "Count", CosNewInteger(cos, false, 2));
    CosDictPutKeyString(node, "Parent", root);
    // The pages still name the root as their parent. Without this step the next page would be
    // added by following a /Parent that no longer fits the tree.
    for (ASTArraySize i = 0; i < 2; ++i)
        CosDictPutKeyString(CosArrayGet(CosDictGetKeyString(node, "Kids"), i), "Parent", node);
    const CosObj kids = CosNewArray(cos, false, 1);
    CosArrayInsert(kids, 0, node);
    // The root's /Count stays at 2, as it counts the pages below it and not its direct kids.
    CosDictPutKeyString(root, "Kids", kids);

    EXPECT_TRUE(CosObjEqual(append(document, 300), node));
    EXPECT_EQ(widths(document), (std::vector<int>{100, 200, 300}));
    // The new page went into the node, so both counts rise from 2 to 3, while the root still has a
    // single kid.
    EXPECT_EQ(count(node), 3);
    EXPECT_EQ(count(root), 3);
    EXPECT_EQ(CosArrayLength(CosDictGetKeyString(root, "Kids")), 1);
}

TEST(HostDocument, PagesAreInsertedFromAnotherDocumentAndDeletedInRanges)
{
    HostSession session;
    const PDDoc source = openPdf(numberedPages(3));
    const PDDoc target = PDDocCreate();
    // The two numbers after source are the first page and how many pages. The target becomes
    // [200], then [100 200], and two pages from number 1 put after page 1 give [100 200 200 300].
    PDDocInsertPages(target, PDBeforeFirstPage, source, 1, 1, PDInsertAll, nullptr, nullptr, nullptr, nullptr);
    PDDocInsertPages(target, PDBeforeFirstPage, source, 0, 1, PDInsertAll, nullptr, nullptr, nullptr, nullptr);
    PDDocInsertPages(target, 1, source, 1, 2, PDInsertAll, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(widths(target), (std::vector<int>{100, 200, 200, 300}));
    EXPECT_EQ(widths(source), (std::vector<int>{100, 200, 300})) << "the source keeps its pages";

    // Pages inserted together share one copy of what they share in the source.
    const auto fontOf = [&](PDPageNumber index) {
        const PDPage page = PDDocAcquirePage(target, index);
        const CosObj font = CosDictGetKeyString(CosDictGetKeyString(PDPageGetCosResources(page), "Font"), "F1");
        PDPageRelease(page);
        return font;
    };
    // Pages 2 and 3 came with the same call, so their font must be one object, and one that
    // belongs to the target.
    EXPECT_TRUE(CosObjEqual(fontOf(2), fontOf(3)));
    EXPECT_EQ(CosObjGetDoc(fontOf(2)), PDDocGetCosDoc(target));

    // Two pages from number 2 would need a fourth page in a source of three.
    EXPECT_NE(raiseMessage(
                  [&] { PDDocInsertPages(target, 0, source, 2, 2, PDInsertAll, nullptr, nullptr, nullptr, nullptr); }),
              "no raise");
    // The target has four pages, 0 to 3, so there is no page 4 to insert after.
    EXPECT_NE(raiseMessage(
                  [&] { PDDocInsertPages(target, 4, source, 0, 1, PDInsertAll, nullptr, nullptr, nullptr, nullptr); }),
              "no raise");

    // Deletion takes the first and the last number, not a count: 1 to 2 removes the two pages in
    // the middle. Repeated on the two pages left it runs past the end, and a last number below the
    // first is refused as well.
    PDDocDeletePages(target, 1, 2, nullptr, nullptr);
    EXPECT_EQ(widths(target), (std::vector<int>{100, 300}));
    EXPECT_NE(raiseMessage([&] { PDDocDeletePages(target, 1, 2, nullptr, nullptr); }), "no raise");
    EXPECT_NE(raiseMessage([&] { PDDocDeletePages(target, 1, 0, nullptr, nullptr); }), "no raise");
}

// The pages are looked up the same after each change of the tree as before it.
TEST(HostDocument, PagesAreFoundAfterEveryChangeOfTheTree)
{
    HostSession session;
    const PDDoc document = openPdf(numberedPages(3));
    const PDDoc source = openPdf(numberedPages(4), "four.pdf");
    const CosObj tree = CosDictGetKeyString(CosDocGetRoot(PDDocGetCosDoc(document)), "Pages");
    // The cases build on each other: each change works on the tree the one before it left, so
    // their order matters and the widths are those after all changes so far.
    const struct
    {
        std::function<void()> change;
        std::vector<int> widths;
    } cases[] = {
        {[] {}, {100, 200, 300}},
        {[&] {
             PDPageRelease(PDDocCreatePage(document, 0, {0, FloatToASFixed(50), FloatToASFixed(150), 0}));
         },
         {100, 150, 200, 300}},
        {[&] { PDDocInsertPages(document, 3, source, 3, 1, PDInsertAll, nullptr, nullptr, nullptr, nullptr); },
         {100, 150, 200, 300, 400}},
        {[&] { PDDocDeletePages(document, 2, 2, nullptr, nullptr); }, {100, 150, 300, 400}},
        {[&] {
             // Moves the first page to the end by editing the tree itself, without a page call.
             // The page is fetched before it is removed, and after the removal three kids are
             // left, so position 3 appends it.
             const CosObj kids = CosDictGetKeyString(tree, "Kids");
             const CosObj first = CosArrayGet(kids, 0);
             CosArrayRemoveNth(kids, 0);
             CosArrayInsert(kids, 3, first);
         },
         {150, 300, 400, 100}},
        {[&] {
             CosArrayRemoveNth(CosDictGetKeyString(tree, "Kids"), 3);
             // Taking a kid out of the array leaves /Count as it was, so it is set by hand to the
             // three pages left. The page calls in the cases above need no such step.
             CosDictPutKeyString(tree, "Count", CosNewInteger(PDDocGetCosDoc(document), false, 3));
         },
         {150, 300, 400}},
    };
    // The first case changes nothing, so the pages have been looked up once before the first real
    // change. A lookup that kept old results would then fail in a later case.
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(widths(document), c.widths);
    }
}

TEST(HostDocument, CopyingIsRefusedOnAnEncryptedNoCopyFile)
{
    HostSession session;
    const std::string plain = mupdf::test::writeTempFile("plain.pdf", numberedPages(1));
    const QString locked = QDir::temp().filePath("nocopy.pdf");
    // The empty string is the user password and "owner" the owner password; extraction is switched
    // off. The test needs qpdf to run and stops here when it fails.
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--encrypt", "", "owner", "256", "--extract=n", "--",
                                            QString::fromStdString(plain), locked}),
              0);
    const PDDoc noCopy = acrohost::test::openPath(locked.toStdString());
    EXPECT_EQ(PDDocGetNumPages(noCopy), 1) << "an empty user password opens the file";
    EXPECT_EQ(PDDocPermRequest(noCopy, PDPermReqObjPage, PDPermReqOprCopy, nullptr), PDPermReqDenied);
    const PDDoc open = openPdf(numberedPages(1));
    EXPECT_EQ(PDDocPermRequest(open, PDPermReqObjPage, PDPermReqOprCopy, nullptr), PDPermReqGranted);
    // A number that is no known object or operation is answered with its own result and not with a
    // raise or a refusal.
    EXPECT_EQ(PDDocPermRequest(open, 7, PDPermReqOprCopy, nullptr), PDPermReqUnknownObject);
    EXPECT_EQ(PDDocPermRequest(open, PDPermReqObjPage, 1, nullptr), PDPermReqUnknownOperation);

    const std::string userLocked = QDir::temp().filePath("user.pdf").toStdString();
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--encrypt", "user", "owner", "256", "--", QString::fromStdString(plain),
                                            QString::fromStdString(userLocked)}),
              0);
    // This file has a user password, and openPath gives none, so opening raises where the file
    // with the empty password opened.
    EXPECT_THAT(raiseMessage([&] { acrohost::test::openPath(userLocked); }),
                testing::EndsWith("error text = The document needs a password."));
}

TEST(HostDocument, InformationEntriesAndCompressedXmp)
{
    HostSession session;
    // One page makes objects 1 to 3, so the information dictionary is 4 and the metadata stream 5.
    // The catalog is replaced to point at the stream.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10]"});
    objects.push_back("<< /Title <FEFF004700720075006E> /Author (Plain) /Trapped /False /Count 3 >>");
    const std::string xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\xC3\xA9t\xC3\xA9</x:xmpmeta>";
    objects.push_back(mupdf::test::flateStreamObject("/Type /Metadata /Subtype /XML", QByteArray::fromStdString(xmp)));
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /Metadata 5 0 R >>";
    const PDDoc document = openPdf(mupdf::test::buildPdf(objects, "/Info 4 0 R"));
    // The title is stored as UTF-16 with a byte order mark and comes back as UTF-8. Entries that
    // are not strings are turned into text too: a name loses its slash, and an integer gives its
    // digits.
    EXPECT_EQ(info(document, "Title"), "Grun");
    EXPECT_EQ(info(document, "Author"), "Plain");
    EXPECT_EQ(info(document, "Trapped"), "False");
    EXPECT_EQ(info(document, "Count"), "3");
    EXPECT_EQ(info(document, "Subject"), "");
    const ASText metadata = PDDocGetXAPMetadata(document);
    // The stream is compressed and holds letters outside ASCII; both must come out byte for byte
    // as they went in.
    EXPECT_EQ(acrobat::text::stringFromText(metadata, kUTF8), xmp);
    ASTextDestroy(metadata);

    // Without a metadata stream the call returns an empty text, which the caller must destroy like
    // the other one.
    const ASText none = PDDocGetXAPMetadata(PDDocCreate());
    EXPECT_EQ(acrobat::text::stringFromText(none, kUTF8), "");
    ASTextDestroy(none);
}

TEST(HostDocument, WrittenDocumentsPassQpdf)
{
    HostSession session;
    const PDDoc source = openPdf(numberedPages(2));
    const PDDoc document = PDDocCreate();
    PDPageRelease(PDDocCreatePage(document, PDBeforeFirstPage, {0, FloatToASFixed(842), FloatToASFixed(595), 0}));
    // Both source pages go in after the new page 0, so the written file must show the widths 595,
    // 100 and 200.
    PDDocInsertPages(document, 0, source, 0, 2, PDInsertAll, nullptr, nullptr, nullptr, nullptr);
    const std::string path = QDir::temp().filePath("written.pdf").toStdString();
    acrohost::writeDocument(document, path);
    EXPECT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    // Read back from the file on disk and not from the open document, so this checks what was
    // written.
    EXPECT_EQ(widths(acrohost::test::openPath(path)), (std::vector<int>{595, 100, 200}));
    EXPECT_THAT(filePath(document), testing::EndsWith(".tmp")) << "writing a copy keeps the document's own file";
    // A write that fails reaches the caller as a std::runtime_error, so callers must be ready to
    // catch that type.
    EXPECT_THROW(acrohost::writeDocument(document, "/nonexistent/folder/out.pdf"), std::runtime_error);
}
