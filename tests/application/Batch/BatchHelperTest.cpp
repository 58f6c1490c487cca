// A batch whose steps helper stops answering (SIGSTOP) or is killed while a
// job's child runs, the helper the built program and the child the
// stand-in: Stop does not wait on a helper that does not answer, which is
// ended, and the job fails saying so, with nothing staged left; a job whose
// helper was killed is imposed once by the next helper, and fails the
// second time, saying why.
#include "tests/application/Batch/BatchFixture.h"
#include "tests/application/Jobs/ChildProcesses.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

#include <unistd.h>

using namespace folvane::test;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace {

// The steps helper of this process, once one runs; -1 when none did soon.
qint64 stepsHelper()
{
    qint64 helper = -1;
    const bool found = QTest::qWaitFor(
        [&helper] {
            for (const qint64 child : childProcessesOf(::getpid())) {
                QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(child));
                if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains("--file-steps"))
                    helper = child;
            }
            return helper > 0;
        },
        30000);
    return found ? helper : -1;
}

// The lines of the file; none when there is none.
int linesIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

class BatchHelperTest : public BatchFixture
{
protected:
    // A job whose child notes each of its runs and begins its log, as the
    // program's child does, then waits for the gate.
    QString gatedSource() const
    {
        return source("in/gated.pdf",
                      {"append " + runs + " run\\n", "append imposition.log started\\n", "wait " + gate});
    }

    bool runsFor(int count) const
    {
        return QTest::qWaitFor([this, count] { return linesIn(runs) >= count; }, 30000);
    }

    const QString runs = path("runs");
    const QString gate = path("gate");
};

TEST_F(BatchHelperTest, StopDoesNotWaitOnAStoppedHelperWhichIsEndedAndTheJobFailsSayingSo)
{
    BatchModeController controller;
    prepare(controller, {gatedSource(), source("in/next.pdf")});
    controller.start();
    ASSERT_TRUE(runsFor(1));
    const qint64 helper = stepsHelper();
    ASSERT_GT(helper, 0);
    ASSERT_FALSE(everythingIn(output).isEmpty());

    ASSERT_EQ(::kill(pid_t(helper), SIGSTOP), 0);
    // The child would end now, and its output be left staged.
    QFile(gate).open(QIODevice::WriteOnly);
    controller.stop();
    EXPECT_TRUE(QTest::qWaitFor([&controller] { return !controller.running(); }, 5000))
        << "the batch still runs 5 s after Stop";
    EXPECT_TRUE(endsWithin(helper, 10s));
    EXPECT_EQ(statuses(controller), QList<int>({BatchJob::Failed, BatchJob::Waiting}));
    EXPECT_THAT(job(controller, 0)->log().toStdString(),
                HasSubstr("The program's helper process that ran the job does not answer"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return everythingIn(output).isEmpty(); }, 10000))
        << everythingIn(output).join(' ').toStdString();
    controller.dispose();
    ::kill(pid_t(helper), SIGKILL);
}

TEST_F(BatchHelperTest, AJobWhoseHelperIsKilledIsImposedOnceByTheNextOrFailsTheSecondTime)
{
    for (const int kills : {1, 2}) {
        SCOPED_TRACE(kills == 1 ? "killed once" : "killed twice");
        QFile::remove(runs);
        QFile::remove(gate);
        BatchModeController controller;
        controller.setOutputFolder(path(QString("out-%1").arg(kills)));
        prepare(controller, {gatedSource()});
        controller.start();
        for (int kill = 1; kill <= kills; ++kill) {
            ASSERT_TRUE(runsFor(kill));
            const qint64 helper = stepsHelper();
            ASSERT_GT(helper, 0);
            ASSERT_EQ(::kill(pid_t(helper), SIGKILL), 0);
            ASSERT_TRUE(endsWithin(helper, 10s));
        }
        if (kills == 1) {
            ASSERT_TRUE(runsFor(2));
            QFile(gate).open(QIODevice::WriteOnly);
        }
        ASSERT_TRUE(finishes(controller));

        if (kills == 1) {
            EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Done}) << job(controller, 0)->log().toStdString();
            EXPECT_EQ(everythingIn(controller.outputFolder()), QStringList{"gated_Imposed.pdf"});
        } else {
            EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Failed});
            EXPECT_THAT(job(controller, 0)->log().toStdString(),
                        HasSubstr("The program's helper process that ran the job ended before the job did"));
            EXPECT_TRUE(
                QTest::qWaitFor([&controller] { return everythingIn(controller.outputFolder()).isEmpty(); }, 10000))
                << everythingIn(controller.outputFolder()).join(' ').toStdString();
        }
        // The first run, which its helper took with it, and one more.
        EXPECT_EQ(linesIn(runs), 2);
    }
}

} // namespace
