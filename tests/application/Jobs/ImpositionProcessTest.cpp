#include "application/Jobs/ImpositionProcess.h"
#include "basics/FileDescriptor.h"
#include "basics/OpenToRead.h"
#include "basics/ProgramPath.h"
#include "tests/application/Jobs/ChildProcesses.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/application/Jobs/StandIn.h"
#include "tests/support/QStringPrinting.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace folvane::test;

namespace {

using namespace std::chrono_literals;

class ImpositionProcessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        useStandIn();
        QDir(folder.path()).mkdir("out");
        outputFolder.reset(::open(QFile::encodeName(folder.filePath("out")).constData(), O_RDONLY | O_DIRECTORY));
    }
    void TearDown() override { setImpositionTimeLimit(0ms); }

    // Runs the stand-in with the script as its source, handed down open.
    ImpositionProcessResult run(const QStringList& script, const std::atomic_bool* stop = nullptr)
    {
        writeScript(source, script);
        const aux::OpenedFile held = aux::openToRead(source);
        return runImpositionSubprocess({source, held.descriptor.get()}, {preset},
                                       {outputFolder.get(), "job_Imposed.pdf"}, stop);
    }

    QTemporaryDir folder;
    const QString source = folder.filePath("job.pdf");
    const QString preset = folder.filePath("My Preset.fvPreset");
    const QString target = folder.filePath("out/job_Imposed.pdf");
    aux::FileDescriptor outputFolder;
};

// The child works in the output's folder, so the paths it is given from
// elsewhere are absolute, and its log is a file of its own there.
TEST_F(ImpositionProcessTest, StartsTheProgramInTheOutputsFolderWithThePresetQuotedInItsOption)
{
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    writeScript(source, {});
    const ImpositionProcessResult result =
        runImpositionSubprocess({"job.pdf"}, {"My Preset.fvPreset"}, {outputFolder.get(), "job_Imposed.pdf"});
    QDir::setCurrent(workingFolder);

    EXPECT_TRUE(result.ok());
    EXPECT_EQ(standInArguments(target), QStringList({"--impose", "--preset=\"" + preset + "\"",
                                                     "--log-file=./imposition.log", source, "job_Imposed.pdf"}));
}

// The child reads the files its job holds, the descriptors it inherits, and
// their paths only name them: a file renamed over the source as the child
// starts, or a FIFO, changes nothing it reads.
TEST_F(ImpositionProcessTest, ChildReadsTheFilesHandedDownWhateverTheirPathsNameNow)
{
    writeScript(source, {"stdout held script\\n"});
    writeScript(preset, {});
    const aux::OpenedFile heldSource = aux::openToRead(source);
    const aux::OpenedFile heldPreset = aux::openToRead(preset);
    ASSERT_TRUE(heldSource && heldPreset);
    writeScript(folder.filePath("other.pdf"), {"stdout other script\\n", "exit 3"});
    ASSERT_EQ(
        ::rename(QFile::encodeName(folder.filePath("other.pdf")).constData(), QFile::encodeName(source).constData()),
        0);
    ASSERT_TRUE(QFile::remove(preset));
    ASSERT_EQ(::mkfifo(QFile::encodeName(preset).constData(), 0666), 0);

    const ImpositionProcessResult result =
        runImpositionSubprocess({source, heldSource.descriptor.get()}, {preset, heldPreset.descriptor.get()},
                                {outputFolder.get(), "job_Imposed.pdf"});

    EXPECT_TRUE(result.ok()) << result.errors().toStdString();
    EXPECT_EQ(result.output, "held script\n");
    EXPECT_EQ(standInArguments(target),
              QStringList({"--impose", "--preset=\"" + preset + "\"", "--log-file=./imposition.log",
                           QString("--source-fd=%1").arg(heldSource.descriptor.get()),
                           QString("--preset-fd=%1").arg(heldPreset.descriptor.get()), source, "job_Imposed.pdf"}));
    // Only the child is handed them.
    EXPECT_EQ(::fcntl(heldSource.descriptor.get(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
}

// The program's log, a file a library opened without closing it at an exec,
// the output's folder: the child would hold them, and pass them on.
TEST_F(ImpositionProcessTest, ChildStartsWithItsStreamsAndTheFilesHandedDownOnly)
{
    toolbox::logger::log::instance().initialize(QFile::encodeName(folder.filePath("application.txt")).toStdString());
    toolbox::logger::info() << "the program's own entry";
    const aux::FileDescriptor leftOpen(
        ::open(QFile::encodeName(folder.filePath("left open")).constData(), O_RDWR | O_CREAT, 0600));
    ASSERT_TRUE(leftOpen);
    const QString listed = folder.filePath("descriptors");
    writeScript(source, {"descriptors " + listed});
    writeScript(preset, {});
    const aux::OpenedFile heldSource = aux::openToRead(source);
    const aux::OpenedFile heldPreset = aux::openToRead(preset);
    ASSERT_TRUE(heldSource && heldPreset);

    const ImpositionProcessResult result =
        runImpositionSubprocess({source, heldSource.descriptor.get()}, {preset, heldPreset.descriptor.get()},
                                {outputFolder.get(), "job_Imposed.pdf"});
    toolbox::logger::log::instance().reset();

    EXPECT_TRUE(result.ok()) << result.errors().toStdString();
    QStringList expected{
        "0",      "1", "2", QString::number(heldSource.descriptor.get()), QString::number(heldPreset.descriptor.get()),
        "outcome"};
    QStringList inherited = fileText(listed).split('\n', Qt::SkipEmptyParts);
    std::sort(expected.begin(), expected.end());
    std::sort(inherited.begin(), inherited.end());
    EXPECT_EQ(inherited, expected);
}

// Whoever may write the output's parent may move the folder away and put
// another in its place while the child runs.
TEST_F(ImpositionProcessTest, ChildWritesIntoTheFolderHeldWhateverItsPathNamesNow)
{
    ASSERT_TRUE(QDir(folder.path()).rename("out", "moved"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("out"));

    EXPECT_TRUE(run({}).ok());

    EXPECT_EQ(everythingIn(folder.filePath("out")), QStringList());
    EXPECT_EQ(everythingIn(folder.filePath("moved")), QStringList({"job_Imposed.pdf", "job_Imposed.pdf.args"}));
}

// A program killed while a job runs: the child would otherwise impose on
// alone, with no limit and nobody to take its output.
TEST_F(ImpositionProcessTest, ChildEndsWithTheProgram)
{
    const QString childFile = folder.filePath("child");
    writeScript(source, {"wait " + folder.filePath("never")});

    EXPECT_EXIT(
        {
            std::thread killer([&childFile] {
                QList<qint64> children;
                while ((children = childProcessesOf(::getpid())).isEmpty())
                    std::this_thread::sleep_for(5ms);
                QFile file(childFile);
                file.open(QIODevice::WriteOnly);
                file.write(QByteArray::number(children.first()));
                file.close();
                ::kill(::getpid(), SIGKILL);
            });
            runImpositionSubprocess({source}, {preset}, {outputFolder.get(), "job_Imposed.pdf"});
        },
        testing::KilledBySignal(SIGKILL), "");

    const qint64 child = fileText(childFile).toLongLong();
    ASSERT_GT(child, 0);
    const bool ended = endsWithin(child, 5s);
    if (!ended)
        ::kill(pid_t(child), SIGKILL);
    EXPECT_TRUE(ended);
}

TEST_F(ImpositionProcessTest, ProgramThatCannotRunFailsToStart)
{
    QFile notAProgram(folder.filePath("not-a-program"));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.close();

    for (const QString& program : {folder.filePath("missing"), notAProgram.fileName()}) {
        setProgramPath(program);
        const ImpositionProcessResult result = run({"stdout never"});
        EXPECT_FALSE(result.ok()) << program.toStdString();
        EXPECT_EQ(result.errors(), " - FATAL ERROR: Imposition process failed to start") << program.toStdString();
        EXPECT_EQ(result.output, "") << program.toStdString();
    }
}

TEST_F(ImpositionProcessTest, CrashDropsTheOutput)
{
    const ImpositionProcessResult result = run({"stdout printed before\\n", "crash"});

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errors(), " - FATAL ERROR: Imposition process crashed");
    EXPECT_EQ(result.output, "");
}

// A child that never ends would hold its queue for ever.
TEST_F(ImpositionProcessTest, ChildPastItsTimeLimitIsEndedAndFails)
{
    EXPECT_EQ(impositionTimeLimit(), 30min);
    setImpositionTimeLimit(1500ms);

    const ImpositionProcessResult result = run({"stdout started\\n", "wait " + folder.filePath("never")});

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errors(),
              " - FATAL ERROR: Imposition process timed out: it ran longer than 1.5 seconds and was ended");
    EXPECT_EQ(result.output, "started\n");
    EXPECT_FALSE(QFile::exists(target));
}

// A child stopped is asked to cancel; one that does not hear it is ended all
// the same.
TEST_F(ImpositionProcessTest, StopCancelsTheChildAndEndsOneThatDoesNotHearIt)
{
    const std::atomic_bool stop{true};

    for (const QStringList& script :
         {QStringList{"stdout started\\n", "wait " + folder.filePath("never")},
          QStringList{"ignore-term", "stdout started\\n", "wait " + folder.filePath("never")}}) {
        const ImpositionProcessResult result = run(script, &stop);

        EXPECT_EQ(result.outcome.state, RunOutcome::State::Cancelled) << script.join(", ").toStdString();
        EXPECT_EQ(result.errors(), " - FATAL ERROR: Imposition process was stopped");
        EXPECT_EQ(result.output, "started\n");
        EXPECT_FALSE(QFile::exists(target));
    }
}

// What the child prints is shown, never taken for its outcome: only what it
// tells through the descriptor it was handed counts.
TEST_F(ImpositionProcessTest, TheOutcomeIsWhatTheChildToldNotWhatItPrinted)
{
    const ImpositionProcessResult done = run(
        {"stdout 10:00:00 ERROR:       reported\\n",
         "stdout WARNING:     the source was damaged and repaired; check the output\\n", "warning one page is blank"});
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(done.errors(), "");
    EXPECT_EQ(done.outcome.warnings, QStringList{"one page is blank"});
    EXPECT_FALSE(done.outcome.sourceRepaired);
    EXPECT_EQ(done.output, "10:00:00 ERROR:       reported\nWARNING:     the source was damaged and repaired; check "
                           "the output\nWARNING:     one page is blank\n");

    const ImpositionProcessResult failed =
        run({"stdout 10:00:00 ERROR:       Preset noise\\n", "repaired", "error Preset missing", "exit 1"});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.errors(), "- ERROR:       Preset missing");
    EXPECT_TRUE(failed.outcome.sourceRepaired);
    EXPECT_TRUE(failed.output.contains("ERROR:       Preset missing\n"));
}

// An old or a foreign program, or one that ended before it could tell.
TEST_F(ImpositionProcessTest, AChildThatTellsNoOutcomeOrNoReasonFails)
{
    const struct
    {
        QStringList script;
        QString errors;
    } cases[] = {
        {{"outcome none"}, " - FATAL ERROR: Imposition process ended without telling its outcome"},
        {{"outcome junk"}, " - FATAL ERROR: Imposition process ended without telling its outcome"},
        {{"exit 2"}, " - FATAL ERROR: Imposition process failed without giving its reason"},
    };
    for (const auto& c : cases) {
        const ImpositionProcessResult result = run(c.script);
        EXPECT_FALSE(result.ok()) << c.script.join(", ").toStdString();
        EXPECT_EQ(result.errors(), c.errors) << c.script.join(", ").toStdString();
    }
}

TEST_F(ImpositionProcessTest, ABlockEndsAtItsFirstNulByte)
{
    const ImpositionProcessResult result = run({"stdout before\\0after\\n", "stderr error channel\\n"});

    EXPECT_EQ(result.output, "beforeerror channel\n");
}

// The runner reads every half second, so the pause puts the two halves of
// each character into two reads, with empty reads between them; each channel
// keeps its own half.
TEST_F(ImpositionProcessTest, CharacterSplitBetweenTwoReadsArrivesWhole)
{
    const ImpositionProcessResult result =
        run({"stdout caf\\xc3", "stderr na\\xc3", "sleep 1200", "stdout \\xa9\\n", "stderr \\xafve\\n"});

    EXPECT_EQ(result.output, QString::fromUtf8("cafna\u00e9\n\u00efve\n"));
}

} // namespace
