// Hot folders on folders that others write to, the interface monitoring them
// as a print shop leaves it running and real children imposing: what another
// user or program does to a folder stops no folder, hides no new file and
// imposes no file twice.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/support/MountNamespace.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::TestFileSystem;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";
const QString preset = FOLVANE_ROOT "/examples/booklet.fvPreset";

class HotFolderMonitoringTest : public program_test::MonitoringTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(input));
        ASSERT_TRUE(QDir().mkpath(output));
    }

    QVariantMap inbox() const { return hotFolderEntry(input, output, preset); }

    static void copyIn(const QString& folder, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(sample, folder + '/' + name));
    }

    static bool done(MonitoringProgram& program, QList<int> rows)
    {
        return waitUntil(
            [&] { return std::all_of(rows.begin(), rows.end(), [&](int row) { return program.jobStatus(row) == 2; }); },
            60s);
    }

    QStringList outputs() const
    {
        return QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A second folder into the same output folder.
    QVariantMap other() const
    {
        QVariantMap second = hotFolderEntry(otherInput, output, preset);
        second.insert("name", "Other");
        return second;
    }

    const QString otherInput = folder.filePath("other");
};

// Reading the end of a FIFO to see whether it has settled would wait for a
// writer for ever, and every folder's jobs with it, and Quit for the worker.
TEST_F(HotFolderMonitoringTest, ALinkToAFifoStopsNoFolderAndQuitDoesNotWait)
{
    const QString other = folder.filePath("other");
    ASSERT_TRUE(QDir().mkpath(other));
    QVariantMap second = hotFolderEntry(other, output, preset);
    second.insert("name", "Other");
    MonitoringProgram program({inbox(), second});
    ASSERT_EQ(program.problem(), "");

    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(fifo, input + "/trap.pdf"));
    copyIn(input, "a.pdf");
    copyIn(other, "b.pdf");

    EXPECT_TRUE(done(program, {0, 1})) << program.jobLog(0).toStdString();
    EXPECT_EQ(program.jobStatus(2), -1);
    EXPECT_EQ(outputs(), QStringList({"a_Imposed.pdf", "b_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// A folder a script removes and makes again, or a share that is remounted.
TEST_F(HotFolderMonitoringTest, ASourceFolderMadeAgainIsWatchedAgain)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    copyIn(input, "a.pdf");
    ASSERT_TRUE(done(program, {0}));

    ASSERT_TRUE(QDir(input).removeRecursively());
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("is missing"); }, 10s));
    ASSERT_TRUE(QDir().mkpath(input));
    copyIn(input, "b.pdf");

    EXPECT_TRUE(done(program, {1}));
    EXPECT_EQ(program.jobStatus(2), -1);
    EXPECT_EQ(program.folderProblem(), "");
    EXPECT_EQ(outputs(), QStringList({"a_Imposed.pdf", "b_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// Mode 000 for a moment, as a share that drops: the program, root as a
// service runs it but without the power to read what the permission bits
// deny, cannot list the folder.
TEST_F(HotFolderMonitoringTest, AFolderUnreadableForAMomentImposesNothingAgain)
{
    QStringList launcher;
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "root always reads the folder, and setpriv is not there to keep it from doing so";
        const QString capabilities = "-dac_override,-dac_read_search";
        launcher = QStringList{setpriv, "--inh-caps=" + capabilities, "--bounding-set=" + capabilities, "--"};
    }
    QVariantMap folder = inbox();
    folder.insert("overwrite-target-files", false);
    MonitoringProgram program({folder}, {}, MonitoringProgram::defaultEnvironment(), launcher);
    ASSERT_EQ(program.problem(), "");
    copyIn(input, "a.pdf");
    ASSERT_TRUE(done(program, {0}));

    ASSERT_TRUE(QFile::setPermissions(input, {}));
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("cannot be read"); }, 10s));
    ASSERT_TRUE(QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 10s));
    copyIn(input, "b.pdf");

    EXPECT_TRUE(done(program, {1}));
    EXPECT_EQ(program.jobStatus(2), -1);
    EXPECT_EQ(outputs(), QStringList({"a_Imposed.pdf", "b_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// A producer that writes its file again as soon as the hot folder has deleted
// the last one: the name never went missing from a listing.
TEST_F(HotFolderMonitoringTest, ASameNamedFileRightAfterItsPredecessorsDeletionIsImposed)
{
    QVariantMap folder = inbox();
    folder.insert("delete-source-files", true);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");
    const QString source = input + "/job.pdf";
    copyIn(input, "job.pdf");
    QFile pdf(sample);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    std::atomic_bool stop{false};
    std::atomic_bool rewritten{false};
    std::thread producer([&] {
        while (!stop && QFileInfo::exists(source))
            std::this_thread::sleep_for(100us);
        if (stop)
            return;
        QFile again(source);
        rewritten = again.open(QIODevice::WriteOnly) && again.write(bytes) == bytes.size();
    });

    const bool bothDone = done(program, {0, 1});
    stop = true;
    producer.join();

    EXPECT_TRUE(rewritten);
    EXPECT_TRUE(bothDone) << program.jobLog(1).toStdString();
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(outputs(), QStringList{"job_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// A link to a file on a share that went dead: following it waits for ever.
// Only that folder waits, named as not answering; the window answers, the
// other folder's files are imposed, and Quit ends the program.
TEST_F(HotFolderMonitoringTest, ALinkIntoAFileSystemThatNeverAnswersHoldsOnlyItsFolder)
{
    TestFileSystem dead(folder.filePath("dead"));
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    ASSERT_TRUE(QDir().mkpath(otherInput));
    MonitoringProgram program({inbox(), other()});
    ASSERT_EQ(program.problem(), "");

    ASSERT_TRUE(QFile::link(dead.mountPoint() + "/trap.pdf", input + "/trap.pdf"));
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("does not answer"); }, 30s));
    copyIn(otherInput, "b.pdf");

    EXPECT_TRUE(done(program, {0}));
    EXPECT_EQ(program.folderProblem(),
              "Inbox: the source folder '" + input + "' does not answer; monitoring resumes when it does");
    EXPECT_TRUE(QFileInfo::exists(output + "/b_Imposed.pdf"));
    EXPECT_EQ(program.jobStatus(1), -1);
    EXPECT_TRUE(program.quitWithin(10s));
    dead.stop();
    // The steps helper, which waited on the dead file system, goes then.
    EXPECT_TRUE(waitUntil([&] { return program.children().isEmpty(); }, 30s));
}

// A share that went dead mounted in the output folder under the name of a job
// folder a killed program left: the sweep at the start, and before each job,
// leaves it alone without asking it anything.
TEST_F(HotFolderMonitoringTest, AFileSystemThatNeverAnswersNamedAsAJobFolderHoldsNoJob)
{
    TestFileSystem dead(output + "/.a_Imposed.pdf.part");
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");

    copyIn(input, "a.pdf");

    EXPECT_TRUE(done(program, {0})) << program.jobLog(0).toStdString();
    // The output folder is not listed: that would ask the mount.
    EXPECT_TRUE(QFileInfo::exists(output + "/a_Imposed.pdf"));
    EXPECT_TRUE(program.quitWithin(10s));
    dead.stop();
    // The steps helper, which waited on the dead file system, goes then.
    EXPECT_TRUE(waitUntil([&] { return program.children().isEmpty(); }, 30s));
}

// A share that stops answering under a job's files: the job is no longer
// waited for, its folder is named as not answering, another folder's files
// are imposed meanwhile, and Quit ends the program; its steps helper, which
// waits on the share, is all that is left until the share lets it go.
struct DeadShareCase
{
    const char* name;
    // Where the share dies, and the delay of the folder whose job reads there.
    bool underTheSource;
    int delaySeconds;
};

void PrintTo(const DeadShareCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderDeadShareTest : public HotFolderMonitoringTest, public testing::WithParamInterface<DeadShareCase>
{ };

TEST_P(HotFolderDeadShareTest, HoldsOnlyItsJobAndNotQuit)
{
    // The program sees the mounts made while it runs.
    folvane::test::enterOwnMountNamespace();
    const QString otherOutput = folder.filePath("other-out");
    ASSERT_TRUE(QDir().mkpath(otherInput));
    QVariantMap first = inbox();
    first.insert("delay-sec", GetParam().delaySeconds);
    QVariantMap second = hotFolderEntry(otherInput, otherOutput, preset);
    second.insert("name", "Other");
    MonitoringProgram program({first, second});
    ASSERT_EQ(program.problem(), "");

    std::unique_ptr<TestFileSystem> dead;
    if (GetParam().underTheSource) {
        // Listed before the share dies over it: its job reads it after the delay.
        copyIn(input, "a.pdf");
        ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 0; }, 30s));
        dead = std::make_unique<TestFileSystem>(input);
    } else {
        dead = std::make_unique<TestFileSystem>(output);
        copyIn(input, "a.pdf");
    }
    if (!dead->unavailable().isEmpty())
        GTEST_SKIP() << dead->unavailable().toStdString();
    copyIn(otherInput, "b.pdf");

    EXPECT_TRUE(done(program, {1})) << program.jobLog(1).toStdString();
    EXPECT_TRUE(QFileInfo::exists(otherOutput + "/b_Imposed.pdf"));
    EXPECT_NE(program.jobStatus(0), 2);
    if (!GetParam().underTheSource) {
        EXPECT_EQ(program.folderProblem(),
                  "Inbox: the files of a job do not answer; the folder's jobs go on when they do");
    }
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(program.impositions(), QList<qint64>());
    dead->stop();
    EXPECT_TRUE(waitUntil([&] { return program.children().isEmpty(); }, 30s));
}

INSTANTIATE_TEST_SUITE_P(Shares, HotFolderDeadShareTest,
                         testing::Values(DeadShareCase{"UnderTheOutputFolder", false, 0},
                                         DeadShareCase{"UnderTheSourceFolder", true, 8}),
                         [](const testing::TestParamInfo<DeadShareCase>& info) { return info.param.name; });

// A job whose share stopped answering goes on once it answers again: here
// the share goes, and its mount point is an empty folder again.
TEST_F(HotFolderMonitoringTest, AJobWhoseShareAnswersAgainGoesOn)
{
    folvane::test::enterOwnMountNamespace();
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    TestFileSystem dead(output);
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    copyIn(input, "a.pdf");
    ASSERT_TRUE(waitUntil([&] { return program.folderProblem().contains("do not answer"); }, 30s));

    dead.stop();
    EXPECT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2; }, 30s)) << program.jobLog(0).toStdString();
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 10s));
    copyIn(input, "b.pdf");
    EXPECT_TRUE(done(program, {1})) << program.jobLog(1).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
}

struct ComingBackCase
{
    const char* name;
    // What is done to the source folder; it is gone for a while.
    std::function<void(const QString& folder)> takeAway;
    std::function<void(const QString& folder)> bringBack;
    // The output folder in the end; a job whose target is there picks a free name.
    QStringList outputs;
};

void PrintTo(const ComingBackCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderComingBackTest : public HotFolderMonitoringTest, public testing::WithParamInterface<ComingBackCase>
{ };

// The files of a folder renamed away and back are the files known; those of
// a folder made again are new files, even under a known file's name.
TEST_P(HotFolderComingBackTest, ImposesTheFilesOfAnotherFolderOnly)
{
    QVariantMap folder = inbox();
    folder.insert("overwrite-target-files", false);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");
    copyIn(input, "a.pdf");
    ASSERT_TRUE(done(program, {0}));

    GetParam().takeAway(input);
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("is missing"); }, 10s));
    GetParam().bringBack(input);
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 10s));
    copyIn(input, "b.pdf");

    const int jobs = int(GetParam().outputs.size());
    QList<int> rows;
    for (int row = 1; row < jobs; ++row)
        rows.append(row);
    EXPECT_TRUE(done(program, rows));
    EXPECT_EQ(program.jobStatus(jobs), -1);
    EXPECT_EQ(outputs(), GetParam().outputs);
    EXPECT_TRUE(program.quitWithin(10s));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HotFolderComingBackTest,
    testing::Values(ComingBackCase{"RenamedAwayAndBack",
                                   [](const QString& folder) { ASSERT_TRUE(QDir().rename(folder, folder + ".away")); },
                                   [](const QString& folder) { ASSERT_TRUE(QDir().rename(folder + ".away", folder)); },
                                   {"a_Imposed.pdf", "b_Imposed.pdf"}},
                    ComingBackCase{"RemovedAndMadeAgain",
                                   [](const QString& folder) {
                                       ASSERT_TRUE(QFile::copy(folder + "/a.pdf", folder + ".a.pdf"));
                                       ASSERT_TRUE(QDir(folder).removeRecursively());
                                   },
                                   [](const QString& folder) {
                                       ASSERT_TRUE(QDir().mkpath(folder));
                                       ASSERT_TRUE(QFile::rename(folder + ".a.pdf", folder + "/a.pdf"));
                                   },
                                   {"a_Imposed 1.pdf", "a_Imposed.pdf", "b_Imposed.pdf"}}),
    [](const testing::TestParamInfo<ComingBackCase>& info) { return info.param.name; });

// A share mounted again shows the same files, with their inode numbers, under
// a new device: none of them is imposed again.
TEST_F(HotFolderMonitoringTest, AShareMountedAgainImposesNothingAgain)
{
    const QString share = folder.filePath("share");
    const QString mount = folder.filePath("mnt");
    ASSERT_TRUE(QDir().mkpath(share + "/in"));
    auto mirror = std::make_unique<TestFileSystem>(mount, share);
    if (!mirror->unavailable().isEmpty())
        GTEST_SKIP() << mirror->unavailable().toStdString();
    QVariantMap folder = hotFolderEntry(mount + "/in", output, preset);
    folder.insert("overwrite-target-files", false);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");
    copyIn(share + "/in", "a.pdf");
    ASSERT_TRUE(done(program, {0}));

    // Held, the first mount keeps its device number from the second.
    const int first = ::open(QFile::encodeName(mount).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(first, 0);
    mirror->stop();
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("is missing"); }, 10s));
    mirror = std::make_unique<TestFileSystem>(mount, share);
    ::close(first);
    ASSERT_EQ(mirror->unavailable(), "");
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 10s));
    copyIn(share + "/in", "b.pdf");

    EXPECT_TRUE(done(program, {1}));
    EXPECT_EQ(program.jobStatus(2), -1);
    EXPECT_EQ(outputs(), QStringList({"a_Imposed.pdf", "b_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// The same with the share itself watched: while it is away, its mount point
// shows the folder under it, whose files are other files.
TEST_F(HotFolderMonitoringTest, AShareWatchedAtItsMountPointAndMountedAgainImposesNothingAgain)
{
    const QString share = folder.filePath("share");
    const QString mount = folder.filePath("mnt");
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QDir().mkpath(mount));
    copyIn(mount, "under.pdf");
    auto mirror = std::make_unique<TestFileSystem>(mount, share);
    if (!mirror->unavailable().isEmpty())
        GTEST_SKIP() << mirror->unavailable().toStdString();
    QVariantMap folder = hotFolderEntry(mount, output, preset);
    folder.insert("overwrite-target-files", false);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");
    copyIn(share, "a.pdf");
    ASSERT_TRUE(done(program, {0}));

    const int first = ::open(QFile::encodeName(mount).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(first, 0);
    mirror->stop();
    EXPECT_TRUE(done(program, {1}));
    mirror = std::make_unique<TestFileSystem>(mount, share);
    ::close(first);
    ASSERT_EQ(mirror->unavailable(), "");
    copyIn(share, "b.pdf");

    EXPECT_TRUE(done(program, {2}));
    EXPECT_EQ(program.jobStatus(3), -1);
    EXPECT_EQ(outputs(), QStringList({"a_Imposed.pdf", "b_Imposed.pdf", "under_Imposed.pdf"}));
    EXPECT_TRUE(program.quitWithin(10s));
}

// Another user plants a link to a private file in a folder anyone may write,
// for the program, run as root, to impose and delete: it is no job, logged
// once with its owner, and the file is neither read nor removed.
TEST_F(HotFolderMonitoringTest, AnotherUsersLinkInASharedSourceFolderIsNoJob)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link is planted as root";
    const QString secret = folder.filePath("private/secret.pdf");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("private")));
    ASSERT_TRUE(QFile::copy(sample, secret));
    ASSERT_EQ(::chmod(QFile::encodeName(input).constData(), 01777), 0);
    QVariantMap folder = inbox();
    folder.insert("delete-source-files", true);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");

    const QString link = input + "/secret.pdf";
    ASSERT_TRUE(QFile::link(secret, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    copyIn(input, "a.pdf");

    EXPECT_TRUE(done(program, {0}));
    EXPECT_EQ(program.jobStatus(1), -1);
    EXPECT_EQ(outputs(), QStringList{"a_Imposed.pdf"});
    EXPECT_TRUE(QFileInfo::exists(secret));
    EXPECT_FALSE(QFileInfo::exists(input + "/a.pdf"));
    EXPECT_TRUE(program.quitWithin(10s));
    const QStringList logged = program_test::logEntries(program_test::defaultLog()).filter("secret.pdf");
    EXPECT_EQ(logged, QStringList{"WARNING:     Hot folder 'Inbox': " + link +
                                  " is a link of user nobody (65534), not followed in a folder that others may "
                                  "write, no file to impose"});
}

// Someone renames a FIFO over the source, and over its local preset, the
// moment its job's child starts: the child reads the files its job holds, so
// no job waits on a FIFO, and the other folder's jobs go on.
TEST_F(HotFolderMonitoringTest, AFifoRenamedOverTheSourceAndItsPresetAsTheChildStartsHoldsNoJob)
{
    const QString other = folder.filePath("other");
    ASSERT_TRUE(QDir().mkpath(other));
    QVariantMap first = inbox();
    first.insert("local-presets", true);
    QVariantMap second = hotFolderEntry(other, output, preset);
    second.insert("name", "Other");
    MonitoringProgram program({first, second});
    ASSERT_EQ(program.problem(), "");
    const auto fifoOver = [this](const QString& path) {
        const QString fifo = folder.filePath("fifo");
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        ASSERT_EQ(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData()), 0);
    };

    // The job's folder appears beside the target once the job holds its files,
    // right before the child starts.
    program_test::FolderEvents outputEvents(output);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const QString source = input + QString("/job-%1.pdf").arg(round);
        outputEvents.forget();
        ASSERT_TRUE(QFile::copy(preset, source + ".fvPreset"));
        copyIn(input, QFileInfo(source).fileName());
        const QByteArray jobFolder = QString(".job-%1_Imposed.pdf").arg(round).toUtf8();
        ASSERT_TRUE(outputEvents.awaitArrival(
            [&](const QByteArray& name) { return name.startsWith(jobFolder) && program_test::isJobFolder(name); },
            60s));
        fifoOver(source);
        fifoOver(source + ".fvPreset");
        copyIn(other, QString("b-%1.pdf").arg(round));

        EXPECT_TRUE(done(program, {2 * round, 2 * round + 1})) << program.jobLog(2 * round).toStdString();
    }
    EXPECT_EQ(program.jobStatus(10), -1);
    EXPECT_EQ(outputs().filter("_Imposed.pdf").size(), 10);
    EXPECT_TRUE(program.quitWithin(10s));
}

// The bytes of its name are no valid UTF-8: the file is read by them, and
// its target's name keeps them.
TEST_F(HotFolderMonitoringTest, AFileWhoseNameIsNoValidUtf8IsImposedUnderANameThatKeepsItsBytes)
{
    QVariantMap folder = inbox();
    folder.insert("delete-source-files", true);
    MonitoringProgram program({folder});
    ASSERT_EQ(program.problem(), "");
    QFile pdf(sample);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const int file = ::open((QFile::encodeName(input) + "/job\xe9\xff.pdf").constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(file);

    EXPECT_TRUE(done(program, {0})) << program.jobLog(0).toStdString();
    // Listed by its bytes: Qt leaves out the names it cannot decode.
    struct stat imposed = {};
    EXPECT_EQ(::stat((QFile::encodeName(output) + "/job\xe9\xff_Imposed.pdf").constData(), &imposed), 0);
    EXPECT_EQ(QDir(input).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
