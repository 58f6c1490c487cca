/*
 * Builds small PDFs in memory, opens them through the MuPDF layer, and checks reading, page edits
 * and saving. Pages carry no content; the width of the media box is each page's identity, so a
 * list such as {100, 430, 200} shows both which pages are present and their order. The save tests
 * look at the target file and its folder after success, failure and cancel. Some tests run the
 * qpdf program to encrypt an input or to check an output independently of MuPDF.
 */
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/DocumentMetadata.h"
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/QtFileStream.h"
#include "PDF/MuPDF/QtMemoryStream.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/support/SmallDisk.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace mupdf;

namespace {

// The stream is handed over to openDocument, so the returned handle is all a caller has to keep.
// The name stands in for a path and turns up in load errors.
DocumentHandle openBytes(const QByteArray& bytes, const std::string& name = "memory.pdf")
{
    return openDocument(std::make_unique<QtMemoryStream>(bytes), name);
}

DocumentHandle openFile(const std::string& path)
{
    return openDocument(std::make_unique<QtFileStream>(path, QIODevice::ReadOnly), path);
}

// Gives back the error text of a load that should fail. If the load succeeds the result is
// "loaded", which matches no expected message, so the caller's comparison fails and shows why. A
// refused file must also count as a non-fatal error.
std::string loadFailure(const QByteArray& bytes)
{
    try {
        openBytes(bytes, "bad.pdf");
    } catch (const toolbox::error::exception& e) {
        EXPECT_FALSE(e.isFatal());
        return e.what();
    }
    return "loaded";
}

// Pages told apart by their media box width.
QByteArray widthsPdf(const std::vector<int>& widths)
{
    std::vector<std::string> pages;
    for (int w : widths)
        pages.push_back("/MediaBox [0 0 " + std::to_string(w) + " 100]");
    return test::buildPdf(test::pageTree(pages));
}

// The boxes made by widthsPdf start at x = 0, so the right edge x1 of the media box equals the
// width that was written.
std::vector<int> widthsOf(pdf_document* document)
{
    std::vector<int> widths;
    for (std::uint64_t i = 0; i < countPages(document); ++i)
        widths.push_back(int(readPageGeometry(pageDictionary(document, i), i).boxes[0].x1));
    return widths;
}

// A crashed tool gives -1, so a test expecting exit code 0 cannot take a crash for success.
int runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TEST(DocumentFile, LoadsFromFileAndMemory)
{
    const QByteArray bytes = widthsPdf({100, 200});
    EXPECT_EQ(widthsOf(openBytes(bytes).get()), (std::vector<int>{100, 200}));
    EXPECT_EQ(widthsOf(openFile(test::writeTempFile("two.pdf", bytes)).get()), (std::vector<int>{100, 200}));
}

TEST(DocumentFile, LoadFailuresNameTheFileAndTheReason)
{
    // No bytes at all and bytes that are not a PDF must end in the same message.
    EXPECT_EQ(loadFailure(QByteArray()),
              "Loading file 'bad.pdf' failed, pdf_open_document_with_stream() returned error #2 — the file is not a "
              "PDF or is damaged");
    EXPECT_EQ(loadFailure("not a pdf at all"),
              "Loading file 'bad.pdf' failed, pdf_open_document_with_stream() returned error #2 — the file is not a "
              "PDF or is damaged");

    // Nothing creates this file, so opening it fails with the plain text about opening a file and
    // not with the load message used for damaged data.
    const std::string missing = QDir::temp().filePath("missing.pdf").toStdString();
    try {
        openFile(missing);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't open file " + missing);
    }
}

TEST(DocumentFile, UserPasswordIsAPasswordFailure)
{
    const std::string plain = test::writeTempFile("plain.pdf", widthsPdf({100}));
    const std::string locked = QDir::temp().filePath("locked.pdf").toStdString();
    // The arguments after --encrypt are the user password, the owner password and the key length
    // in bits; the "--" ends the encryption options, and the input and output paths follow. The
    // exit code is asserted because the rest of the test needs the encrypted file.
    ASSERT_EQ(runTool("qpdf", {"--encrypt", "user", "owner", "256", "--", QString::fromStdString(plain),
                               QString::fromStdString(locked)}),
              0);
    try {
        openFile(locked);
        FAIL();
    } catch (const toolbox::error::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Loading file '" + locked +
                      "' failed, pdf_open_document_with_stream() returned error #3 — the file needs a password");
    }
    // Only an owner password: opens.
    const std::string ownerOnly = QDir::temp().filePath("owner.pdf").toStdString();
    ASSERT_EQ(runTool("qpdf", {"--encrypt", "", "owner", "256", "--", QString::fromStdString(plain),
                               QString::fromStdString(ownerOnly)}),
              0);
    EXPECT_EQ(widthsOf(openFile(ownerOnly).get()), std::vector<int>{100});
}

TEST(DocumentFile, InfoValuesAreDecodedText)
{
    auto objects = test::pageTree({"/MediaBox [0 0 10 10]"});
    // A page tree with one page fills objects 1 to 3, so this dictionary becomes object 4, the one
    // /Info points to. Its values cover four kinds: UTF-16 text marked by a leading FEFF, a plain
    // string, a name and an integer. All must come back as text, the name without its slash.
    objects.push_back("<< /GTS_PDFXVersion <FEFF005000440046002F0058002D0034> /Title (Plain) /Trapped /False "
                      "/Count 3 >>");
    DocumentHandle document = openBytes(test::buildPdf(objects, "/Info 4 0 R"));
    EXPECT_EQ(infoValue(document.get(), "GTS_PDFXVersion"), "PDF/X-4");
    EXPECT_EQ(infoValue(document.get(), "Title"), "Plain");
    EXPECT_EQ(infoValue(document.get(), "Trapped"), "False");
    EXPECT_EQ(infoValue(document.get(), "Count"), "3");
    // A missing key gives an empty string and no error, and so does a file without an Info
    // dictionary.
    EXPECT_EQ(infoValue(document.get(), "Author"), "");

    DocumentHandle withoutInfo = openBytes(widthsPdf({10}));
    EXPECT_EQ(infoValue(withoutInfo.get(), "Title"), "");
}

TEST(DocumentFile, XmpIsReturnedDecoded)
{
    const QByteArray packet = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta/><?xpacket end='r'?>";
    auto objects = test::pageTree({"/MediaBox [0 0 10 10]"});
    // The catalog is object 1, at index 0. It is replaced as a whole to add /Metadata, so /Pages
    // has to be repeated here.
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R >>";
    // The packet is stored compressed, so the comparison below holds only if the stream is
    // decompressed on reading.
    objects.push_back(test::flateStreamObject("/Type /Metadata /Subtype /XML", packet));
    DocumentHandle document = openBytes(test::buildPdf(objects));
    QByteArray xmp;
    readXMPData(document.get(), xmp);
    EXPECT_EQ(xmp, packet);

    DocumentHandle without = openBytes(widthsPdf({10}));
    // The variable still holds the packet from the first document, so this also checks that
    // readXMPData empties its output when there is no metadata.
    readXMPData(without.get(), xmp);
    EXPECT_TRUE(xmp.isEmpty());
}

TEST(DocumentFile, PagesAreInsertedAndRemoved)
{
    DocumentHandle target = openBytes(widthsPdf({100, 200, 300}));
    DocumentHandle source = openBytes(widthsPdf({410, 420, 430}));
    // The arguments are target, position, source and source page. Page 2 of the source, 430 wide,
    // goes in front of the target's page 1.
    importPage(target.get(), 1, source.get(), 2);
    EXPECT_EQ(widthsOf(target.get()), (std::vector<int>{100, 430, 200, 300}));
    // A position equal to the page count, here 4, appends. Source and target may be the same
    // document.
    importPage(target.get(), 4, target.get(), 0);
    EXPECT_EQ(widthsOf(target.get()), (std::vector<int>{100, 430, 200, 300, 100}));
    deletePage(target.get(), 1);
    EXPECT_EQ(widthsOf(target.get()), (std::vector<int>{100, 200, 300, 100}));

    // The target has four pages by now, so position 5 leaves a gap and is refused; source page 3
    // does not exist in a file of three. Deleting past the end throws a different type,
    // std::out_of_range.
    EXPECT_THROW(importPage(target.get(), 5, source.get(), 0), toolbox::error::exception);
    EXPECT_THROW(importPage(target.get(), 0, source.get(), 3), toolbox::error::exception);
    EXPECT_THROW(deletePage(target.get(), 4), std::out_of_range);
    // The three refused calls must have changed nothing.
    EXPECT_EQ(widthsOf(target.get()), (std::vector<int>{100, 200, 300, 100}));
}

TEST(DocumentFile, SaveReplacesAnExistingFile)
{
    const std::string path = test::writeTempFile("saved.pdf", "old bytes");
    DocumentHandle document = openBytes(widthsPdf({100, 200}));
    // Copying page 1 to the front turns {100, 200} into {200, 100, 200}, so the saved file has to
    // contain the edit and not just the bytes that were loaded.
    importPage(document.get(), 0, document.get(), 1);
    saveDocument(document.get(), path);
    EXPECT_EQ(runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    EXPECT_EQ(widthsOf(openFile(path).get()), (std::vector<int>{200, 100, 200}));

    DocumentHandle fresh = createDocument();
    EXPECT_EQ(countPages(fresh.get()), 0u);
}

TEST(DocumentFile, FailedSaveLeavesNoFile)
{
    DocumentHandle document = openBytes(widthsPdf({100}));
    // The folder is missing, so the file cannot be created; the message has to end with the
    // system's reason.
    const std::string path = QDir::temp().filePath("no/such/folder/out.pdf").toStdString();
    try {
        saveDocument(document.get(), path);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't open file " + path + ": No such file or directory");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(DocumentFile, ASaveOntoAFullDiskKeepsTheOldFileAndSaysWhy)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const std::string path = disk.filePath("out.pdf").toStdString();
    const QByteArray old = "an earlier output";
    QFile existing(QString::fromStdString(path));
    // The old file is written and closed before the disk is filled, while there is still room for
    // it.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    disk.fill();

    // One small enough to sit in a write buffer until the end, one written on the way.
    for (const int pages : {1, 3000}) {
        SCOPED_TRACE(pages);
        DocumentHandle document = openBytes(widthsPdf(std::vector<int>(std::size_t(pages), 100)));
        try {
            saveDocument(document.get(), path);
            ADD_FAILURE() << "saved onto a full disk";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to save file '" + path + "': No space left on device");
        }
        QFile kept(QString::fromStdString(path));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        // Hidden files are listed too, so a temporary copy with a leading dot would be noticed.
        // The filler is the file that takes up the space.
        EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList({".filler", "out.pdf"}));
    }
}

// A save to a slow disk hears a cancel between two blocks: the temporary copy
// goes, and the old file stays as it was.
TEST(DocumentFile, ASaveGivenUpMidwayKeepsTheOldFileAndLeavesNoCopy)
{
    const QString folder = QDir::temp().filePath("given up");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray old = "an earlier output";
    const std::string path = QDir(folder).filePath("out.pdf").toStdString();
    QFile existing(QString::fromStdString(path));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    // The document must be large enough to be written in more than two blocks, or the save would
    // end before the cancel below is given.
    DocumentHandle document = openBytes(widthsPdf(std::vector<int>(6000, 100)));

    int blocks = 0;
    // The callback is asked whether to cancel: calls one and two answer no, the third and later
    // ones yes. The object is named so that it lives through the save.
    const toolbox::qt::ui::ThreadWork work([&blocks] { return ++blocks > 2; });
    EXPECT_THROW(saveDocument(document.get(), path), toolbox::qt::ui::OperationCanceled);

    // Given up after two blocks, and asked once more as it failed.
    EXPECT_GE(blocks, 3);
    QFile kept(QString::fromStdString(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}
