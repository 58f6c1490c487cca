// Hot-folder jobs of the interface left monitoring, each imposed by a real
// child into a folder beside its target: the program killed during a job,
// the job's folder swapped by someone who may write the output folder, and
// what the program's own log keeps.
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/ChildProcesses.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::endsWithin;
using folvane::test::everythingIn;
using program_test::CommandLineTest;
using program_test::fileBytes;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";
// A job folder's name, as whoever swaps the output folder makes one.
const QString staging = ".sample_Imposed.pdf.part";

// The folder of the job of sample.pdf in the output folder; empty while there is none.
QString jobFolderIn(const QString& output)
{
    for (const QString& entry : program_test::jobFoldersIn(output)) {
        if (entry.startsWith(".sample_Imposed.pdf"))
            return entry;
    }
    return QString();
}

class StagingProgramTest : public CommandLineTest
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(input));
        ASSERT_TRUE(QDir().mkpath(output));
    }

    QString slowPreset(int milliseconds) const
    {
        return program_test::writeSlowPreset(folder.filePath("slow.fvPreset"), milliseconds);
    }

    QTemporaryDir folder;
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
};

// The child would impose on alone, and its folder would stay for good. A
// killed program's steps helper ends the child and removes the folder; where
// the helper is killed with it, the child ends with the helper, and at the
// next start (the source an existing file, skipped, so that no job of the
// target comes to remove it) the folder is swept.
TEST_F(StagingProgramTest, AKilledProgramTakesItsJobsChildAlongAndItsFolderGoesAtTheNextStart)
{
    const QString preset = slowPreset(8000);
    for (const bool helperKilled : {false, true}) {
        for (const int signal : {SIGTERM, SIGKILL}) {
            SCOPED_TRACE(::strsignal(signal));
            SCOPED_TRACE(helperKilled ? "the helper killed too" : "the helper left");
            {
                MonitoringProgram program({hotFolderEntry(input, output, preset)});
                ASSERT_EQ(program.problem(), "");
                ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
                const qint64 child = program.jobChild();
                ASSERT_GT(child, 0);
                QList<qint64> helpers = program.children();
                helpers.removeAll(child);
                ASSERT_EQ(helpers.size(), 1);

                ASSERT_EQ(::kill(pid_t(program.pid()), signal), 0);
                if (helperKilled) {
                    ASSERT_EQ(::kill(pid_t(helpers.first()), SIGKILL), 0);
                }
                ASSERT_TRUE(program.process().waitForFinished(10000));

                const bool ended = endsWithin(child, 5s);
                if (!ended)
                    ::kill(pid_t(child), SIGKILL);
                EXPECT_TRUE(ended);
                EXPECT_TRUE(waitUntil([&] { return program.children().isEmpty(); }, 10s));
                if (helperKilled) {
                    EXPECT_NE(jobFolderIn(output), "");
                } else {
                    EXPECT_EQ(everythingIn(output), QStringList());
                }
            }
            MonitoringProgram again({hotFolderEntry(input, output, preset)});
            ASSERT_EQ(again.problem(), "");
            // Swept by the worker before its first job.
            EXPECT_TRUE(waitUntil([&] { return everythingIn(output).isEmpty(); }, 10s))
                << everythingIn(output).join(' ').toStdString();
            EXPECT_TRUE(again.quitWithin(10s));
            ASSERT_TRUE(QFile::remove(input + "/sample.pdf"));
        }
    }
}

// Anyone who may write the output folder may move the job's folder away while
// its child runs and put there a link to a folder of the job user's: nothing
// there is written, replaced or removed, and the job fails saying why.
TEST_F(StagingProgramTest, AJobFolderSwappedForALinkLeavesTheFolderItLeadsToAsItWas)
{
    const QString mine = folder.filePath("mine");
    const QMap<QString, QByteArray> myFiles{
        {"sample_Imposed.pdf", "my own imposition"}, {"letter.pdf", "my letter"}, {"notes.txt", "my notes"}};
    for (auto file = myFiles.begin(); file != myFiles.end(); ++file)
        program_test::writeFile(mine + '/' + file.key(), file.value());
    MonitoringProgram program({hotFolderEntry(input, output, slowPreset(1500))});
    ASSERT_EQ(program.problem(), "");
    ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
    ASSERT_GT(program.jobChild(), 0);

    const QString jobFolder = jobFolderIn(output);
    ASSERT_TRUE(QDir(output).rename(jobFolder, "moved"));
    ASSERT_TRUE(QFile::link(mine, output + '/' + jobFolder));

    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3; }, 60s)) << program.jobLog(0).toStdString();
    EXPECT_THAT(program.jobLog(0).toStdString(),
                HasSubstr("The folder of the output was moved or replaced during the imposition: the output is not "
                          "used"));
    EXPECT_EQ(everythingIn(mine), QStringList(myFiles.keys()));
    for (auto file = myFiles.begin(); file != myFiles.end(); ++file)
        EXPECT_EQ(fileBytes(mine + '/' + file.key()), file.value()) << file.key().toStdString();
    EXPECT_FALSE(QFileInfo::exists(output + "/sample_Imposed.pdf"));
    EXPECT_TRUE(program.quitWithin(10s));
}

// A job's child is a start of the program too; it writes a log of its own,
// while the job's log keeps all it printed.
TEST_F(StagingProgramTest, TheProgramsLogKeepsItsStartLinesAfterTwoJobs)
{
    MonitoringProgram program({hotFolderEntry(
        input, output, program_test::writePreset(folder.filePath("one-up.fvPreset"), program_test::oneUp))});
    ASSERT_EQ(program.problem(), "");
    const QStringList startLines = program_test::logEntries(program_test::defaultLog());
    ASSERT_FALSE(startLines.filter("INFORMATION: Spix server started on port ").isEmpty());

    for (int job = 0; job < 2; ++job) {
        ASSERT_TRUE(QFile::copy(sample, input + QString("/sample-%1.pdf").arg(job)));
        ASSERT_TRUE(waitUntil([&] { return program.jobStatus(job) == 2; }, 60s)) << program.jobLog(job).toStdString();
        EXPECT_THAT(program.jobLog(job).toStdString(), HasSubstr("File successfully imposed"));
    }

    const QStringList entries = program_test::logEntries(program_test::defaultLog());
    EXPECT_EQ(entries.mid(0, startLines.size()), startLines);
    EXPECT_THAT(entries, Not(Contains(QString("INFORMATION: Command-line imposition mode started"))));
    EXPECT_EQ(everythingIn(output), QStringList({"sample-0_Imposed.pdf", "sample-1_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// Whoever may rename the output folder moves it away while the job's child
// runs and makes another in its place, with a FIFO where the job's output
// would be: the output is checked through the job's own folder, which the job
// holds, so nothing there is read, and nothing waits.
TEST_F(StagingProgramTest, AnOutputFolderSwappedDuringTheJobDecidesNothingOfWhatTheJobChecks)
{
    MonitoringProgram program({hotFolderEntry(input, output, slowPreset(1500))});
    ASSERT_EQ(program.problem(), "");
    ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
    ASSERT_GT(program.jobChild(), 0);

    ASSERT_TRUE(QDir(folder.path()).rename("out", "out.moved"));
    ASSERT_TRUE(QDir().mkpath(output + '/' + staging));
    ASSERT_EQ(::mkfifo(QFile::encodeName(output + '/' + staging + "/sample_Imposed.pdf").constData(), 0666), 0);

    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2; }, 60s)) << program.jobLog(0).toStdString();
    EXPECT_EQ(program.jobStatus(0), 2) << program.jobLog(0).toStdString();
    EXPECT_EQ(everythingIn(folder.filePath("out.moved")), QStringList{"sample_Imposed.pdf"});
    EXPECT_EQ(everythingIn(output), QStringList{staging});
    EXPECT_EQ(everythingIn(output + '/' + staging), QStringList{"sample_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
