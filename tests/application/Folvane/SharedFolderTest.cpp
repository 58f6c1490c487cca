// The program run as a print shop runs it, as root by a service or as a
// prepress user of the group that shares the folders, on folders that others
// may write: another user plants a link that leads to a private file, in a
// drop folder, under a target's name or in place of a folder on the way. The
// program follows such a link neither to read a job's source nor to write,
// from the command line or in a job, and says whose link it was.
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/LocalUsers.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using program_test::colleague;
using program_test::CommandLineTest;
using program_test::fileBytes;
using program_test::hotFolderEntry;
using program_test::LocalUser;
using program_test::makeFile;
using program_test::makeFolder;
using program_test::MonitoringProgram;
using program_test::nobody;
using program_test::plantLink;
using program_test::prepress;
using program_test::sharedGroup;
using program_test::waitUntil;
using ::testing::Contains;
using ::testing::HasSubstr;

QString refusal(const QString& link, const QString& user = "nobody (65534)")
{
    return QString("Not following the link %1 of user %2 in a folder that others may write").arg(link, user);
}

class SharedFolderTest : public CommandLineTest
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "another user's link is planted as root";
        program_test::writeFile(precious, "precious");
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    }

    // The link `name` in the shared folder to the private file, as the user
    // nobody makes it.
    QString plant(const QString& name) const
    {
        const QString link = shared + '/' + name;
        EXPECT_TRUE(QFile::link(precious, link));
        EXPECT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        return link;
    }

    QTemporaryDir folder;
    const QString precious = folder.filePath("private/precious.pdf");
    const QString shared = folder.filePath("shared");
};

TEST_F(SharedFolderTest, TheCommandLineRefusesALinkAnotherUserPlantedInPlaceOfItsOutput)
{
    const QString planted = plant("out.pdf");

    const program_test::ProgramRun run = program_test::runChild(
        {"--impose", "--preset=" + program_test::writePreset(folder.filePath("one-up.fvPreset"), program_test::oneUp),
         program_test::writeSource("in.pdf", 2), planted});

    EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
    EXPECT_THAT(program_test::consoleLines(run),
                Contains("ERROR:       Error: destination file can't be written: " + refusal(planted)));
    EXPECT_EQ(fileBytes(precious), "precious");
    EXPECT_EQ(everythingIn(shared), QStringList{"out.pdf"});
}

TEST_F(SharedFolderTest, AHotFolderJobRefusesALinkAnotherUserPlantedInPlaceOfItsTarget)
{
    const QString input = folder.filePath("in");
    ASSERT_TRUE(QDir().mkpath(input));
    const QString planted = plant("sample_Imposed.pdf");
    MonitoringProgram program({hotFolderEntry(
        input, shared, program_test::writePreset(folder.filePath("one-up.fvPreset"), program_test::oneUp))});
    ASSERT_EQ(program.problem(), "");

    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", input + "/sample.pdf"));

    const QString refused = "Target file can't be written: " + refusal(planted);
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3 && program.jobLog(0).contains(refused); }, 60s))
        << program.jobLog(0).toStdString();
    EXPECT_EQ(fileBytes(precious), "precious");
    EXPECT_EQ(everythingIn(shared), QStringList{"sample_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// A shop's folders as the tests make them for the user the program runs as:
// root, whom nobody plants links for in folders anyone may write, or the
// prepress user, whose colleague of the group plants them in the group's
// folders. The private files are the runner's, in a folder only the runner
// may enter.
class ShopFolderTest : public CommandLineTest, public testing::WithParamInterface<LocalUser>
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "other users' folders and links are made as root";
        runnerLauncher = program_test::launcherFor(runner);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
        makeFolder(folder.filePath("home"), runner.uid, runner.gid, 0700);
        makeFile(secret, secretBytes, runner, 0600);
        makeFile(notes, "my notes", runner, 0600);
        makeFolder(folder.filePath("jobs"), 0, 0, 0755);
        preset = program_test::writePreset(folder.filePath("jobs/one-up.fvPreset"), program_test::oneUp);
    }

    // A folder others may write: anyone's for root, the group's for the prepress user.
    void makeSharedFolder(const QString& path, mode_t groupMode = 02770) const
    {
        if (runner.isRoot())
            makeFolder(path, 0, 0, 0777);
        else
            makeFolder(path, 0, sharedGroup, groupMode);
    }
    // Who plants the links.
    const LocalUser& planter() const { return runner.isRoot() ? nobody : colleague; }
    QString planterName() const { return runner.isRoot() ? "nobody (65534)" : "2002"; }

    const LocalUser runner = GetParam();
    QStringList runnerLauncher;
    QTemporaryDir folder;
    const QString secret = folder.filePath("home/secret.pdf");
    const QByteArray secretBytes = fileBytes(program_test::writeSource("secret.pdf", 2));
    const QString notes = folder.filePath("home/notes.txt");
    QString preset;
};

// A link in the drop folder to a file only the runner may read: a job would
// impose it and publish its pages in a folder others may read. It is no job,
// logged once with its owner, and the file it leads to is neither read nor
// removed.
TEST_P(ShopFolderTest, ALinkPlantedInTheDropFolderIsNeitherReadNorRemoved)
{
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
    makeSharedFolder(input);
    makeFolder(output, runner.uid, runner.gid, 0755);
    QVariantMap inbox = hotFolderEntry(input, output, preset);
    inbox.insert("delete-source-files", true);
    MonitoringProgram program({inbox}, runner);
    ASSERT_EQ(program.problem(), "");
    const auto linesNaming = [](const QString& link) {
        return program_test::logEntries(program_test::defaultLog()).filter(link + " ");
    };
    const auto logLine = [this](const QString& link) {
        return "WARNING:     Hot folder 'Inbox': " + link + " is a link of user " + planterName() +
               ", not followed in a folder that others may write, no file to impose";
    };

    plantLink(secret, input + "/x.pdf", planter());
    ASSERT_TRUE(waitUntil([&] { return !linesNaming(input + "/x.pdf").isEmpty(); }, 60s));
    // The listing that finds a second link has seen the first one again.
    plantLink(secret, input + "/y.pdf", planter());
    ASSERT_TRUE(waitUntil([&] { return !linesNaming(input + "/y.pdf").isEmpty(); }, 60s));

    EXPECT_EQ(linesNaming(input + "/x.pdf"), QStringList{logLine(input + "/x.pdf")});
    EXPECT_EQ(program.jobStatus(0), -1) << program.jobLog(0).toStdString();
    EXPECT_EQ(fileBytes(secret), secretBytes);
    EXPECT_TRUE(QFileInfo(input + "/x.pdf").isSymLink());
    EXPECT_EQ(everythingIn(output), QStringList());
    EXPECT_TRUE(program.quitWithin(10s));
}

// Where the kernel lets anyone give any file a second name (protected_hardlinks
// off), whoever may write the drop folder can name a file only the runner may
// read there; root makes the name here as such a user could. A file with two
// names is no job, logged once; the file is neither read nor removed, and a
// file of the runner's with one name beside it is imposed and removed.
TEST_P(ShopFolderTest, AFileWithASecondNameInTheDropFolderIsNeitherReadNorRemoved)
{
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
    makeSharedFolder(input);
    makeFolder(output, runner.uid, runner.gid, 0755);
    QVariantMap inbox = hotFolderEntry(input, output, preset);
    inbox.insert("delete-source-files", true);
    MonitoringProgram program({inbox}, runner);
    ASSERT_EQ(program.problem(), "");
    const QString named = input + "/x.pdf";
    const auto linesNaming = [&named] {
        return program_test::logEntries(program_test::defaultLog()).filter(named + " ");
    };

    ASSERT_EQ(::link(QFile::encodeName(secret).constData(), QFile::encodeName(named).constData()), 0);
    ASSERT_TRUE(waitUntil([&] { return !linesNaming().isEmpty(); }, 60s));
    makeFile(input + "/own.pdf", fileBytes(program_test::writeSource("own.pdf", 2)), runner, 0644);
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2; }, 60s));

    EXPECT_EQ(linesNaming(), QStringList{"WARNING:     Hot folder 'Inbox': " + named +
                                         " is a file with 2 names in a folder that others may write, no file to "
                                         "impose"});
    EXPECT_EQ(program.jobStatus(0), 2) << program.jobLog(0).toStdString();
    EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr("Source file: " + (input + "/own.pdf").toStdString()));
    EXPECT_EQ(program.jobStatus(1), -1) << program.jobLog(1).toStdString();
    EXPECT_EQ(fileBytes(secret), secretBytes);
    EXPECT_EQ(program_test::modeOf(secret), 0600);
    EXPECT_EQ(everythingIn(input), QStringList{"x.pdf"});
    EXPECT_EQ(everythingIn(output), QStringList{"own_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// A drop folder that the group shares and whose group what is made in it
// takes: a colleague's file is imposed and, with deletion on, removed, as in
// a folder of the runner's own.
TEST_P(ShopFolderTest, AColleaguesFileInTheGroupsDropFolderIsImposedAndRemoved)
{
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
    makeFolder(input, 0, sharedGroup, 02770);
    makeFolder(output, runner.uid, runner.gid, 0755);
    QVariantMap inbox = hotFolderEntry(input, output, preset);
    inbox.insert("delete-source-files", true);
    MonitoringProgram program({inbox}, runner);
    ASSERT_EQ(program.problem(), "");

    makeFile(input + "/x.pdf", fileBytes(program_test::writeSource("x.pdf", 2)), colleague, 0664);

    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2; }, 60s));
    EXPECT_EQ(program.jobStatus(0), 2) << program.jobLog(0).toStdString();
    EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr("Source file removed as per the hot folder settings"));
    EXPECT_EQ(everythingIn(input), QStringList());
    EXPECT_EQ(everythingIn(output), QStringList{"x_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// A shared output folder of the group, with its group's id bit, sticky too,
// or one that anyone may write: a planted link would turn the output into an
// overwrite of the runner's private file, which would keep its mode.
TEST_P(ShopFolderTest, TheCommandLineRefusesALinkPlantedInASharedOutputFolder)
{
    for (const mode_t mode : {02770, 03770, 0777}) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        const QString output = folder.filePath(QString("out-%1").arg(mode, 0, 8));
        makeFolder(output, 0, sharedGroup, mode);
        plantLink(notes, output + "/x.pdf", planter());

        const program_test::ProgramRun run = program_test::runAs(
            runner, {"--impose", "--preset=" + preset, program_test::writeSource("in.pdf", 2), output + "/x.pdf"});

        EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
        EXPECT_THAT(program_test::consoleLines(run),
                    Contains("ERROR:       Error: destination file can't be written: " +
                             refusal(output + "/x.pdf", planterName())));
        EXPECT_EQ(fileBytes(notes), "my notes");
        EXPECT_EQ(program_test::modeOf(notes), 0600);
        EXPECT_EQ(everythingIn(output), QStringList{"x.pdf"});
    }
}

TEST_P(ShopFolderTest, AHotFolderJobRefusesALinkPlantedInPlaceOfItsTargetInASharedOutputFolder)
{
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
    makeFolder(input, runner.uid, runner.gid, 0755);
    makeSharedFolder(output);
    plantLink(notes, output + "/x_Imposed.pdf", planter());
    MonitoringProgram program({hotFolderEntry(input, output, preset)}, runner);
    ASSERT_EQ(program.problem(), "");

    makeFile(input + "/x.pdf", fileBytes(program_test::writeSource("x.pdf", 2)), runner, 0644);

    const QString refused = "Target file can't be written: " + refusal(output + "/x_Imposed.pdf", planterName());
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3 && program.jobLog(0).contains(refused); }, 60s))
        << program.jobLog(0).toStdString();
    EXPECT_EQ(fileBytes(notes), "my notes");
    EXPECT_EQ(everythingIn(output), QStringList{"x_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// Whoever owns the target folder's parent may, during a long job, move the
// folder away and put in its place a link to a folder that only the runner
// may enter: no later job writes there, and the job says why.
TEST_P(ShopFolderTest, ATargetFolderSwappedForAnotherUsersLinkTakesNoLaterOutput)
{
    const QString input = folder.filePath("in");
    const QString parent = folder.filePath("theirs");
    const QString output = parent + "/out";
    const QString vault = folder.filePath("home/vault");
    makeFolder(input, runner.uid, runner.gid, 0755);
    makeFolder(parent, nobody.uid, nobody.gid, 0755);
    makeFolder(output, 0, runner.isRoot() ? 0 : sharedGroup, 02775);
    makeFolder(vault, runner.uid, runner.gid, 0700);
    const QString victim = vault + "/victim_Imposed.pdf";
    makeFile(victim, "the runner's own pages", runner, 0600);
    MonitoringProgram program(
        {hotFolderEntry(input, output, program_test::writeSlowPreset(folder.filePath("jobs/slow.fvPreset"), 2000))},
        runner);
    ASSERT_EQ(program.problem(), "");

    makeFile(input + "/first.pdf", fileBytes(program_test::writeSource("first.pdf", 2)), runner, 0644);
    ASSERT_GT(program.jobChild(), 0);
    ASSERT_TRUE(QDir(parent).rename("out", "out.moved"));
    plantLink(vault, output, nobody);
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) >= 2; }, 60s));
    makeFile(input + "/victim.pdf", fileBytes(program_test::writeSource("victim.pdf", 2)), runner, 0644);

    const QString refused = "Target file can't be written: " + refusal(output);
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(1) == 3 && program.jobLog(1).contains(refused); }, 60s))
        << program.jobLog(1).toStdString();
    EXPECT_EQ(fileBytes(victim), "the runner's own pages");
    EXPECT_EQ(program_test::modeOf(victim), 0600);
    EXPECT_EQ(everythingIn(vault), QStringList{"victim_Imposed.pdf"});
    // The job under way wrote into the folder it held, wherever it is now.
    EXPECT_EQ(program.jobStatus(0), 2) << program.jobLog(0).toStdString();
    EXPECT_EQ(everythingIn(parent + "/out.moved"), QStringList{"first_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// The same of the source folder: its files are not read through another
// user's link, and the job says why.
TEST_P(ShopFolderTest, ASourceFolderSwappedForAnotherUsersLinkIsNotRead)
{
    const QString parent = folder.filePath("theirs");
    const QString input = parent + "/in";
    const QString output = folder.filePath("out");
    const QString vault = folder.filePath("home/vault");
    makeFolder(parent, nobody.uid, nobody.gid, 0755);
    makeFolder(input, runner.uid, runner.gid, 0755);
    makeFolder(output, runner.uid, runner.gid, 0755);
    makeFolder(vault, runner.uid, runner.gid, 0700);
    makeFile(vault + "/private.pdf", secretBytes, runner, 0600);
    MonitoringProgram program({hotFolderEntry(input, output, preset)}, runner);
    ASSERT_EQ(program.problem(), "");

    ASSERT_TRUE(QDir(parent).rename("in", "in.moved"));
    plantLink(vault, input, nobody);

    // The job list names the folder, or a job for the file says why it was not read.
    const QString unread = "Source file can't be read: " + refusal(input) + "\n";
    ASSERT_TRUE(waitUntil(
        [&] {
            return (program.jobStatus(0) == 3 && program.jobLog(0) == unread) ||
                   program.property("sourceProblem0", "visible") == "true";
        },
        60s))
        << program.jobLog(0).toStdString();
    EXPECT_EQ(fileBytes(vault + "/private.pdf"), secretBytes);
    EXPECT_EQ(everythingIn(vault), QStringList{"private.pdf"});
    EXPECT_EQ(everythingIn(output), QStringList());
    EXPECT_TRUE(program.quitWithin(10s));
}

INSTANTIATE_TEST_SUITE_P(Runners, ShopFolderTest, testing::Values(program_test::root, prepress),
                         [](const testing::TestParamInfo<LocalUser>& info) {
                             return info.param.isRoot() ? std::string("Root") : std::string("GroupMember");
                         });

} // namespace
