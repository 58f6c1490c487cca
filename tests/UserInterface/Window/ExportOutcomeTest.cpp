// "Generate PDF" that writes nothing, and says why: a cancel heard while the
// file is saved to a slow share, and a source that another program cut or
// rewrote on disk since it was opened. Either way the earlier file stays.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/TestFileSystem.h"

#include "UserInterface/QMLController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace interface_test {
namespace {

const QByteArray earlierExport = "an earlier export";

class ExportOutcome : public WindowTest
{
protected:
    // Its button is there, and the menu waits for it.
    bool progressPopupIsUp() const { return findItem("cancelExportButton") || !menu().enabled(); }

    static void writeEarlierExport(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlierExport);
    }

    // The bytes written so far into a file beside the earlier export: the
    // save's temporary copy, which is there only while the save runs.
    static qint64 savedBeside(const QString& folder)
    {
        qint64 saved = 0;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (entry.fileName() != "job.pdf")
                saved += entry.size();
        }
        return saved;
    }
};

TEST_F(ExportOutcome, CancelWhileTheFileIsSavedToASlowShareKeepsTheEarlierFileAndSaysSo)
{
    const QString folder = QDir::temp().filePath("share");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two seconds a block of the engine's output.
    folvane::test::TestFileSystem share(QDir::temp().filePath("slow"), {folder, 32 * 1024});
    if (!share.unavailable().isEmpty())
        GTEST_SKIP() << share.unavailable().toStdString();
    start({QString::fromStdString(mupdf::test::writeTempFile("weighty.pdf", mupdf::test::weightyPdf(100)))});
    waitForChecks();
    writeEarlierExport(folder + "/job.pdf");
    DialogScript::instance().push(share.mountPoint() + "/job.pdf");

    spix::clickItem(findItem("generatePDFButton"));
    // The save has written its first block, and goes on with the next ones.
    ASSERT_TRUE(QTest::qWaitFor([&folder] { return savedBeside(folder) > 0; }, 180000));
    spix::clickItem(findItem("cancelExportButton"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !progressPopupIsUp(); }, 15000));

    EXPECT_EQ(shell_test::fileBytes(folder + "/job.pdf"), earlierExport);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"job.pdf"});
    EXPECT_EQ(askedDialogs().size(), 1) << askedDialogs().join('\n').toStdString();
    QQuickItem* notice = findItem("exportNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(findItem("exportNoticeText")->property("text").toString(),
              "The export was cancelled: nothing was written.");
}

struct SourceChange
{
    const char* name;
    std::function<void(const QString& source)> make;
};

class SourceChangedOnDisk : public ExportOutcome, public ::testing::WithParamInterface<SourceChange>
{ };

// The engine reads the source's objects from its file as it writes the
// sheets: what is gone would leave them without their pages.
TEST_P(SourceChangedOnDisk, FailsTheExportNamingTheFileAndKeepsTheEarlierOne)
{
    const QString source = QDir::temp().filePath("sample.pdf");
    ASSERT_TRUE(QFile::copy(examples + "sample.pdf", source));
    start({source, examples + "booklet.fvPreset"});
    waitForChecks();
    const QString target = QDir::temp().filePath("job.pdf");
    writeEarlierExport(target);
    GetParam().make(source);
    DialogScript::instance().push(target);

    spix::clickItem(findItem("generatePDFButton"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !progressPopupIsUp() && askedDialogs().size() == 2; }, 60000));

    EXPECT_EQ(askedDialogs()[1], "error: PDF generation failed | The source file '" + source +
                                     "' changed on disk since it was opened; reopen it. | ");
    EXPECT_EQ(shell_test::fileBytes(target), earlierExport);
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
}

INSTANTIATE_TEST_SUITE_P(Changes, SourceChangedOnDisk,
                         ::testing::Values(SourceChange{"CutToHalfItsSize",
                                                        [](const QString& source) {
                                                            ASSERT_TRUE(
                                                                QFile::resize(source, QFileInfo(source).size() / 2));
                                                        }},
                                           SourceChange{"RewrittenInPlace",
                                                        [](const QString& source) {
                                                            const QByteArray other = shell_test::fileBytes(
                                                                shell_test::writeSourcePdf("other.pdf", 3));
                                                            QFile file(source);
                                                            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                                            file.write(other);
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace interface_test
