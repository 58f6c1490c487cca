// The source services on the real engine: files a print shop receives, damaged
// or locked ones among them.
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "basics/MessageDispatcher.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "toolbox/error/exception.h"

#include <QDir>
#include <QProcess>

using namespace pdf;
using pdf::test::writeFile;

namespace {

// Pages told apart by their media box width.
QByteArray pagesOfWidths(const std::vector<int>& widths, const std::string& firstPageExtra = "")
{
    std::vector<std::string> pages;
    for (int width : widths)
        pages.push_back("/MediaBox [0 0 " + std::to_string(width) + " 400]");
    // The extra text goes into the first page's dictionary and no other. `widths` must hold at
    // least one value, since front() on an empty vector is undefined.
    pages.front() += " " + firstPageExtra;
    return mupdf::test::buildPdf(mupdf::test::pageTree(pages));
}

class SourceFilesTest : public pdf::test::MuPDFServices
{
protected:
    QString file(const char* name, const QByteArray& bytes) { return writeFile(QDir::temp().filePath(name), bytes); }

    // Turns the outcome of an open into text, so that one EXPECT_EQ shows either the wrong message
    // or the word "opened". An exception of another type is not caught here and fails the test by
    // itself.
    std::string openFailure(const QString& path)
    {
        try {
            Services::sourceManager()->openSource(path);
        } catch (const toolbox::error::exception& failure) {
            // A file that cannot be read must not count as a fatal error, since the job goes on
            // with the pages it has.
            EXPECT_FALSE(failure.isFatal());
            return failure.what();
        }
        return "opened";
    }
};

} // namespace

// What cannot be opened is the caller's error to report; the job keeps the pages it had.
TEST_F(SourceFilesTest, FileThatCannotOpenLeavesThePreviousSourceInPlace)
{
    SourceManager& sources = *Services::sourceManager();
    const QString good = file("good.pdf", pagesOfWidths({300, 310, 320}));
    sources.openSource(good);
    const IPDFDocumentPtr source = sources.sourceDocument();
    const IPDFDocumentPtr processed = sources.document();

    const QString damaged = file("damaged.pdf", "%PDF-1.7\nnothing a reader could repair\n");
    const QString locked = QDir::temp().filePath("locked.pdf");
    // The arguments are the user password, the owner password and the key length in bits. The qpdf
    // program has to be on the search path: execute() returns -2 when it cannot be started, and
    // the assertion then ends the test before the locked file is needed.
    ASSERT_EQ(QProcess::execute("qpdf", {"--encrypt", "user", "owner", "256", "--", good, locked}), 0);
    int published = 0;
    // Registered after the first successful open, so the count covers just the two failed attempts
    // up to the check for 0. The opens further down come after that check.
    MessageDispatcher::instance().registerListener("pdf::SourceManager::SourcePDFsChanged",
                                                   [&](MessageDispatcher::SenderPtr, const QVariant&) { ++published; });

    EXPECT_EQ(openFailure(damaged),
              "Loading file '" + damaged.toStdString() +
                  "' failed, pdf_open_document_with_stream() returned error #2 — the file is not a PDF or is damaged");
    EXPECT_EQ(openFailure(locked),
              "Loading file '" + locked.toStdString() +
                  "' failed, pdf_open_document_with_stream() returned error #3 — the file needs a password");
    EXPECT_EQ(sources.sourceDocument(), source);
    EXPECT_EQ(sources.document(), processed);
    // Page numbers start at 0, so page 2 is the third page, 320 wide. Reading it shows that the
    // kept document still works, beyond the pointers being equal.
    EXPECT_EQ(processed->getPage(2)->getBox(ePageBoxType::MediaBox).width(), 320);
    EXPECT_EQ(Services::fileManager()->sourceDocuments(), QList<IPDFDocumentPtr>{source});
    EXPECT_EQ(published, 0);

    // The same file opened again is loaded anew; a new file replaces the old one.
    sources.openSource(good);
    // `source` still holds the first document here, so the new one cannot be given the same
    // address and the comparison is reliable.
    EXPECT_NE(sources.sourceDocument(), source);
    sources.openSource(file("other.pdf", pagesOfWidths({500})));
    EXPECT_EQ(sources.document()->getPageCount(), 1u);
    EXPECT_EQ(Services::fileManager()->sourceDocuments().size(), 1);
}

TEST_F(SourceFilesTest, RepairedFileOpensAndTheRepairIsInTheLog)
{
    folvane::test::logText(); // the log goes to a file from here on
    QByteArray bytes = pagesOfWidths({300, 310});
    // The cross-reference table's offset points past its start.
    const int offset = bytes.lastIndexOf("startxref\n") + 10;
    // "startxref\n" is 10 characters long, so `offset` is at the first digit of the number, and
    // the replaced range ends before the next line break. The search from the front finds the
    // table's own "xref\n" before the one inside "startxref\n". That keyword takes 5 bytes, so
    // adding 7 points two bytes into the line after it.
    bytes.replace(offset, bytes.indexOf('\n', offset) - offset, QByteArray::number(bytes.indexOf("xref\n") + 7));
    const QString repaired = file("repaired.pdf", bytes);

    const IPDFDocumentPtr processed = Services::sourceManager()->openSource(repaired);
    ASSERT_TRUE(processed);
    EXPECT_EQ(processed->getPageCount(), 2u);
    const QString logged = folvane::test::logText();
    const QString line = "WARNING:     MuPDF on " + repaired + ": trying to repair broken xref\n";
    // The expected line contains the path, which keeps messages about other files out of the
    // count. Exactly one means that opening and processing the file did not log the repair twice.
    EXPECT_EQ(logged.count(line), 1) << logged.toStdString();
}

TEST_F(SourceFilesTest, ScannerSortsThePagesOfARealFile)
{
    // All pages are 400 high, so the widths alone decide how they compare with the first page. The
    // annotation is put on page 0.
    const QString path =
        file("scanned.pdf", pagesOfWidths({300, 150, 300, 310, 300}, "/Annots [<< /Subtype /Text /Rect [0 0 9 9] >>]"));
    const IPDFDocumentPtr document = Services::fileManager()->openSourceFile(path);
    EXPECT_FALSE(document->isScanComplete());
    // True means there was something to scan; the same call at the end of the test returns false
    // because nothing is pending any more.
    EXPECT_TRUE(Services::scanner()->scanAllPending());

    EXPECT_TRUE(document->isScanComplete());
    using Entries = std::vector<ScanStats::Entry>;
    const ScanStats& stats = document->getScanStats();
    EXPECT_EQ(stats.annotatedPages, (Entries{{0, 0}}));
    EXPECT_TRUE(stats.sameProportionPages.empty());
    // Pages 1 and 3 are 150 and 310 wide, giving proportions of 0.375 and 0.775 against 0.75 for
    // the first page. Pages 2 and 4 are as large as the first page and are in neither list.
    EXPECT_EQ(stats.otherProportionPages, (Entries{{1, 1}, {3, 3}}));
    EXPECT_FALSE(Services::scanner()->scanAllPending());
}
