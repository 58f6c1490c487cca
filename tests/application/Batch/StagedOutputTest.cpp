/*
 * Checks how StagedOutput lets a job write beside its target and then puts the result in the
 * target's place. A test constructs it for a target, writes to the path it gives and calls commit,
 * which returns an empty text on success or the problem. The destructor clears the staging folder,
 * so tests end the object's scope before they list what is left. Each test has a temporary folder
 * of its own.
 */
#include "application/Batch/StagedOutput.h"
#include "tests/application/Batch/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace folvane::test;

namespace {

// Replaces what the file held. A failed assertion leaves only this helper, and the test goes on.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

class StagedOutputTest : public testing::Test
{
protected:
    // Follows links. The result starts zeroed, so a missing file reads as mode 0 and not as
    // leftover memory.
    static struct stat status(const QString& path)
    {
        struct stat result
        { };
        ::stat(QFile::encodeName(path).constData(), &result);
        return result;
    }

    // Must stay declared before target, whose initializer asks it for the path.
    QTemporaryDir folder;
    const QString target = folder.filePath("a_Imposed.pdf");
};

// Named alike on every run, so that two runs' logs read the same; two jobs
// writing one target at once each have their own.
TEST_F(StagedOutputTest, OutputIsInAHiddenFolderBesideTheTargetUnderTheTargetsName)
{
    const StagedOutput output(target);
    // Made while the first is still alive. The plain folder name is held, so this one gets the
    // number 1, while the file inside keeps the target's own name.
    const StagedOutput another(target);

    EXPECT_EQ(output.problem(), "");
    EXPECT_EQ(output.path(), folder.filePath(".a_Imposed.pdf.part/a_Imposed.pdf"));
    EXPECT_EQ(another.path(), folder.filePath(".a_Imposed.pdf 1.part/a_Imposed.pdf"));
    EXPECT_EQ(everythingIn(folder.path()), QStringList({".a_Imposed.pdf 1.part", ".a_Imposed.pdf.part"}));
}

// A killed program holds no folder any more; a running job does (above).
TEST_F(StagedOutputTest, FoldersThatAKilledProgramLeftGoWithTheNextJobOfTheTarget)
{
    // One leftover has the plain name, one a number after a gap, and one belongs to another
    // target. The gap shows that the clearing doesn't stop at the first number that is missing,
    // and the folder of b_Imposed.pdf has to stay.
    for (const char* left : {".a_Imposed.pdf.part", ".a_Imposed.pdf 3.part", ".b_Imposed.pdf.part"})
        ASSERT_TRUE(QDir(folder.path()).mkdir(left));
    write(folder.filePath(".a_Imposed.pdf 3.part/a_Imposed.pdf"), "a killed run's output");

    const StagedOutput output(target);

    EXPECT_EQ(output.path(), folder.filePath(".a_Imposed.pdf.part/a_Imposed.pdf"));
    EXPECT_EQ(everythingIn(folder.path()), QStringList({".a_Imposed.pdf.part", ".b_Imposed.pdf.part"}));
}

// A shared output folder may hand its group on through the set-group-id bit;
// root runs a print shop's automation, and would otherwise own every output.
TEST_F(StagedOutputTest, OutputTakesTheTargetsPlaceWithItsPermissionsAndOwner)
{
    write(target, "an earlier result");
    // Set-group-id, read and write for the owner, read for the group: a mode that a newly created
    // file wouldn't have by itself.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 02640), 0);
    // Only root may give a file to another user, so the ownership part is checked just when the
    // tests run as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4321, 4322), 0);
    }
    {
        StagedOutput output(target);
        write(output.path(), "the new result");

        EXPECT_EQ(output.commit(), "");
    }

    EXPECT_EQ(fileText(target), "the new result");
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(status(target).st_mode & 07777, 02640u);
    if (root) {
        EXPECT_EQ(status(target).st_uid, 4321u);
        EXPECT_EQ(status(target).st_gid, 4322u);
    }
    EXPECT_EQ(everythingIn(folder.path()), QStringList{"a_Imposed.pdf"});
}

// A link is followed, as the file writer follows it.
TEST_F(StagedOutputTest, TargetThatIsALinkIsReplacedWhereItLeads)
{
    QDir(folder.path()).mkdir("real");
    write(folder.filePath("real/report.pdf"), "an earlier result");
    ASSERT_TRUE(QFile::link(folder.filePath("real/report.pdf"), target));
    {
        StagedOutput output(target);
        write(output.path(), "the new result");

        EXPECT_EQ(output.commit(), "");
    }

    // Renaming onto the link itself would have left a plain file here and the old result in the
    // real folder.
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(fileText(folder.filePath("real/report.pdf")), "the new result");
    EXPECT_EQ(everythingIn(folder.filePath("real")), QStringList{"report.pdf"});
}

struct KeptTargetCase
{
    const char* name;
    std::function<void(const QString& target)> make;
    // The exact text that commit must return.
    QString problem;
};

// googletest finds this by argument-dependent lookup and shows the case's name instead of its raw
// bytes.
void PrintTo(const KeptTargetCase& c, std::ostream* out)
{
    *out << c.name;
}

class StagedOutputKeptTargetTest : public StagedOutputTest, public testing::WithParamInterface<KeptTargetCase>
{ };

TEST_P(StagedOutputKeptTargetTest, StaysAndTheOutputWaits)
{
    GetParam().make(target);
    const QFileInfo before(target);
    StagedOutput output(target);
    write(output.path(), "the new result");

    EXPECT_EQ(output.commit(), GetParam().problem);

    const QFileInfo after(target);
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(after.isFile(), before.isFile());
    // A refused commit doesn't discard the work: the output can still be read at its staged path
    // for as long as the object lives.
    EXPECT_EQ(fileText(output.path()), "the new result");
}

// A rename needs write permission on the folder, not on the file it replaces, and it can replace a
// pipe, so the system alone would stop neither the protected nor the pipe case. A folder in the
// way is refused by the system with its own reason.
INSTANTIATE_TEST_SUITE_P(
    Targets, StagedOutputKeptTargetTest,
    testing::Values(
        // Its owner took the write permission away to keep it.
        KeptTargetCase{"Protected",
                       [](const QString& target) {
                           // Written before the permission goes, since the file couldn't be opened
                           // for writing by its owner afterwards.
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

TEST_F(StagedOutputTest, FolderGoesWithEverythingLeftInIt)
{
    {
        // Never committed, so the destructor has to remove the folder along with files that the
        // object didn't create.
        const StagedOutput output(target);
        write(output.path(), "a failed result");
        write(output.path() + ".tmp", "what a killed child left");
    }

    EXPECT_EQ(everythingIn(folder.path()), QStringList());
}

TEST_F(StagedOutputTest, NoFolderBesideATargetInAMissingFolderSaysWhy)
{
    const StagedOutput output(folder.filePath("missing/a_Imposed.pdf"));

    EXPECT_THAT(output.problem().toStdString(),
                testing::StartsWith("Can't make a folder for the output beside the target file: "));
    // The reason after the colon comes from the system, so only its presence is checked.
    EXPECT_GT(output.problem().size(), QString("Can't make a folder for the output beside the target file: ").size());
}

} // namespace
