#include "PDF/Acrobat/Library.h"
#include "PDF/Acrobat/AcrobatEngine.h"
#include "PDF/Acrobat/DrawingContext.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/ServiceHooks.h"
#include "toolbox/error/exception.h"

#include "tests/PDF/Acrobat/PeerTest.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/support/SmallDisk.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <future>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const char kNotInitialized[] = "Acrobat PDF Library is not initialized";

} // namespace

TEST(AcrobatLibrary, WithoutTransportOnlyNameAndBitmapsWork)
{
    Library library("fv_unconnected");
    EXPECT_EQ(library.getName(), "acrobat");
    const QImage image(3, 2, QImage::Format_RGB888);
    EXPECT_EQ(library.createBitmap(image)->getWidth(), 3);
    EXPECT_EQ(failureOf([&] { library.createDocument(); }), kNotInitialized);
    EXPECT_EQ(failureOf([&] { library.loadDocument("/tmp/a.pdf"); }), kNotInitialized);
    EXPECT_EQ(failureOf([&] { library.createOStream("out"); }), kNotInitialized);
    EXPECT_EQ(failureOf([&] { library.createDrawingContext({2, 1}, false); }), kNotInitialized);
    EXPECT_EQ(failureOf([&] { library.loadDocument(QByteArray("%PDF-"), "a.pdf"); }), kNotInitialized);
    library.finalize();
    EXPECT_EQ(failureOf([&] { library.initialize(); }), "connect_server:Can't connect to socket");
}

TEST(AcrobatLibrary, SecondInitializeIsRefusedAndTheFirstTransportKeepsPinging)
{
    PluginPeer peer;
    std::promise<void> twoPings;
    bool signalled = false;
    Library library(peer.pipeName(), [&] {
        if (!signalled && peer.requestsOf<fvpipe::RequestPing>().size() == 2) {
            signalled = true;
            twoPings.set_value();
        }
    });
    library.initialize();
    EXPECT_EQ(failureOf([&] { library.initialize(); }), "Library must not be initialized twice");
    ASSERT_EQ(twoPings.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    library.finalize();
    EXPECT_EQ(peer.waitForEnd(), "client_exited");
}

// The last holder of the transport closes the link, after its own release request.
TEST(AcrobatLibrary, FinalizeWithADocumentAliveClosesTheLinkWhenTheDocumentGoes)
{
    PluginPeer peer;
    Library library(peer.pipeName());
    library.initialize();
    peer.script<fvpipe::RequestDocumentOpen>(handle("document_1"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(2));
    pdf::IPDFDocumentPtr document = library.loadDocument("/tmp/a.pdf");
    library.finalize();
    peer.script<fvpipe::RequestDocumentGetValueFromInfo>(text("Folvane"));
    EXPECT_EQ(document->getValueFromInfoDictionary("Creator"), "Folvane");
    EXPECT_FALSE(peer.hasEnded());

    document.reset();
    EXPECT_EQ(peer.waitForEnd(), "client_exited");
    EXPECT_THAT(peer.requestNames(), ElementsAre("RequestDocumentOpen", "RequestDocumentGetPageCount",
                                                 "RequestDocumentGetValueFromInfo", "RequestDocumentFree"));
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentFree>().handle(), "document_1");
}

TEST(AcrobatLibrary, ActiveDocumentOnlyByItsExactName)
{
    PluginPeer peer;
    Library library(peer.pipeName());
    library.initialize();
    for (const char* path : {"RemoteSourceDocument", "remoteSourceDocument", "RemoteSourceDocumenT"}) {
        peer.script<fvpipe::RequestDocumentOpen>(handle(path));
        peer.script<fvpipe::RequestDocumentGetPageCount>(number(0));
        library.loadDocument(path);
        const fvpipe::RequestDocumentOpen open = peer.last<fvpipe::RequestDocumentOpen>();
        EXPECT_EQ(open.command(),
                  path == std::string("RemoteSourceDocument") ? fvpipe::GetActiveDocument : fvpipe::LoadDocument)
            << path;
        EXPECT_EQ(open.data(), path);
    }
    peer.script<fvpipe::RequestDocumentOpen>(handle("document_4"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(0));
    library.createDocument();
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentOpen>().command(), fvpipe::CreateNewDocument);
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentOpen>().data(), "");
}

// The host ends the link on a file it cannot open: a local file the in-process
// engine cannot open is refused before anything is sent, whatever its first
// bytes; a sound one and a path only the host knows go to the host.
TEST(AcrobatLibrary, LocalFilesThatDoNotOpenAreRefusedWithoutAskingTheHost)
{
    PluginPeer peer;
    Library library(peer.pipeName());
    library.initialize();
    using mupdf::test::writeTempFile;
    for (const std::string& refused : {writeTempFile("notes.pdf", "not a PDF at all\n"), writeTempFile("empty.pdf", ""),
                                       writeTempFile("damaged.pdf", "%PDF-1.4\nno objects, only garbage\n")}) {
        try {
            library.loadDocument(refused);
            ADD_FAILURE() << refused << " was not refused";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(refused));
        }
    }
    EXPECT_TRUE(peer.requestsOf<fvpipe::RequestDocumentOpen>().empty());

    const std::string sound =
        writeTempFile("sound.pdf", mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 100 100]"})));
    for (const std::string& sent : {sound, std::string("/Volumes/Host Only/mark.pdf")}) {
        peer.script<fvpipe::RequestDocumentOpen>(handle("document"));
        peer.script<fvpipe::RequestDocumentGetPageCount>(number(1));
        library.loadDocument(sent);
        EXPECT_EQ(peer.last<fvpipe::RequestDocumentOpen>().data(), sent);
    }
}

// The host opens files only: bytes reach it as a private file holding them;
// the document keeps the name it was given.
TEST(AcrobatLibrary, DocumentsFromMemoryAreOpenedFromAFileOfTheirOwnAndKeepTheirNames)
{
    PluginPeer peer;
    Library library(peer.pipeName());
    library.initialize();
    std::vector<std::string> paths;
    for (const char* bytes : {"%PDF-1.7 first", "%PDF-1.7 second"}) {
        peer.script<fvpipe::RequestDocumentOpen>(handle("document"));
        peer.script<fvpipe::RequestDocumentGetPageCount>(number(1));
        const pdf::IPDFDocumentPtr document = library.loadDocument(QByteArray(bytes), "../Placeholder.pdf");
        EXPECT_EQ(document->getFilename(), "../Placeholder.pdf");
        const fvpipe::RequestDocumentOpen open = peer.last<fvpipe::RequestDocumentOpen>();
        EXPECT_EQ(open.command(), fvpipe::LoadDocument);
        QFile file(QString::fromStdString(open.data()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << open.data();
        EXPECT_EQ(file.readAll(), QByteArray(bytes));
        EXPECT_EQ(QFileInfo(QFileInfo(file).path()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
        paths.push_back(open.data());
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths[0])).path(), QFileInfo(QString::fromStdString(paths[1])).path());
}

TEST(AcrobatLibrary, ADocumentFromMemoryThatCannotBeWrittenIsRefusedWithTheReason)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    PluginPeer peer;
    Library library(peer.pipeName());
    library.initialize();
    disk.fill();
    // The documents' folder is made in the temporary folder on first use.
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", disk.folder().toUtf8());
    EXPECT_EQ(failureOf([&] { library.loadDocument(QByteArray("%PDF-1.7 small"), "Placeholder.pdf"); }),
              "Can't write the document 'Placeholder.pdf' for Acrobat: No space left on device");
    qputenv("TMPDIR", temporaryFolder);
    EXPECT_TRUE(peer.requestsOf<fvpipe::RequestDocumentOpen>().empty());
}

using RemoteObjectTest = PeerTest;

TEST_F(RemoteObjectTest, FailedReleaseIsReportedNeverThrown)
{
    peer.script<fvpipe::RequestDrawingContextCreate>(handle("context_1"));
    auto context = std::make_unique<DrawingContext>(transport, pdf::SizeTemplate<int>{2, 1}, false);
    peer.script<fvpipe::RequestDrawingContextFree>(Answer::errorKeepingLink("unknown handle"));
    context.reset();
    EXPECT_THAT(eventTexts(), ElementsAre("8: fvpipe.RequestDrawingContextFree => unknown handle",
                                          "3: fvpipe.RequestDrawingContextFree => unknown handle"));
    EXPECT_THAT(ReportedEvents::instance().all().back().where().function,
                HasSubstr("fvpipe::RequestDrawingContextFree"));
    EXPECT_EQ(peer.last<fvpipe::RequestDrawingContextFree>().handle(), "context_1");
}

TEST_F(RemoteObjectTest, AfterTheLinkBrokeNothingIsReleasedOrReported)
{
    peer.script<fvpipe::RequestDrawingContextCreate>(handle("context_1"));
    auto context = std::make_unique<DrawingContext>(transport, pdf::SizeTemplate<int>{2, 1}, false);
    peer.script<fvpipe::RequestDrawingContextClear>(Answer::hangUp());
    EXPECT_THROW(context->clear({}), toolbox::error::exception);
    ASSERT_TRUE(brokenLinkReported());
    const std::size_t events = ReportedEvents::instance().all().size();
    context.reset();
    EXPECT_EQ(ReportedEvents::instance().all().size(), events);
    EXPECT_TRUE(peer.requestsOf<fvpipe::RequestDrawingContextFree>().empty());
}

TEST_F(RemoteObjectTest, RegisteredEngineAndTheShowingOfExportedDocuments)
{
    registerAcrobatEngine();
    const pdf::ServiceHooks& hooks = pdf::ServiceHooks::instance();
    EXPECT_EQ(hooks.engines.at("acrobat")("fv_unconnected")->getName(), "acrobat");

    hooks.showExportedDocument(nullptr);
    EXPECT_TRUE(peer.requests().empty());
    const std::shared_ptr<Document> document = openDocument("document_2", 1);
    hooks.showExportedDocument(document);
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentShowInAcrobat>().handle(), "document_2");
}
