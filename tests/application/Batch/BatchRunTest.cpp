/*
 * Runs whole batches through the controller and judges them by what is left: the jobs' statuses,
 * their exact logs and the files in the output folder. A test writes its scripts as sources, hands
 * them to prepare(), starts the batch and lets events through in finishes() before it reads any
 * result, because the jobs run on a worker. Where something has to happen in the middle of a
 * batch, a script waits for a file: one that a test creates later holds the job until then, and
 * one that is never created keeps its child running until something ends it.
 */
#include "application/Jobs/ImpositionProcess.h"
#include "tests/application/Batch/BatchFixture.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/application/Jobs/StandIn.h"
#include "tests/support/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace folvane::test;

namespace {

// The line above and below each heading of a job's log. Logs are compared as whole text, so its
// length counts.
const QString frame = "======================================";

// Makes an empty file, or empties the one that is there. The folder has to exist already. The
// temporary QFile closes at the end of the statement, so the file is there for others once this
// returns.
void create(const QString& path)
{
    QFile(path).open(QIODevice::WriteOnly);
}

// Compares both logs whole, so the order of their sections is fixed too: the paths, then for the
// failed job the warning and where its output went, then the child's output. The job that succeeds
// has no warning section.
TEST_F(BatchFixture, LogShowsTheFilesTheErrorsAndTheChildsOutput)
{
    // The error shows up twice in the log, as the reason with "- " before it and again in the
    // child's output. The doubled backslash keeps the script's line break as two characters, so
    // the script stays one line.
    const QString failing =
        source("in/failing.pdf", {"error Preset missing", "stdout 10:00:01 INFORMATION: ended\\n", "exit 1"});
    const QString imposed = source("in/imposed.pdf", {"stdout File successfully imposed\\n"});
    BatchModeController controller;
    prepare(controller, {failing, imposed});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Failed, BatchJob::Done}));
    EXPECT_EQ(job(controller, 0)->log(), "Source file: " + failing + "\nTarget file: " + output +
                                             "/failing_Imposed.pdf\nPreset file: " + preset + "\n\n\n\n" + frame +
                                             "\nWARNING!\n" + frame + "\n- ERROR:       Preset missing\n\n\n\n" +
                                             "The output of the failed imposition was moved aside to: " + output +
                                             "/failing_Imposed.pdf.failed\n\n\n\n" + frame + "\nImposition Log\n" +
                                             frame + "\nERROR:       Preset missing\n10:00:01 INFORMATION: ended\n\n");
    EXPECT_EQ(job(controller, 1)->log(), "Source file: " + imposed + "\nTarget file: " + output +
                                             "/imposed_Imposed.pdf\nPreset file: " + preset + "\n\n\n\n" + frame +
                                             "\nImposition Log\n" + frame + "\nFile successfully imposed\n\n");
}

// The job under way may never end by itself.
TEST_F(BatchFixture, StopEndsTheJobUnderWayAndStartsNoOther)
{
    // Only the second source waits, so job 0 is done, job 1 is under way at the stop and jobs 2 to
    // 4 have not begun.
    QStringList sources;
    for (int i = 1; i <= 5; ++i)
        sources << source(QString("in/%1.pdf").arg(i), i == 2 ? QStringList{"wait " + path("never")} : QStringList{});
    BatchModeController controller;
    prepare(controller, sources);

    controller.start();
    // Stopping before the second child runs could catch the batch at another job, and the statuses
    // below would differ.
    ASSERT_TRUE(processes(*job(controller, 1)));
    controller.stop();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller),
              QList<int>({BatchJob::Done, BatchJob::Failed, BatchJob::Waiting, BatchJob::Waiting, BatchJob::Waiting}));
    EXPECT_TRUE(job(controller, 1)
                    ->log()
                    .contains(frame + "\nWARNING!\n" + frame + "\n - FATAL ERROR: Imposition process was stopped\n"));
    // A job that never began has an empty log, without even the lines naming its files.
    EXPECT_EQ(job(controller, 2)->log(), "");
    EXPECT_EQ(everythingIn(output), QStringList{"1_Imposed.pdf"});
}

// Each job is ended when it passes its time, and the batch goes on.
TEST_F(BatchFixture, JobPastTheTimeLimitFailsAndTheNextOneRuns)
{
    // The limit is set by a free function, not on the controller, so it would outlast this batch;
    // it is taken back below for the tests that follow.
    setImpositionTimeLimit(std::chrono::seconds(1));
    BatchModeController controller;
    prepare(controller, {source("in/endless.pdf", {"wait " + path("never")}), source("in/next.pdf")});

    controller.start();
    ASSERT_TRUE(finishes(controller));
    setImpositionTimeLimit({});

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Failed, BatchJob::Done}));
    EXPECT_TRUE(
        job(controller, 0)
            ->log()
            .contains(" - FATAL ERROR: Imposition process timed out: it ran longer than 1 seconds and was ended\n"));
    EXPECT_EQ(everythingIn(output), QStringList{"next_Imposed.pdf"});
}

// Downstream automation takes whatever appears under the target name.
TEST_F(BatchFixture, FailedChildsOutputIsMovedAsideUnderAFailedName)
{
    const QString target = output + "/report_Imposed.pdf";
    QDir().mkpath(output);
    // Takes the name the output would be moved to, so that the next free one is used: the number
    // goes before the suffix, giving "report_Imposed.pdf 1.failed".
    create(target + ".failed");
    BatchModeController controller;
    prepare(controller, {source("in/report.pdf", {"error refused", "exit 1"})});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    EXPECT_FALSE(QFile::exists(target));
    const QString aside = output + "/report_Imposed.pdf 1.failed";
    EXPECT_EQ(fileText(aside), fileText(path("in/report.pdf")));
    EXPECT_TRUE(
        job(controller, 0)
            ->log()
            .contains("\n- ERROR:       refused\n\n\n\nThe output of the failed imposition was moved aside to: " +
                      aside + "\n"));
}

// A child that fails before it writes leaves the target of an earlier run
// alone, and nothing of its own.
TEST_F(BatchFixture, FailedChildThatWroteNothingLeavesTheTargetAlone)
{
    const QString target = output + "/report_Imposed.pdf";
    QDir().mkpath(output);
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier result");
    earlier.close();
    BatchModeController controller;
    prepare(controller, {source("in/report.pdf", {"crash"})});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
    EXPECT_EQ(fileText(target), "an earlier result");
    // The earlier target is all there is: the crash leaves no ".failed" file either.
    EXPECT_EQ(everythingIn(output), QStringList{"report_Imposed.pdf"});
    EXPECT_FALSE(job(controller, 0)->log().contains("moved aside"));
}

// A warning section does not mean failure: the job still counts as Done, and the warning comes
// before the child's output.
TEST_F(BatchFixture, RepairedSourceIsDoneWithTheWarning)
{
    BatchModeController controller;
    prepare(controller, {source("in/cut.pdf", {"repaired"})});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Done});
    EXPECT_TRUE(job(controller, 0)
                    ->log()
                    .contains(frame + "\nWARNING!\n" + frame +
                              "\nthe source was damaged and repaired; check the output\n\n\n\n" + frame +
                              "\nImposition Log\n"));
}

TEST_F(BatchFixture, StopWithoutABatchLeavesTheNextOneWhole)
{
    BatchModeController controller;
    prepare(controller, {source("in/1.pdf"), source("in/2.pdf")});

    // This stop has nothing to end and must not be remembered; otherwise the batch started next
    // would end early, with jobs left Waiting.
    controller.stop();
    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Done}));
}

// Files are looked at when a job's turn comes, not when the batch starts. The first job is held
// while the files of the later ones vanish, and still ends as Done because its child already runs.
TEST_F(BatchFixture, JobsWhoseFilesVanishedEndWithTheirOneLine)
{
    const QString vanishing = source("in/vanishing.pdf");
    BatchModeController controller;
    prepare(controller, {source("in/first.pdf", {"wait " + path("release")}), source("in/second.pdf"), vanishing});

    controller.start();
    ASSERT_TRUE(processes(*job(controller, 0)));
    QFile::remove(preset);
    QFile::remove(vanishing);
    create(path("release"));
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Failed, BatchJob::Failed}));
    EXPECT_EQ(job(controller, 1)->log(), "Preset file does not exist\n");
    // This job lacks both files by now and names the source, so the source is checked before the
    // preset.
    EXPECT_EQ(job(controller, 2)->log(), "Source file does not exist\n");
    EXPECT_FALSE(QFile::exists(output + "/second_Imposed.pdf"));
}

// A child would wait for ever on a FIFO nobody writes, or read a device that
// never ends; a folder is no file to impose. None is opened.
TEST_F(BatchFixture, SourcesAndPresetsThatAreNoFilesEndTheirJobsWithTheirOneLine)
{
    ASSERT_TRUE(QDir().mkpath(path("in/folder.pdf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("in/fifo.pdf")).constData(), 0600), 0);
    // The link itself is no device but leads to one, so the check has to follow links.
    ASSERT_TRUE(QFile::link("/dev/zero", path("in/device.pdf")));
    BatchModeController controller;
    prepare(controller, {path("in/fifo.pdf"), path("in/folder.pdf"), path("in/device.pdf")});
    controller.start();
    ASSERT_TRUE(finishes(controller));
    const QString presetFifo = path("preset.fvPreset");
    ASSERT_EQ(::mkfifo(QFile::encodeName(presetFifo).constData(), 0600), 0);
    BatchModeController withAFifoPreset;
    prepare(withAFifoPreset, {source("in/a.pdf")});
    // Set after prepare() and before start(), so this preset is the one the job meets. The source
    // is a good one, which leaves the preset as the only reason to fail.
    withAFifoPreset.setPresetPath(presetFifo);
    withAFifoPreset.start();
    ASSERT_TRUE(finishes(withAFifoPreset));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Failed, BatchJob::Failed, BatchJob::Failed}));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(job(controller, index)->log(), "Source file is not a regular file\n") << index;
    EXPECT_EQ(job(withAFifoPreset, 0)->log(), "Preset file is not a regular file\n");
    EXPECT_EQ(everythingIn(output), QStringList());
}

// A killed program's job left its folder; no job of this batch gets as far as
// making one of its own there.
TEST_F(BatchFixture, StartRemovesTheFoldersThatJobsOfAKilledProgramLeftInTheOutputFolder)
{
    // Named after another target than this batch's own, which would come from "missing", so the
    // clean-up cannot depend on the names of the batch's jobs.
    const QString left = output + "/.report_Imposed.pdf.part";
    ASSERT_TRUE(QDir().mkpath(left));
    ASSERT_TRUE(QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    create(left + "/imposition.log");
    create(left + "/report_Imposed.pdf");
    BatchModeController controller;
    prepare(controller, {path("in/missing.pdf")});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(job(controller, 0)->log(), "Source file does not exist\n");
    EXPECT_EQ(everythingIn(output), QStringList());
}

// A target that is the source, however the paths name it, would take the
// source's place.
TEST_F(BatchFixture, TargetThatIsTheSourceIsRefusedWithoutAChild)
{
    const QString report = source("in/report.pdf", {"stdout imposed\\n"});
    QFile::link(path("in"), path("link"));
    // The folder has to exist for "in/sub/.." to lead back to "in".
    QDir().mkpath(path("in/sub"));

    // A second name of the file is the file too.
    QDir().mkpath(path("second"));
    ASSERT_EQ(::link(QFile::encodeName(report).constData(), QFile::encodeName(path("second/report.pdf")).constData()),
              0);

    for (const QString& folder : {path("in"), path("link"), path("in/sub/.."), path("second")}) {
        BatchModeController controller;
        controller.setOutputFolder(folder);
        // Without the usual "_Imposed" the target is named report.pdf like its source, so the
        // folder alone decides whether they are one file.
        controller.setOutputTemplate("{name}");
        prepare(controller, {report});

        controller.start();
        ASSERT_TRUE(finishes(controller));

        EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Failed}) << folder.toStdString();
        EXPECT_EQ(job(controller, 0)->log(), "Target file is the same as the source file\n") << folder.toStdString();
        EXPECT_EQ(fileText(report), "stdout imposed\\n\n") << folder.toStdString();
    }
}

// Three sources named report.pdf share one output folder: the first keeps the plain name, the next
// get " 1" and " 2" before the extension, in the order of the sources. Each script prints its own
// folder's letter, so comparing the texts shows that every target came from its own source.
TEST_F(BatchFixture, SourcesOfOneNameGetTargetsOfTheirOwn)
{
    QStringList sources;
    for (const char* folder : {"a", "b", "c"})
        sources << source(QString(folder) + "/report.pdf", {QString("stdout ") + folder});
    BatchModeController controller;
    prepare(controller, sources);

    controller.start();
    ASSERT_TRUE(finishes(controller));

    const QStringList expected = {output + "/report_Imposed.pdf", output + "/report_Imposed 1.pdf",
                                  output + "/report_Imposed 2.pdf"};
    ASSERT_EQ(targets(controller), expected);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fileText(expected[i]), fileText(sources[i])) << expected[i].toStdString();
}

// The worker would otherwise go on with a destroyed controller; quitting the
// program must not wait for a child that may never end.
TEST_F(BatchFixture, DestroyingTheControllerEndsTheJobUnderWay)
{
    // Held by pointer so that the test can destroy it while the first child still waits.
    auto controller = std::make_unique<BatchModeController>();
    prepare(*controller, {source("in/endless.pdf", {"wait " + path("never")}), source("in/next.pdf")});
    controller->start();
    ASSERT_TRUE(processes(*job(*controller, 0)));

    controller.reset();

    EXPECT_FALSE(QFile::exists(output + "/endless_Imposed.pdf"));
    EXPECT_FALSE(QFile::exists(output + "/next_Imposed.pdf"));
    // Delivers what the worker may have posted before it ended, so that a late call to the
    // destroyed controller would show within this test.
    QCoreApplication::processEvents();
}

// Clears once the batch has finished; clearing during a run is the next test.
TEST_F(BatchFixture, ClearJobsForgetsTheLastBatch)
{
    BatchModeController controller;
    prepare(controller, {source("in/report.pdf")});
    controller.start();
    ASSERT_TRUE(finishes(controller));

    controller.clearJobs();

    EXPECT_TRUE(controller.jobs().isEmpty());
}

// The view never clears a running batch; should it, the worker's jobs still
// go on the interface thread, where the view reads them.
TEST_F(BatchFixture, JobsClearedWhileRunningAreDestroyedOnTheInterfaceThread)
{
    BatchModeController controller;
    prepare(controller, {source("in/slow.pdf", {"wait " + path("release")})});
    controller.start();
    ASSERT_TRUE(processes(*job(controller, 0)));
    // Atomic because the job might be destroyed on the worker's thread. The connection has no
    // receiver object, so the lambda runs in whichever thread destroys the job, and that is the
    // thread it records.
    std::atomic<QThread*> destroyedOn{nullptr};
    QObject::connect(job(controller, 0), &QObject::destroyed,
                     [&destroyedOn] { destroyedOn = QThread::currentThread(); });

    // The connection has to be made before this, as the controller no longer gives out the job
    // afterwards.
    controller.clearJobs();
    create(path("release"));
    ASSERT_TRUE(finishes(controller));

    // The end of the batch does not promise that the job is gone yet, so events are let through
    // until it is.
    ASSERT_TRUE(QTest::qWaitFor([&destroyedOn] { return destroyedOn != nullptr; }, 30000));
    EXPECT_EQ(destroyedOn, QThread::currentThread());
}

} // namespace
