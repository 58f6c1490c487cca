#include "tests/application/Batch/BatchFixture.h"
#include "tests/application/Batch/StandIn.h"
#include "tests/support/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace folvane::test;

namespace {

const QString frame = "======================================";

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void create(const QString& path)
{
    QFile(path).open(QIODevice::WriteOnly);
}

TEST_F(BatchFixture, LogShowsTheFilesTheErrorsAndTheChildsOutput)
{
    const QString failing = source("in/failing.pdf", {"stdout 10:00:00 ERROR:       Preset missing\\nmore detail\\n"
                                                      "10:00:01 INFORMATION: ended\\n",
                                                      "exit 1"});
    const QString imposed = source("in/imposed.pdf", {"stdout File successfully imposed\\n"});
    BatchModeController controller;
    prepare(controller, {failing, imposed});

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Failed, BatchJob::Done}));
    EXPECT_EQ(job(controller, 0)->log(),
              "Source file: " + failing + "\nTarget file: " + output + "/failing_Imposed.pdf\nPreset file: " + preset +
                  "\n\n\n\n" + frame + "\nWARNING!\n" + frame + "\n- ERROR:       Preset missing\nmore detail\n\n\n\n" +
                  frame + "\nImposition Log\n" + frame +
                  "\n10:00:00 ERROR:       Preset missing\nmore detail\n10:00:01 INFORMATION: ended\n\n");
    EXPECT_EQ(job(controller, 1)->log(),
              "Source file: " + imposed + "\nTarget file: " + output + "/imposed_Imposed.pdf\nPreset file: " + preset +
                  "\n\n\n\n" + frame + "\nImposition Log\n" + frame + "\nFile successfully imposed\n\n");
}

TEST_F(BatchFixture, StopLetsTheJobUnderWayEndAndStartsNoOther)
{
    QStringList sources;
    for (int i = 1; i <= 5; ++i)
        sources << source(QString("in/%1.pdf").arg(i), i == 2 ? QStringList{"wait " + path("release")} : QStringList{});
    BatchModeController controller;
    prepare(controller, sources);

    controller.start();
    ASSERT_TRUE(processes(*job(controller, 1)));
    controller.stop();
    create(path("release"));
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Done, BatchJob::Waiting, BatchJob::Waiting,
                                                BatchJob::Waiting}));
    EXPECT_EQ(job(controller, 2)->log(), "");
    EXPECT_FALSE(QFile::exists(output + "/3_Imposed.pdf"));
}

TEST_F(BatchFixture, StopWithoutABatchLeavesTheNextOneWhole)
{
    BatchModeController controller;
    prepare(controller, {source("in/1.pdf"), source("in/2.pdf")});

    controller.stop();
    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Done, BatchJob::Done}));
}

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
    EXPECT_EQ(job(controller, 2)->log(), "Source file does not exist\n");
    EXPECT_FALSE(QFile::exists(output + "/second_Imposed.pdf"));
}

// A target that is the source, however the paths name it, would take the
// source's place.
TEST_F(BatchFixture, TargetThatIsTheSourceIsRefusedWithoutAChild)
{
    const QString report = source("in/report.pdf", {"stdout imposed\\n"});
    QFile::link(path("in"), path("link"));
    QDir().mkpath(path("in/sub"));

    for (const QString& folder : {path("in"), path("link"), path("in/sub/..")}) {
        BatchModeController controller;
        controller.setOutputFolder(folder);
        controller.setOutputTemplate("{name}");
        prepare(controller, {report});

        controller.start();
        ASSERT_TRUE(finishes(controller));

        EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Failed}) << folder.toStdString();
        EXPECT_EQ(job(controller, 0)->log(), "Target file is the same as the source file\n") << folder.toStdString();
        EXPECT_EQ(fileText(report), "stdout imposed\\n\n") << folder.toStdString();
    }
}

TEST_F(BatchFixture, SourcesOfOneNameGetTargetsOfTheirOwn)
{
    const QStringList sources = {source("a/report.pdf"), source("b/report.pdf"), source("c/report.pdf")};
    BatchModeController controller;
    prepare(controller, sources);

    controller.start();
    ASSERT_TRUE(finishes(controller));

    const QStringList expected = {output + "/report_Imposed.pdf", output + "/report_Imposed 1.pdf",
                                  output + "/report_Imposed 2.pdf"};
    ASSERT_EQ(targets(controller), expected);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(standInArguments(expected[i]).value(2), sources[i]) << expected[i].toStdString();
}

TEST_F(BatchFixture, DestroyingTheControllerWaitsForTheJobUnderWay)
{
    auto controller = std::make_unique<BatchModeController>();
    prepare(*controller, {source("in/slow.pdf", {"sleep 300"}), source("in/next.pdf")});
    controller->start();
    ASSERT_TRUE(processes(*job(*controller, 0)));

    controller.reset();

    EXPECT_TRUE(QFile::exists(output + "/slow_Imposed.pdf"));
    EXPECT_FALSE(QFile::exists(output + "/next_Imposed.pdf"));
    QCoreApplication::processEvents();
}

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
    std::atomic<QThread*> destroyedOn{nullptr};
    QObject::connect(job(controller, 0), &QObject::destroyed,
                     [&destroyedOn] { destroyedOn = QThread::currentThread(); });

    controller.clearJobs();
    create(path("release"));
    ASSERT_TRUE(finishes(controller));

    ASSERT_TRUE(QTest::qWaitFor([&destroyedOn] { return destroyedOn != nullptr; }, 30000));
    EXPECT_EQ(destroyedOn, QThread::currentThread());
}

} // namespace
