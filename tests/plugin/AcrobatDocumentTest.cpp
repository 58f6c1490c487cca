/*
 * Tests how the plugin's documents are loaded, taken from the active window, created, edited,
 * shown and freed. Each test opens a host session first, because the factory and the documents
 * work on the host's state. PDFs are built in memory, written to temporary files and loaded
 * through the factory, which registers the document and gives it a counted handle such as
 * document_0. Page widths serve as labels, so a list of widths shows the page order after an edit.
 * Some failures come back as events and others as exceptions, and the tests pin down which is
 * which.
 */
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/WireValues.h"
#include "toolbox/error/event.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;
using acrohost::test::rect;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

AcrobatFactory& factory()
{
    return AcrobatFactory::instance();
}

// Pages whose media box width tells them apart; further objects follow them.
QByteArray pagesOfWidths(const std::vector<int>& widths, const std::vector<std::string>& objects = {},
                         const std::string& catalogEntries = "", const std::string& trailer = "")
{
    std::vector<std::string> pages;
    for (const int width : widths)
        pages.push_back("/MediaBox [0 0 " + std::to_string(width) + " 50]");
    auto all = mupdf::test::pageTree(pages);
    // Object 1 is replaced so that a test can hang its own entries on the catalog; the reference
    // to object 2 must stay, as it leads to the pages.
    all[0] = "<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>";
    // The extra objects are numbered after the pages. With one page the catalog is 1, the page
    // tree 2 and the page 3, so the first extra object is 4.
    all.insert(all.end(), objects.begin(), objects.end());
    return mupdf::test::buildPdf(all, trailer);
}

std::string writePdf(const char* name, const QByteArray& pdf)
{
    return mupdf::test::writeTempFile(name, pdf);
}

// Drops the failure text. A load that fails yields a null pointer here, so a test that
// dereferences the result relies on its PDF being valid.
AcrobatDocumentPtr load(const char* name, const QByteArray& pdf)
{
    return std::get<0>(factory().loadDocument(writePdf(name, pdf)));
}

// Reads the boxes back from the document itself, in page order, so the result reflects earlier
// insertions and removals. The cast cuts fractions off, so give test pages whole widths.
std::vector<int> widths(AcrobatDocument& document)
{
    std::vector<int> result;
    for (std::size_t i = 0; i < document.getPagesCount(); ++i) {
        const fvpipe::Rect box = document.getPageAtIndex(i)->getBox(fvpipe::MediaBox);
        result.push_back(int(box.size().width()));
    }
    return result;
}

} // namespace

TEST(AcrobatDocument, AFailedLoadIsAWarningAndUsesNoNumber)
{
    HostSession session;
    const std::string missing = QDir::temp().filePath("missing.pdf").toStdString();
    // Must exist before the load, since it collects the events raised from here on.
    toolbox::error::event_context events;
    const auto [document, failure] = factory().loadDocument(missing);
    EXPECT_EQ(document, nullptr);
    EXPECT_THAT(failure, StartsWith("Failed to load document " + missing + ", Error occurred, system = "));
    EXPECT_THAT(failure, HasSubstr("error text = "));
    ASSERT_EQ(events.events().size(), 1u);
    const toolbox::error::event& warning = events.events().front();
    EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
    EXPECT_EQ(warning.message(), "Failed to load document " + missing);
    // The returned text is the event's message and description joined by a comma, so a change to
    // either one changes both reports.
    EXPECT_EQ("Failed to load document " + missing + ", " + warning.description(), failure);
    // The whole signature is compared, so renaming the method or changing its parameter or return
    // types also changes this text.
    EXPECT_EQ(warning.where().function,
              "std::tuple<AcrobatDocumentPtr, std::string> acrobat::AcrobatFactory::loadDocument(const std::string &)");

    const auto [loaded, noFailure] = factory().loadDocument(writePdf("two.pdf", pagesOfWidths({100, 200})));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(noFailure, "");
    // The failed load above took no number, so the first document that loads still gets 0.
    EXPECT_EQ(loaded->handle(), "document_0");
    EXPECT_EQ(widths(*loaded), (std::vector<int>{100, 200}));
}

TEST(AcrobatDocument, TheActiveDocumentUnderEachOfItsHandles)
{
    HostSession session;
    EXPECT_EQ(factory().getActiveDocument(), nullptr);
    EXPECT_FALSE(factory().hasActiveDocument());
    EXPECT_FALSE(factory().activeDocumentCanBeCopied());

    session.host().openInWindow(writePdf("active.pdf", pagesOfWidths({100, 200, 300})));
    EXPECT_TRUE(factory().hasActiveDocument());
    EXPECT_TRUE(factory().activeDocumentCanBeCopied());
    // Each request for the active document registers a new object with its own handle, while both
    // refer to the same host document.
    const AcrobatDocumentPtr first = factory().getActiveDocument();
    const AcrobatDocumentPtr second = factory().getActiveDocument();
    EXPECT_EQ(first->handle(), "document_0");
    EXPECT_EQ(second->handle(), "document_1");
    EXPECT_EQ(first->getPDDoc(), second->getPDDoc());
    EXPECT_TRUE(first->canBeCopied());

    // Freeing one handle must leave the other usable, as they share the host document but not
    // their registration.
    factory().freeManageable<AcrobatDocument>("document_0");
    EXPECT_EQ(factory().getManageable<AcrobatDocument>("document_1")->getPagesCount(), 3u);
    factory().freeManageable<AcrobatDocument>("document_1");
    factory().finalize();
    EXPECT_EQ(PDDocGetNumPages(AVDocGetPDDoc(AVAppGetActiveDoc())), 3) << "the user's document stays open";
}

TEST(AcrobatDocument, ADocumentThatWithholdsCopyingIsNoSource)
{
    HostSession session;
    const std::string plain = writePdf("plain.pdf", pagesOfWidths({100}));
    const std::string locked = QDir::temp().filePath("nocopy.pdf").toStdString();
    // The tool must succeed before the test goes on: without the restricted copy there would be
    // nothing to open.
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--encrypt", "", "owner", "256", "--extract=n", "--",
                                            QString::fromStdString(plain), QString::fromStdString(locked)}),
              0);
    session.host().openInWindow(locked);
    // A document that forbids extraction still counts as active; just the answer about copying
    // changes, and the factory and the document must agree on it.
    EXPECT_TRUE(factory().hasActiveDocument());
    EXPECT_FALSE(factory().activeDocumentCanBeCopied());
    EXPECT_FALSE(factory().getActiveDocument()->canBeCopied());
}

TEST(AcrobatDocument, NewDocumentsGrowPageByPage)
{
    HostSession session;
    const AcrobatDocumentPtr document = factory().newDocument("Imposed");
    EXPECT_EQ(document->getPagesCount(), 0u);
    document->createPage(rect(0, 0, 100, 50), 5);
    EXPECT_EQ(widths(*document), std::vector<int>{100}) << "an index past an empty document puts the page first";
    // The index names the page after which the new one goes, so -1 puts it in front of the
    // existing page.
    document->createPage(rect(0, 0, 200, 50), -1);
    // With two pages the index is 2 - 1 = 1, the last page, so the new one is appended.
    document->createPage(rect(0, 0, 300, 50), int(document->getPagesCount()) - 1);
    EXPECT_EQ(widths(*document), (std::vector<int>{200, 100, 300}));

    // An origin away from zero, with a fraction, shows that the box is kept as given and not moved
    // to 0, 0 or rounded.
    const AcrobatPagePtr offset = document->createPage(rect(10.5, 20, 100, 40), 2);
    const fvpipe::Rect box = offset->getBox(fvpipe::MediaBox);
    EXPECT_EQ(box.point().x(), 10.5);
    EXPECT_EQ(box.point().y(), 20);
    EXPECT_EQ(box.size().width(), 100);
    EXPECT_EQ(box.size().height(), 40);
}

TEST(AcrobatDocument, PagesAreCopiedInAndRemoved)
{
    HostSession session;
    const AcrobatDocumentPtr source = load("source.pdf", pagesOfWidths({900}));
    const AcrobatDocumentPtr target = load("target.pdf", pagesOfWidths({100, 200}));
    // Here the index is the position the inserted page will have, unlike in createPage: 0 is the
    // front, 2 equals the page count and appends, and a negative index is taken as the front.
    const struct
    {
        int at;
        std::vector<int> widths;
    } cases[] = {
        {0, {900, 100, 200}},
        {2, {100, 200, 900}},
        {-3, {900, 100, 200}},
        {1, {100, 900, 200}},
    };
    for (const auto& c : cases) {
        const std::string name = "copy" + std::to_string(c.at) + ".pdf";
        // A fresh two-page document for each case keeps one insertion from shifting the positions
        // of the next.
        const AcrobatDocumentPtr copy = load(name.c_str(), pagesOfWidths({100, 200}));
        copy->insertPageAtIndex(source->getPageAtIndex(0), c.at);
        EXPECT_EQ(widths(*copy), c.widths) << c.at;
    }

    EXPECT_EQ(target->getPageAtIndex(1)->getBox(fvpipe::MediaBox).size().width(), 200);
    // Asking for a page past the end throws, whereas the edits with bad indexes further down raise
    // events and return.
    EXPECT_EQ(failureText([&] { target->getPageAtIndex(2); }), "Requested page index is out of bounds.");
    target->removePageAtIndex(0);
    EXPECT_EQ(widths(*target), std::vector<int>{200});

    toolbox::error::event_context events;
    // One page is left, so both 7 and 5 are out of range. An insertion index that is too large
    // fails, although a negative one is accepted.
    target->removePageAtIndex(7);
    target->insertPageAtIndex(source->getPageAtIndex(0), 5);
    EXPECT_EQ(widths(*target), std::vector<int>{200});
    ASSERT_EQ(events.events().size(), 2u);
    EXPECT_EQ(events.events()[0].message(), "Failed to remove page");
    EXPECT_EQ(events.events()[0].where().function, "void acrobat::AcrobatDocument::removePageAtIndex(size_t)");
    EXPECT_EQ(events.events()[1].message(), "Failed to insert page");
    EXPECT_EQ(events.events()[1].where().function,
              "void acrobat::AcrobatDocument::insertPageAtIndex(AcrobatPagePtr, int)");
    // Both edits report with the type that is shown to the user, while a failed load is a mere
    // warning.
    for (const toolbox::error::event& e : events.events()) {
        EXPECT_EQ(e.eventType(), toolbox::error::event::show);
        EXPECT_THAT(e.description(), StartsWith("Error occurred, system = ErrSysPDModel"));
    }
}

// Opened under distinct names: the host reads each file lazily.
TEST(AcrobatDocument, ATemporaryFileHasNoPath)
{
    HostSession session;
    const struct
    {
        // The path is withheld just for names ending in .tmp: the dot is required and the case
        // matters, so upper.TMP and xtmp still report theirs.
        const char* name;
        bool reported;
    } cases[] = {
        {"plain.pdf", true}, {"scratch.tmp", false}, {"upper.TMP", true}, {"dotless-tmp", true}, {"xtmp", true}};
    for (const auto& c : cases) {
        const std::string path = writePdf(c.name, pagesOfWidths({100}));
        EXPECT_EQ(std::get<0>(factory().loadDocument(path))->getFilePath(), c.reported ? path : "") << c.name;
    }
    // A new document was not loaded from a file, so its path is empty as well.
    EXPECT_EQ(factory().newDocument("new")->getFilePath(), "");
}

TEST(AcrobatDocument, InformationAndMetadataAreUtf8)
{
    HostSession session;
    const std::string xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><dc>Grüße</dc></x:xmpmeta>";
    // One page makes the metadata stream object 4 and the information dictionary object 5, which
    // the catalog and trailer entries refer to. The title is stored as UTF-16 with a byte order
    // mark, the author as a plain string; both must come back as UTF-8.
    const AcrobatDocumentPtr document =
        load("info.pdf",
             pagesOfWidths({100},
                           {mupdf::test::streamObject("/Type /Metadata /Subtype /XML", QByteArray::fromStdString(xmp)),
                            "<< /Title <FEFF0047007200FC00DF0065> /Author (Ann) >>"},
                           "/Metadata 4 0 R", "/Info 5 0 R"));
    EXPECT_EQ(document->getValueFromInfo("Title"), "Grüße");
    EXPECT_EQ(document->getValueFromInfo("Author"), "Ann");
    // A missing key gives an empty string and no failure, and so does a document without metadata
    // below.
    EXPECT_EQ(document->getValueFromInfo("Subject"), "");
    EXPECT_EQ(document->getXMPData(), xmp);
    EXPECT_EQ(load("plain.pdf", pagesOfWidths({100}))->getXMPData(), "");
    EXPECT_EQ(document->catalog()->objectForKey<cos::name>("Type")->str(), "Catalog");
}

TEST(AcrobatDocument, AShownDocumentOutlivesItsHandle)
{
    HostSession session;
    AcrobatDocumentPtr document = factory().newDocument("Imposed sheets");
    document->createPage(rect(0, 0, 100, 50), -1);
    document->openInAcrobat();
    factory().freeManageable<AcrobatDocument>(document->handle());
    // The host's document has to be fetched before the reset, which gives up the pointer needed to
    // ask for it.
    const PDDoc shown = document->getPDDoc();
    // With the registration freed and this pointer gone, the test holds no wrapper any more; the
    // window must keep the document open.
    document.reset();

    const std::vector<acrohost::Host::Window> windows = session.host().windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].title, "Imposed sheets");
    EXPECT_EQ(windows[0].document, shown);
    EXPECT_TRUE(windows[0].front);
    EXPECT_TRUE(windows[0].key);
    EXPECT_EQ(PDDocGetNumPages(shown), 1);
}
