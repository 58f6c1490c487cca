// Batches run by the built program itself, as the batch view runs them.
#include "basics/ProgramPath.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Batch/BatchFixture.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/application/Jobs/SamplePreset.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestFileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>

using namespace folvane::test;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const QString frame = "======================================";

class BatchProgramTest : public BatchFixture
{
protected:
    void SetUp() override
    {
        BatchFixture::SetUp();
        setProgramPath(FOLVANE_PROGRAM);
        QFile::remove(preset);
        QFile::copy(SAMPLE_PRESET, preset);
    }

    QString pdf(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    // The target of a batch of the one source, imposed.
    QString imposedOnce(const QString& name, const QByteArray& content) const
    {
        BatchModeController first;
        prepare(first, {pdf(name, content)});
        first.start();
        EXPECT_TRUE(finishes(first));
        EXPECT_EQ(statuses(first), QList<int>{BatchJob::Done});
        return targets(first).value(0);
    }

    // The first file below the folder, hidden ones too, whose name starts so.
    static QString fileBelow(const QString& folder, const QString& nameStart)
    {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (files.fileName().startsWith(nameStart))
                return file;
        }
        return QString();
    }

    // The job's section of the log that tells why it failed.
    static QString warningOf(const QString& log)
    {
        return log.section(frame + "\nWARNING!\n" + frame + "\n", 1).section("\n\n\n\n" + frame, 0, 0);
    }

    static int qpdfCheck(const QString& file)
    {
        QProcess qpdf;
        qpdf.start("qpdf", {"--check", file});
        qpdf.waitForFinished(-1);
        return qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
    }
};

TEST_F(BatchProgramTest, ImposesEverySourceIntoItsTarget)
{
    BatchModeController controller;
    prepare(controller, {pdf("first.pdf", onePagePdf(1)), pdf("second.pdf", onePagePdf(2))});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Done}));
    for (const QString& target : targets(controller))
        EXPECT_EQ(qpdfCheck(target), 0) << target.toStdString();
    const QString log = job(controller, 0)->log();
    EXPECT_THAT(log.toStdString(), HasSubstr((frame + "\nImposition Log\n" + frame + "\n").toStdString()));
    EXPECT_THAT(log.section("Imposition Log\n" + frame + "\n", 1).toStdString(),
                HasSubstr("File successfully imposed"));
    EXPECT_FALSE(log.contains("WARNING!"));
}

// The child's console error, without its time stamp, is the one-line reason.
TEST_F(BatchProgramTest, DamagedSourceEndsWithTheChildsErrorAsWarning)
{
    BatchModeController controller;
    const QString damaged = pdf("damaged.pdf", "%PDF-1.7\nnot a PDF at all\n");
    prepare(controller, {damaged});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    const QString warning = warningOf(job(controller, 0)->log());
    EXPECT_THAT(warning.toStdString(), StartsWith(("- ERROR:       Loading file '" + damaged +
                                                   "' failed, pdf_open_document_with_stream() returned error #2")
                                                      .toStdString()));
    EXPECT_FALSE(warning.contains('\n')) << warning.toStdString();
    EXPECT_FALSE(QFile::exists(targets(controller).at(0)));
}

// The run writes its output before the preflight fails it.
TEST_F(BatchProgramTest, RunThatFailsAfterWritingLeavesNoFileUnderTheTargetName)
{
    writePreflightFailingPreset(preset);
    BatchModeController controller;
    prepare(controller, {pdf("report.pdf", onePagePdf(1))});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    const QString target = targets(controller).at(0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(qpdfCheck(target + ".failed"), 0);
    const QString log = job(controller, 0)->log();
    EXPECT_THAT(log.toStdString(), HasSubstr("- ERROR:       Preflight failure, "));
    EXPECT_THAT(
        log.toStdString(),
        HasSubstr(("The output of the failed imposition was moved aside to: " + target + ".failed\n").toStdString()));
}

// The new output fails its preflight after it was written; the one a print
// shop may be printing from stays as it was.
TEST_F(BatchProgramTest, FailedRunOfASourceAgainKeepsTheEarlierOutput)
{
    const QString target = imposedOnce("report.pdf", pagesPdf(8));
    const QByteArray earlier = fileBytes(target);

    writePreflightFailingPreset(preset);
    BatchModeController again;
    prepare(again, {pdf("report.pdf", pagesPdf(8, 9))});
    again.start();
    ASSERT_TRUE(finishes(again));

    ASSERT_EQ(statuses(again), QList<int>{BatchJob::Failed});
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_EQ(qpdfCheck(target + ".failed"), 0);
    EXPECT_NE(fileBytes(target + ".failed"), earlier);
    EXPECT_EQ(everythingIn(output), QStringList({"report_Imposed.pdf", "report_Imposed.pdf.failed"}));
}

TEST_F(BatchProgramTest, RepairedSourceIsImposedWithTheWarning)
{
    BatchModeController controller;
    prepare(controller, {pdf("cut.pdf", withStartxrefOff(samplePdf(), 90))});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Done});
    EXPECT_EQ(qpdfCheck(targets(controller).at(0)), 0);
    EXPECT_THAT(job(controller, 0)->log().toStdString(),
                HasSubstr((frame + "\nWARNING!\n" + frame +
                           "\nthe source was damaged and repaired; check the output\n\n\n\n" + frame)
                              .toStdString()));
}

// Its sheets would lose the fonts; the output of the earlier run stays as it
// was, and the job after it runs.
TEST_F(BatchProgramTest, SourceRepairedWithObjectsMissingFailsItsJobAndKeepsTheEarlierOutput)
{
    const QString target = imposedOnce("sample.pdf", samplePdf());
    const QByteArray earlier = fileBytes(target);

    BatchModeController again;
    const QString cut = pdf("sample.pdf", cutSamplePdf(50));
    prepare(again, {cut, pdf("next.pdf", onePagePdf(1))});
    again.start();
    ASSERT_TRUE(finishes(again));

    ASSERT_EQ(statuses(again), QList<int>({BatchJob::Failed, BatchJob::Done}));
    EXPECT_EQ(warningOf(job(again, 0)->log()),
              "- ERROR:       Error: source file '" + cut + "' is damaged: 2 objects its pages use are missing");
    EXPECT_TRUE(fileBytes(target) == earlier);
    EXPECT_EQ(everythingIn(output), QStringList({"next_Imposed.pdf", "sample_Imposed.pdf"}));
}

// The child refuses a preset whose values cannot be read in one line, which is
// the job's reason; the earlier output stays, and the job after it runs.
TEST_F(BatchProgramTest, PresetWhoseValuesCannotBeReadFailsItsJobWithTheChildsLineAndKeepsTheEarlierOutput)
{
    const QString target = imposedOnce("report.pdf", pagesPdf(8));
    const QByteArray earlier = fileBytes(target);

    writeUnreadableSamplePreset(preset);
    BatchModeController again;
    prepare(again, {pdf("report.pdf", pagesPdf(8, 9)), pdf("next.pdf", onePagePdf(1))});
    again.start();
    ASSERT_TRUE(finishes(again));

    ASSERT_EQ(statuses(again), QList<int>({BatchJob::Failed, BatchJob::Failed}));
    EXPECT_EQ(warningOf(job(again, 0)->log()),
              "- ERROR:       Error: preset '" + preset + "' has settings that cannot be read: " + unreadableSheetSize);
    EXPECT_TRUE(fileBytes(target) == earlier);
    EXPECT_EQ(everythingIn(output), QStringList{"report_Imposed.pdf"});
}

// Stopped while its child saves the output to a slow share: the child hears
// the stop inside the save, the earlier output stays as it was and nothing of
// the job is left beside it.
TEST_F(BatchProgramTest, StopWhileTheChildSavesToASlowShareKeepsTheEarlierOutputAndLeavesNothing)
{
    const QString folder = path("share");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two seconds a block of the engine's output.
    TestFileSystem share(path("slow"), {folder, 32 * 1024});
    if (!share.unavailable().isEmpty())
        GTEST_SKIP() << share.unavailable().toStdString();
    const QByteArray earlier = "an earlier output";
    QFile target(folder + "/weighty_Imposed.pdf");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly) && target.write(earlier) == earlier.size());
    target.close();
    BatchModeController controller;
    controller.setOutputFolder(share.mountPoint());
    prepare(controller, {pdf("weighty.pdf", mupdf::test::weightyPdf(100))});

    controller.start();
    // The save's temporary copy in the job's folder has its first block.
    ASSERT_TRUE(QTest::qWaitFor(
        [&folder] {
            const QString saved = fileBelow(folder, ".weighty_Imposed.pdf.folvane-");
            return !saved.isEmpty() && QFileInfo(saved).size() > 0;
        },
        180000));
    controller.stop();
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    const QString log = job(controller, 0)->log();
    EXPECT_EQ(warningOf(log), " - FATAL ERROR: Imposition process was stopped");
    EXPECT_THAT(log.toStdString(), HasSubstr("Imposition cancelled: the destination file was not written"));
    EXPECT_EQ(fileBytes(folder + "/weighty_Imposed.pdf"), earlier);
    EXPECT_EQ(everythingIn(folder), QStringList{"weighty_Imposed.pdf"});
}

// Cut on disk once the child read it, before it writes: what the engine
// reads of it then is gone. The child fails naming the file, and the earlier
// output stays.
TEST_F(BatchProgramTest, SourceCutOnDiskWhileItsChildRunsFailsTheJobAndKeepsTheEarlierOutput)
{
    writeScriptPreset(preset, "var end = Date.now() + 2000; while (Date.now() < end) {}\n"
                              "for (var i = 0; i < fv.pages.length; ++i) fv.add(fv.pages[i]);");
    const QString source = pdf("sample.pdf", samplePdf());
    QDir().mkpath(output);
    const QByteArray earlier = "an earlier output";
    QFile target(output + "/sample_Imposed.pdf");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly) && target.write(earlier) == earlier.size());
    target.close();
    BatchModeController controller;
    prepare(controller, {source});

    controller.start();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return fileText(fileBelow(output, "imposition.log")).contains("Source PDF loaded."); }, 30000));
    ASSERT_TRUE(QFile::resize(source, samplePdf().size() / 2));
    ASSERT_TRUE(finishes(controller));

    ASSERT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    EXPECT_THAT(
        warningOf(job(controller, 0)->log()).toStdString(),
        HasSubstr(("- ERROR:       The source file '" + source + "' changed on disk since it was opened; reopen it.")
                      .toStdString()));
    EXPECT_EQ(fileBytes(output + "/sample_Imposed.pdf"), earlier);
    EXPECT_EQ(everythingIn(output), QStringList{"sample_Imposed.pdf"});
}

} // namespace
