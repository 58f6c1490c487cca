/*
 * Runs FileManager on PDF files written to disk, with the library and the scanner taken from
 * Services. Source files enter by openSourceFile, which also queues them for the scan, resource
 * files enter by addResourceFile under a type, and placeholders come from loadPlaceholders and
 * stay out of the table that files() lists. Removal has two rules of its own: it waits for whoever
 * holds the document's lock, and it leaves the table open to other threads meanwhile.
 */
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/Services.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "toolbox/error/exception.h"

#include <QDir>
#include <QThread>

#include <future>

using namespace pdf;
using pdf::test::builtInFile;
using pdf::test::writeFile;

namespace {

constexpr double mm = 72.0 / 25.4;

class FileManagerTest : public pdf::test::MuPDFServices
{
protected:
    FileManager& files() { return *Services::fileManager(); }

    QString resourcePath(eResourceType type, const QString& name)
    {
        return resourceDirectory(type) + QDir::separator() + name;
    }

    QString addStarTarget(const QString& name)
    {
        // The built-in star is written out as a file first, because addResourceFile takes a path.
        // The same path is the key for findDocument and removeFile, so it is returned.
        const QString path =
            writeFile(resourcePath(eResourceType::StarTarget, name), builtInFile(":/Star Targets/Star.pdf"));
        files().addResourceFile(path, eResourceType::StarTarget);
        return path;
    }

    QString sourcePdf(const QString& name)
    {
        const auto objects = mupdf::test::pageTree({"/MediaBox [0 0 200 100]", "/MediaBox [0 0 200 100]"});
        return writeFile(QDir::tempPath() + "/" + name, mupdf::test::buildPdf(objects));
    }
};

} // namespace

TEST_F(FileManagerTest, PlaceholdersAreBuiltInAndKeptApart)
{
    files().loadPlaceholders();
    struct Expected
    {
        eResourceType type;
        const char* name;
        double width;
        double height;
    };
    for (const Expected& expected :
         {Expected{eResourceType::StarTarget, "missing-star-target.pdf", 12 * mm, 12 * mm},
          Expected{eResourceType::BullEye, "missing-bull-eye.pdf", 12 * mm, 12 * mm},
          Expected{eResourceType::ColorBar, "missing-color-bar.pdf", 100 * mm, 5 * mm},
          Expected{eResourceType::CustomMark, "missing-custom-mark.pdf", 70 * mm, 20 * mm}}) {
        const FileManager::sPDFFilePtr placeholder = files().placeholderFile(expected.type);
        ASSERT_TRUE(placeholder) << expected.name;
        EXPECT_EQ(placeholder->kind, FileManager::ResourceFile);
        EXPECT_EQ(placeholder->resourceType, expected.type);
        EXPECT_EQ(placeholder->fileName, expected.name);
        EXPECT_NEAR(placeholder->pageSize.width, expected.width, 0.01) << expected.name;
        EXPECT_NEAR(placeholder->pageSize.height, expected.height, 0.01) << expected.name;
        // The folder in front must not matter: the placeholder is found by its file name alone.
        EXPECT_EQ(files().placeholderForFileName(QString("/some/folder/") + expected.name)->document,
                  placeholder->document);
        // A placeholder must not pass for a real resource, or a missing mark would look as if it
        // were present.
        EXPECT_FALSE(files().findResourceFile(expected.type, expected.name));
    }
    EXPECT_TRUE(files().files().isEmpty());
    // False means that nothing was queued; with a source file waiting, the same call returns true.
    EXPECT_FALSE(Services::scanner()->scanAllPending());

    // Placeholder names are matched by exact letter case, unlike the names in findResourceFile. A
    // try block is used because both the text and the fatal flag of the exception are checked.
    try {
        files().placeholderForFileName("Missing-Bull-Eye.pdf");
        FAIL() << "a placeholder name in other letter case was accepted";
    } catch (const toolbox::error::exception& failure) {
        EXPECT_STREQ(failure.what(), "Wrong placeholder name used for resource.");
        EXPECT_FALSE(failure.isFatal());
    }
}

TEST_F(FileManagerTest, PlaceholderLookupBeforeLoadingFindsNothing)
{
    // Before loadPlaceholders a caller gets an empty pointer, not an exception, and has to test
    // for it.
    EXPECT_FALSE(files().placeholderFile(eResourceType::ColorBar));
}

TEST_F(FileManagerTest, SourceFileIsOpenedOnceAndQueuedForTheScan)
{
    const QString path = sourcePdf("source.pdf");
    const IPDFDocumentPtr document = files().openSourceFile(path);
    ASSERT_TRUE(document);
    // The same object must come back, since the mutex and the scan state belong to the document
    // object: a second one for the same path would have its own.
    EXPECT_EQ(files().openSourceFile(path), document);
    EXPECT_EQ(files().sourceDocuments(), QList<IPDFDocumentPtr>{document});
    const QList<FileManager::sPDFFile> all = files().files();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].kind, FileManager::SourceFile);
    // Name and page size are filled in for resource files and placeholders, not for sources.
    EXPECT_TRUE(all[0].fileName.isEmpty());
    EXPECT_EQ(all[0].pageSize, (SizeTemplate<double>{0, 0}));

    EXPECT_TRUE(Services::scanner()->scanAllPending());
    EXPECT_TRUE(document->isScanComplete());
}

TEST_F(FileManagerTest, RemovedSourceLeavesTheTableAndTheScanQueue)
{
    const IPDFDocumentPtr document = files().openSourceFile(sourcePdf("source.pdf"));
    // This document was loaded by the library and never entered in the table, so removing it must
    // change nothing.
    files().removeSourceFile(Services::library()->loadDocument(sourcePdf("other.pdf").toStdString()));
    EXPECT_EQ(files().sourceDocuments().size(), 1);

    files().removeSourceFile(document);
    EXPECT_TRUE(files().sourceDocuments().isEmpty());
    // The removed document was the only one queued, so there is nothing left to scan and it stays
    // unscanned.
    EXPECT_FALSE(Services::scanner()->scanAllPending());
    EXPECT_FALSE(document->isScanComplete());
}

// Both removals wait for a holder of the document's lock, and a long wait names both in the log.
TEST_F(FileManagerTest, RemovalWaitsForTheDocumentLockHolder)
{
    folvane::test::logText(); // the log goes to a file from here on
    DocumentLock::setReportDelay(std::chrono::milliseconds(20));
    const QString resource = addStarTarget("Star.pdf");
    const IPDFDocumentPtr source = files().openSourceFile(sourcePdf("source.pdf"));
    const struct
    {
        IPDFDocumentPtr document;
        std::function<void()> remove;
        const char* caller;
    } removals[] = {
        {source, [&] { files().removeSourceFile(source); }, "FileManager::removeSourceFile()"},
        {files().findDocument(resource), [&] { files().removeFile(resource); }, "FileManager::removeFile()"},
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.caller);
        DocumentLockPtr scanStep = DocumentLock::acquire(removal.document->getMutex(), "FileManagerTest::scanStep()");
        auto waiting = std::async(std::launch::async, removal.remove);
        const QString logged = QString(removal.caller) + " has waited more than 20 ms for a document held by "
                                                         "FileManagerTest::scanStep().";
        EXPECT_TRUE(pdf::test::eventually([&] { return folvane::test::logText().contains(logged); }));
        // A wait of zero only asks for the state: timeout means that the removal is still blocked
        // after its warning was logged.
        EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        // Must come before get(), or this thread would wait for a removal that waits for this
        // lock.
        scanStep.reset();
        waiting.get();
    }
    EXPECT_TRUE(files().files().isEmpty());
    DocumentLock::setReportDelay(std::chrono::seconds(5));
}

// A preview renders under the source's lock and looks up mark files meanwhile:
// a removal waiting for that lock must not keep the table to itself.
TEST_F(FileManagerTest, RemovalWaitingForTheDocumentLockLeavesTheTableOpen)
{
    const IPDFDocumentPtr document = files().openSourceFile(sourcePdf("source.pdf"));
    DocumentLockPtr preview = DocumentLock::acquire(document->getMutex(), "FileManagerTest::preview()");
    auto removal = std::async(std::launch::async, [&] { files().removeSourceFile(document); });
    auto lookups = std::async(std::launch::async, [&] {
        // Ends once the source has left the table. As `preview` is still held then, this shows
        // both that the table can be read during the wait and that the entry goes before the
        // document's lock is gained.
        while (!files().sourceDocuments().isEmpty())
            QThread::msleep(1);
    });
    // The limit only ends the test when the table stays locked.
    const bool lookupsWent = lookups.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // EXPECT and not ASSERT: leaving the test here would destroy the futures before `preview`, and
    // the destructor of a std::async future waits for its thread, which may itself need that lock
    // released.
    EXPECT_TRUE(lookupsWent);
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    preview.reset();
    removal.get();
    lookups.get();
}

TEST_F(FileManagerTest, ResourceFilesAreFoundByKindNameAndPath)
{
    const QString path = addStarTarget("Star.pdf");
    const IPDFDocumentPtr document = files().findDocument(path);
    ASSERT_TRUE(document);
    // Adding the same path again must keep the entry and its document, so the table still has one
    // file.
    files().addResourceFile(path, eResourceType::StarTarget);
    EXPECT_EQ(files().findDocument(path), document);
    EXPECT_EQ(files().files().size(), 1);

    // The type has to match, the letter case of the name does not, and the entry keeps the name as
    // it was added.
    const FileManager::sPDFFilePtr found = files().findResourceFile(eResourceType::StarTarget, "STAR.pdf");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->document, document);
    EXPECT_EQ(found->fileName, "Star.pdf");
    EXPECT_NEAR(found->pageSize.width, 12 * mm, 0.01);
    EXPECT_TRUE(files().hasResourceFile(eResourceType::StarTarget, "star.PDF"));
    EXPECT_FALSE(files().hasResourceFile(eResourceType::BullEye, "Star.pdf"));
    EXPECT_TRUE(files().resourceFiles(eResourceType::BullEye).isEmpty());
    EXPECT_EQ(files().resourceFiles(eResourceType::StarTarget).size(), 1);
    EXPECT_TRUE(files().sourceDocuments().isEmpty());

    // This spelling with `.` and `..` leads to the same file, so a plain comparison of the path
    // text would miss it.
    const QString sameFile = resourcesRootDirectory() + "/./Star Targets/../Star Targets/Star.pdf";
    const FileManager::sPDFFilePtr byPath = files().findResourceFileByPath(sameFile);
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->document, document);
    // The same file name in the folder of another type is another path and must not match.
    EXPECT_FALSE(files().findResourceFileByPath(resourcePath(eResourceType::BullEye, "Star.pdf")));

    files().removeFile(path);
    EXPECT_FALSE(files().findDocument(path));
}

TEST_F(FileManagerTest, FileTheEngineCannotLoadLeavesNoEntry)
{
    const QString broken = writeFile(resourcePath(eResourceType::ColorBar, "broken.pdf"), "not a PDF at all");
    // One file exists but is no PDF, the other does not exist. Both calls must throw and leave the
    // table empty, so that no later lookup meets an entry without a document.
    EXPECT_ANY_THROW(files().addResourceFile(broken, eResourceType::ColorBar));
    EXPECT_ANY_THROW(files().openSourceFile(QDir::tempPath() + "/missing.pdf"));
    EXPECT_TRUE(files().files().isEmpty());
}
