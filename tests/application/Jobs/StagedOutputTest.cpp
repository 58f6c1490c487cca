#include "application/Jobs/StagedOutput.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemCallFilters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace folvane::test;

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

// What the child does: the output written into the folder it was given.
void writeOutput(const StagedOutput& output, const QByteArray& content)
{
    const OutputPlace place = output.place();
    const int file = ::openat(place.folder, QFile::encodeName(place.name).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
    ::close(file);
}

// Where the output is to be, as the folder held is named now.
QString pathOf(const StagedOutput& output)
{
    const OutputPlace place = output.place();
    return QFileInfo(QString("/proc/self/fd/%1").arg(place.folder)).symLinkTarget() + '/' + place.name;
}

// The descriptor this process holds of the folder; -1 when it holds none.
int descriptorOf(const QString& folder)
{
    for (const QFileInfo& held :
         QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (held.symLinkTarget() == folder)
            return held.fileName().toInt();
    }
    return -1;
}

// A job's folder as a killed program leaves it.
void makeLeftFolder(const QString& path, mode_t mode = 0700)
{
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

class StagedOutputTest : public testing::Test
{
protected:
    static struct stat status(const QString& path)
    {
        struct stat result
        { };
        ::lstat(QFile::encodeName(path).constData(), &result);
        return result;
    }

    QTemporaryDir folder;
    const QString target = folder.filePath("a_Imposed.pdf");
};

// The folder's name, with its random part, of the output: what pathOf gives.
QString folderOf(const StagedOutput& output)
{
    return QFileInfo(QFileInfo(pathOf(output)).path()).fileName();
}

// Named after the target; two jobs writing one target at once each have their
// own, the second with a random part nobody can take in advance.
TEST_F(StagedOutputTest, OutputIsInAHiddenFolderBesideTheTargetNamedAfterIt)
{
    const StagedOutput output(target);
    const StagedOutput another(target);

    EXPECT_EQ(output.problem(), "");
    EXPECT_EQ(folderOf(output), ".a_Imposed.pdf.part");
    EXPECT_THAT(folderOf(another).toStdString(), testing::MatchesRegex("\\.a_Imposed\\.pdf-[A-Za-z0-9]{6}\\.part"));
    EXPECT_EQ(pathOf(output), folder.filePath(folderOf(output) + "/a_Imposed.pdf"));
    EXPECT_EQ(output.place().name, "a_Imposed.pdf");
    EXPECT_NE(folderOf(another), folderOf(output));
    QStringList both = {folderOf(output), folderOf(another)};
    both.sort();
    EXPECT_EQ(everythingIn(folder.path()), both);
    EXPECT_EQ(status(folder.filePath(folderOf(output))).st_mode & 07777, 0700u);
}

// A killed program holds no folder any more; a running job does (above). Only
// what the program's jobs leave is taken: its folders' names and mode, the
// running user's, holding files only, nothing yet or its child's log.
TEST_F(StagedOutputTest, FoldersThatAKilledProgramLeftGoWithTheNextJobInTheFolder)
{
    for (const char* left : {".a_Imposed.pdf.part", ".a_Imposed.pdf 3.part", ".b_Imposed.pdf.part"})
        makeLeftFolder(folder.filePath(left));
    write(folder.filePath(".a_Imposed.pdf 3.part/a_Imposed.pdf"), "a killed run's output");
    write(folder.filePath(".a_Imposed.pdf 3.part/imposition.log"), "its log");
    // Made in a folder that gives its group to what is made in it.
    makeLeftFolder(folder.filePath(".c_Imposed.pdf.part"), 02700);
    makeLeftFolder(folder.filePath(".open to all.part"), 0755);
    makeLeftFolder(folder.filePath(".with a folder.part"));
    makeLeftFolder(folder.filePath(".with a folder.part/inner"));
    write(folder.filePath(".with a folder.part/notes.txt"), "kept");
    makeLeftFolder(folder.filePath("visible.part"));
    makeLeftFolder(folder.filePath(".drafts.part"));
    write(folder.filePath(".drafts.part/draft.pdf"), "a user's own");

    const StagedOutput output(target);

    EXPECT_EQ(everythingIn(folder.path()), QStringList({folderOf(output), ".drafts.part", ".open to all.part",
                                                        ".with a folder.part", "visible.part"}));
    EXPECT_EQ(fileText(folder.filePath(".with a folder.part/notes.txt")), "kept");
    EXPECT_EQ(fileText(folder.filePath(".drafts.part/draft.pdf")), "a user's own");
}

TEST_F(StagedOutputTest, FolderInUseByAnotherJobStays)
{
    auto running = std::make_unique<StagedOutput>(target);
    ASSERT_EQ(running->problem(), "");

    StagedOutput::removeAbandoned(folder.path());
    const StagedOutput next(folder.filePath("b_Imposed.pdf"));

    EXPECT_EQ(everythingIn(folder.path()), QStringList({folderOf(*running), folderOf(next)}));
    running.reset();
    StagedOutput::removeAbandoned(folder.path());
    EXPECT_EQ(everythingIn(folder.path()), QStringList({folderOf(next)}));
}

// A shared output folder may hand its group on through the set-group-id bit;
// root runs a print shop's automation, and would otherwise own every output.
TEST_F(StagedOutputTest, OutputTakesTheTargetsPlaceWithItsPermissionsAndOwner)
{
    write(target, "an earlier result");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 02640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4321, 4322), 0);
    }
    {
        StagedOutput output(target);
        writeOutput(output, "the new result");

        const StagedOutput::Commit committed = output.commit();
        EXPECT_EQ(committed.problem, "");
        EXPECT_EQ(committed.warning, "");
    }

    EXPECT_EQ(fileText(target), "the new result");
    EXPECT_EQ(status(target).st_mode & 07777, 02640u);
    if (root) {
        EXPECT_EQ(status(target).st_uid, 4321u);
        EXPECT_EQ(status(target).st_gid, 4322u);
    }
    EXPECT_EQ(everythingIn(folder.path()), QStringList{"a_Imposed.pdf"});
}

// Where nothing may be replaced, whatever took the name stays, a link too,
// and the output waits in its folder for another name.
TEST_F(StagedOutputTest, OutputThatMayNotReplaceTakesOnlyAFreeName)
{
    {
        StagedOutput output(target);
        writeOutput(output, "the new result");
        write(target, "written meanwhile");
        ASSERT_TRUE(QFile::link(folder.filePath("nowhere/x.pdf"), folder.filePath("a_Imposed 1.pdf")));

        for (const char* taken : {"a_Imposed.pdf", "a_Imposed 1.pdf"}) {
            const StagedOutput::Commit committed = output.commitWithoutReplacing(taken);
            EXPECT_TRUE(committed.nameTaken) << taken;
            EXPECT_EQ(committed.problem, "");
        }
        const StagedOutput::Commit committed = output.commitWithoutReplacing("a_Imposed 2.pdf");
        EXPECT_FALSE(committed.nameTaken);
        EXPECT_EQ(committed.problem, "");
        EXPECT_EQ(committed.warning, "");
    }

    EXPECT_EQ(fileText(target), "written meanwhile");
    EXPECT_TRUE(QFileInfo(folder.filePath("a_Imposed 1.pdf")).isSymLink());
    EXPECT_EQ(fileText(folder.filePath("a_Imposed 2.pdf")), "the new result");
    EXPECT_EQ(everythingIn(folder.path()), QStringList({"a_Imposed 1.pdf", "a_Imposed 2.pdf", "a_Imposed.pdf"}));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere")));
}

// A link is followed, as the file writer follows it.
TEST_F(StagedOutputTest, TargetThatIsALinkIsReplacedWhereItLeads)
{
    QDir(folder.path()).mkdir("real");
    write(folder.filePath("real/report.pdf"), "an earlier result");
    ASSERT_TRUE(QFile::link(folder.filePath("real/report.pdf"), target));
    {
        StagedOutput output(target);
        writeOutput(output, "the new result");

        EXPECT_EQ(output.commit().problem, "");
    }

    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(fileText(folder.filePath("real/report.pdf")), "the new result");
    EXPECT_EQ(everythingIn(folder.filePath("real")), QStringList{"report.pdf"});
}

// The folder is made where the output is to go, so that the rename never
// crosses file systems.
TEST_F(StagedOutputTest, TargetThatIsALinkToANewFileOnAnotherDiskGetsTheOutput)
{
    SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    ASSERT_TRUE(QFile::link(disk.filePath("new.pdf"), target));
    {
        StagedOutput output(target);
        ASSERT_EQ(output.problem(), "");
        writeOutput(output, "the new result");

        EXPECT_EQ(output.commit().problem, "");
    }

    EXPECT_EQ(fileText(disk.filePath("new.pdf")), "the new result");
    EXPECT_EQ(everythingIn(disk.folder()), QStringList{"new.pdf"});
    EXPECT_EQ(everythingIn(folder.path()), QStringList{"a_Imposed.pdf"});
}

struct KeptTargetCase
{
    const char* name;
    std::function<void(const QString& target)> make;
    QString problem;
};

void PrintTo(const KeptTargetCase& c, std::ostream* out)
{
    *out << c.name;
}

class StagedOutputKeptTargetTest : public StagedOutputTest, public testing::WithParamInterface<KeptTargetCase>
{ };

// Also when it became so while the child ran.
TEST_P(StagedOutputKeptTargetTest, StaysAndTheOutputWaits)
{
    StagedOutput output(target);
    GetParam().make(target);
    const QFileInfo before(target);
    writeOutput(output, "the new result");

    EXPECT_EQ(output.commit().problem, GetParam().problem);

    const QFileInfo after(target);
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(fileText(pathOf(output)), "the new result");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, StagedOutputKeptTargetTest,
    testing::Values(
        // Its owner took the write permission away to keep it, which holds for root too.
        KeptTargetCase{"Protected",
                       [](const QString& target) {
                           write(target, "kept");
                           QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                       },
                       "Target file already exists and is protected from writing"},
        KeptTargetCase{"Folder", [](const QString& target) { QDir().mkdir(target); },
                       "The output could not take the target file's place: Is a directory"},
        // Whatever reads the pipe would read a file no more.
        KeptTargetCase{"Pipe", [](const QString& target) { ::mkfifo(QFile::encodeName(target).constData(), 0644); },
                       "The output could not take the target file's place: Not a regular file"}),
    [](const testing::TestParamInfo<KeptTargetCase>& info) { return info.param.name; });

// Anyone who may write the target's folder may move the job's folder away
// while the child runs and put a link to another folder of the user's in its
// place; nothing of that folder is read, replaced or removed.
TEST_F(StagedOutputTest, FolderReplacedByALinkFailsTheJobAndLeavesWhereTheLinkLeadsAlone)
{
    const QString mine = folder.filePath("mine");
    ASSERT_TRUE(QDir().mkpath(mine));
    for (const char* name : {"a_Imposed.pdf", "letter.pdf", "notes.txt"})
        write(mine + '/' + name, QByteArray("my ") + name);
    write(target, "an earlier result");
    QString jobFolder;
    {
        StagedOutput output(target);
        writeOutput(output, "the new result");
        jobFolder = folderOf(output);
        ASSERT_TRUE(QDir(folder.path()).rename(jobFolder, "moved"));
        ASSERT_TRUE(QFile::link(mine, folder.filePath(jobFolder)));

        const QString replaced = output.replacedProblem();
        EXPECT_EQ(replaced, "The folder of the output was moved or replaced during the imposition: the output is not "
                            "used");
        EXPECT_EQ(output.commit().problem, replaced);
        const FailedOutput failed = output.abandon();
        EXPECT_EQ(failed.fate, FailedOutput::MovedAside);
        EXPECT_EQ(failed.path, target + ".failed");
    }

    EXPECT_EQ(everythingIn(mine), QStringList({"a_Imposed.pdf", "letter.pdf", "notes.txt"}));
    for (const char* name : {"a_Imposed.pdf", "letter.pdf", "notes.txt"})
        EXPECT_EQ(fileText(mine + '/' + name), QString("my ") + name);
    EXPECT_EQ(fileText(target), "an earlier result");
    EXPECT_EQ(fileText(target + ".failed"), "the new result");
    EXPECT_TRUE(QFileInfo(folder.filePath(jobFolder)).isSymLink());
    EXPECT_EQ(everythingIn(folder.filePath("moved")), QStringList());
}

// The rename has been made: the job has its output, and is told that a crash
// of the system may still undo it.
TEST_F(StagedOutputTest, FolderThatCannotBeFlushedAfterTheRenameIsAWarning)
{
    write(target, "an earlier result");
    StagedOutput output(target);
    writeOutput(output, "the new result");

    StagedOutput::Commit committed;
    std::thread([&] {
        ASSERT_TRUE(failFlushesOf(descriptorOf(folder.path())));
        committed = output.commit();
    }).join();

    EXPECT_EQ(committed.problem, "");
    EXPECT_EQ(committed.warning,
              "The output took the target file's place, but its folder could not be flushed to the disk: "
              "Input/output error");
    EXPECT_EQ(fileText(target), "the new result");
}

// An output is committed or abandoned; one dropped without either is a fault
// of its job, which the log tells.
TEST_F(StagedOutputTest, FolderGoesWithEverythingLeftInItAndAnOutputNeitherCommittedNorAbandonedIsLogged)
{
    const QString dropped = "The output for " + target + " was dropped without being committed or abandoned";
    const QString committedTarget = folder.filePath("committed.pdf");
    {
        StagedOutput committed(committedTarget);
        writeOutput(committed, "a result");
        ASSERT_EQ(committed.commit().problem, "");
    }
    EXPECT_FALSE(logText().contains("dropped without"));
    {
        const StagedOutput output(target);
        writeOutput(output, "a failed result");
        write(pathOf(output) + ".tmp", "what a killed child left");
    }

    EXPECT_EQ(everythingIn(folder.path()), QStringList{"committed.pdf"});
    EXPECT_EQ(logText().count(dropped), 1) << logText().toStdString();
}

TEST_F(StagedOutputTest, NoFolderBesideATargetInAMissingFolderSaysWhy)
{
    const StagedOutput output(folder.filePath("missing/a_Imposed.pdf"));

    EXPECT_EQ(output.problem(), "Can't make a folder for the output beside the target file: No such file or directory");
}

// The failed output is kept whatever the length of the target's name; the name
// is cut at a whole character.
TEST_F(StagedOutputTest, FailedOutputOfATargetWithALongNameIsSetAsideUnderAShorterName)
{
    const QString e(QChar(0x00e9));
    const QString longTarget = folder.filePath("x" + e.repeated(125) + ".pdf");
    ASSERT_EQ(QFile::encodeName(QFileInfo(longTarget).fileName()).size(), NAME_MAX);
    for (const QString& expected : {"x" + e.repeated(123) + ".failed", "x" + e.repeated(122) + " 1.failed"}) {
        SCOPED_TRACE(expected.toStdString());
        StagedOutput output(longTarget);
        writeOutput(output, "a failed result");

        const FailedOutput failed = output.abandon();

        EXPECT_EQ(failed.fate, FailedOutput::MovedAside);
        EXPECT_EQ(failed.path, folder.filePath(expected));
        EXPECT_EQ(fileText(folder.filePath(expected)), "a failed result");
    }
}

} // namespace
