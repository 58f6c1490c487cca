// The interface left monitoring its hot folders while its steps helper stops
// answering (SIGSTOP) or is killed, as a print shop leaves it running: Stop
// and Quit do not wait on a helper that does not answer, which is ended, and
// nothing it staged is left; idle, the view says that the helper does not
// answer; a job whose helper was killed is imposed once by the next helper.
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/ChildProcesses.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;
using folvane::test::endsWithin;
using folvane::test::everythingIn;
using program_test::hotFolderEntry;
using program_test::jobFoldersIn;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::HasSubstr;
using ::testing::Not;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";

// The run's steps helper, once one runs: -1 when none did within the limit.
qint64 stepsHelperOf(const MonitoringProgram& program, std::chrono::milliseconds limit = 30s)
{
    qint64 helper = -1;
    waitUntil(
        [&] {
            QList<qint64> helpers = program.children();
            for (const qint64 imposing : program.impositions())
                helpers.removeAll(imposing);
            helper = helpers.size() == 1 ? helpers.first() : -1;
            return helper > 0;
        },
        limit);
    return helper;
}

class StoppedHelperProgramTest : public program_test::CommandLineTest
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(input));
    }

    QString slowPreset(int milliseconds) const
    {
        return program_test::writeSlowPreset(folder.filePath("slow.fvPreset"), milliseconds);
    }

    QTemporaryDir folder;
    const QString input = folder.filePath("in");
};

// The helper stops as the job's child runs: Stop ends monitoring, and Quit
// the program, within seconds; the helper is ended, and what the job staged
// goes with it.
TEST_F(StoppedHelperProgramTest, StopAndQuitDoNotWaitOnAStoppedHelperWhichIsEndedWithWhatItStaged)
{
    for (const bool stopFirst : {true, false}) {
        SCOPED_TRACE(stopFirst ? "Stop, then Quit" : "Quit");
        const QString output = folder.filePath(stopFirst ? "out-stopped" : "out-quit");
        MonitoringProgram program({hotFolderEntry(input, output, slowPreset(20000))});
        ASSERT_EQ(program.problem(), "");
        ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
        const qint64 child = program.jobChild();
        ASSERT_GT(child, 0);
        const qint64 helper = stepsHelperOf(program);
        ASSERT_GT(helper, 0);
        ASSERT_TRUE(waitUntil([&] { return !jobFoldersIn(output).isEmpty(); }, 10s));

        ASSERT_EQ(::kill(pid_t(helper), SIGSTOP), 0);
        if (stopFirst) {
            EXPECT_TRUE(program.stopWithin(5s)) << "monitoring still runs 5 s after Stop";
            EXPECT_TRUE(endsWithin(helper, 10s));
            EXPECT_TRUE(waitUntil([&] { return jobFoldersIn(output).isEmpty(); }, 10s))
                << everythingIn(output).join(' ').toStdString();
        }
        EXPECT_TRUE(program.quitWithin(10s)) << "the program still runs 10 s after Quit";
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process().exitCode(), 0);
        EXPECT_TRUE(endsWithin(helper, 10s));
        EXPECT_TRUE(endsWithin(child, 10s));
        EXPECT_FALSE(QFile::exists(output + "/sample_Imposed.pdf"));
        ::kill(pid_t(helper), SIGKILL);
        ASSERT_TRUE(QFile::remove(input + "/sample.pdf"));
    }
}

// While no job runs, the listing a new file asks for does not come back from
// a stopped helper: the view says that the helper does not answer, not the
// folder, and the file is imposed once it answers again.
TEST_F(StoppedHelperProgramTest, IdleTheViewSaysThatTheHelperDoesNotAnswer)
{
    MonitoringProgram program(
        {hotFolderEntry(input, folder.filePath("out"), FOLVANE_ROOT "/examples/booklet.fvPreset")});
    ASSERT_EQ(program.problem(), "");
    const qint64 helper = stepsHelperOf(program);
    ASSERT_GT(helper, 0);

    ASSERT_EQ(::kill(pid_t(helper), SIGSTOP), 0);
    ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
    EXPECT_TRUE(waitUntil([&] { return !program.folderProblem().isEmpty(); }, 30s));
    EXPECT_THAT(program.folderProblem().toStdString(), HasSubstr("the program's helper process does not answer"));
    EXPECT_THAT(program.folderProblem().toStdString(), Not(HasSubstr("source folder")));

    ASSERT_EQ(::kill(pid_t(helper), SIGCONT), 0);
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 30s))
        << program.folderProblem().toStdString();
    EXPECT_TRUE(waitUntil([&] { return program.jobStatus(0) == 2; }, 60s)) << program.jobLog(0).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
}

// The helper is killed while the job's child runs, once or twice: the job
// fails only because of it, and is run once more by the next helper, which
// imposes it once; a second such end fails it, saying why.
TEST_F(StoppedHelperProgramTest, AJobWhoseHelperIsKilledIsImposedOnceByTheNextOrFailsTheSecondTime)
{
    for (const int kills : {1, 2}) {
        SCOPED_TRACE(kills == 1 ? "killed once" : "killed twice");
        const QString output = folder.filePath(QString("out-%1").arg(kills));
        MonitoringProgram program({hotFolderEntry(input, output, slowPreset(3000))});
        ASSERT_EQ(program.problem(), "");
        ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
        for (int kill = 0; kill < kills; ++kill) {
            const qint64 child = program.jobChild();
            ASSERT_GT(child, 0);
            const qint64 helper = stepsHelperOf(program);
            ASSERT_GT(helper, 0);
            ASSERT_EQ(::kill(pid_t(helper), SIGKILL), 0);
            EXPECT_TRUE(endsWithin(child, 10s));
        }
        // The log's last words may come after the status.
        const char* const told = kills == 1 ? "File successfully imposed"
                                            : "The program's helper process that ran the job ended before the job did";
        ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2 && program.jobLog(0).contains(told); }, 60s))
            << program.jobLog(0).toStdString();
        if (kills == 1) {
            EXPECT_EQ(program.jobStatus(0), 2) << program.jobLog(0).toStdString();
            EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr(told));
            EXPECT_EQ(everythingIn(output), QStringList{"sample_Imposed.pdf"});
        } else {
            EXPECT_EQ(program.jobStatus(0), 3);
            EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr(told));
            EXPECT_TRUE(waitUntil([&] { return everythingIn(output).isEmpty(); }, 10s))
                << everythingIn(output).join(' ').toStdString();
        }
        // One job, never a second for the same file.
        EXPECT_EQ(program.jobStatus(1), -1);
        EXPECT_TRUE(QFile::exists(input + "/sample.pdf"));
        EXPECT_TRUE(program.quitWithin(10s));
        ASSERT_TRUE(QFile::remove(input + "/sample.pdf"));
    }
}

} // namespace
