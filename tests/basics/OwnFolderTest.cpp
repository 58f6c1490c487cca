// The folders a job makes for itself, on the file systems print shops use:
// one that keeps modes, and volumes of other systems where every folder reads
// 0777 whatever it is given.
#include "basics/OwnFolder.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/basics/SystemCallHooks.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using folvane::test::afterMakingAFolder;
using folvane::test::everythingIn;
using folvane::test::ForeignVolume;

const aux::OwnFolder::Kind job{".job.part", ".job-", ".part", 0700};

// The sweep of abandoned folders, as another program runs it.
void sweep(int parent, const std::function<void(aux::OwnFolder&)>& take)
{
    aux::OwnFolder::takeAbandoned(
        parent, 0700, [](const QByteArray&) { return true; }, take);
}

// Whether the sweep takes the folder at the name for one a killed program left.
bool takenAsAbandoned(int parent, const QByteArray& name)
{
    bool taken = false;
    sweep(parent, [&](aux::OwnFolder& left) { taken = taken || left.name() == name; });
    return taken;
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Where the folders are made: a folder of the test's own, or a volume.
class OwnFolderTest : public testing::TestWithParam<std::optional<ForeignVolume::Kind>>
{
protected:
    void SetUp() override
    {
        if (!place.unavailable().isEmpty())
            GTEST_SKIP() << place.unavailable().toStdString();
        parent = aux::FileDescriptor(::open(encoded(path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(parent);
    }

    QString path() const { return place.path(); }

    folvane::test::VolumeOrLocalFolder place{GetParam()};
    aux::FileDescriptor parent;
};

// A folder made is the job's own, whatever mode the file system shows, and
// one made for each job: nothing else is left in the parent. The plain name
// first, a random one where it is taken.
TEST_P(OwnFolderTest, AFolderMadeIsTheJobsOwnAndTheOnlyOneMade)
{
    aux::OwnFolder plain = aux::OwnFolder::make(parent.get(), job);
    ASSERT_TRUE(plain) << qt_error_string(errno).toStdString();
    EXPECT_EQ(plain.name(), ".job.part");
    ASSERT_TRUE(plain.remove());
    ASSERT_EQ(::mkdirat(parent.get(), ".job.part", 0700), 0);

    aux::OwnFolder folder = aux::OwnFolder::make(parent.get(), job);

    ASSERT_TRUE(folder) << qt_error_string(errno).toStdString();
    EXPECT_THAT(folder.name().toStdString(), testing::MatchesRegex("\\.job-[A-Za-z0-9]{6}\\.part"));
    EXPECT_TRUE(folder.isHeld());
    EXPECT_TRUE(aux::isOwnFolder(parent.get(), folder.get(), 0700));
    EXPECT_EQ(everythingIn(path()), QStringList({folder.name(), ".job.part"}));
    EXPECT_EQ(everythingIn(path() + '/' + folder.name()), QStringList());
    // Held, so that no sweep takes it for one a killed program left.
    EXPECT_FALSE(takenAsAbandoned(parent.get(), folder.name()));

    EXPECT_TRUE(folder.remove());
    EXPECT_EQ(everythingIn(path()), QStringList{".job.part"});
}

// What a killed program left is taken again as the folders made are judged,
// and removed with the files in it.
TEST_P(OwnFolderTest, AFolderAKilledProgramLeftIsTakenAgain)
{
    ASSERT_EQ(::mkdirat(parent.get(), ".job-left", 0700), 0);
    QFile left(path() + "/.job-left/imposition.log");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();

    QList<QByteArray> entries;
    sweep(parent.get(), [&](aux::OwnFolder& folder) {
        entries = folder.entries();
        EXPECT_TRUE(folder.removeWithFiles());
    });

    EXPECT_EQ(entries, QList<QByteArray>{"imposition.log"});
    EXPECT_EQ(everythingIn(path()), QStringList());
}

// Another program's sweep may take the folder a job just made for one a
// killed program left, before the job holds it: the job makes one again under
// the next name, and nothing else is left.
TEST_P(OwnFolderTest, AFolderASweepTakesBeforeItIsHeldIsMadeAgainUnderTheNextName)
{
    const int held = parent.get();
    afterMakingAFolder = [held](int, const char*) { sweep(held, [](aux::OwnFolder& left) { left.remove(); }); };

    aux::OwnFolder folder = aux::OwnFolder::make(parent.get(), job);

    afterMakingAFolder = nullptr;
    ASSERT_TRUE(folder) << qt_error_string(errno).toStdString();
    EXPECT_THAT(folder.name().toStdString(), testing::MatchesRegex("\\.job-[A-Za-z0-9]{6}\\.part"));
    EXPECT_TRUE(folder.isHeld());
    EXPECT_EQ(everythingIn(path()), QStringList{folder.name()});
}

// A sweep that still holds the folder when the job would lock it removes it
// next: the job leaves it to the sweep and takes the next name.
TEST_P(OwnFolderTest, AFolderASweepHoldsIsLeftToItAndTheNextNameTaken)
{
    aux::OwnFolder taken;
    const int held = parent.get();
    afterMakingAFolder = [&taken, held](int, const char*) {
        sweep(held, [&taken](aux::OwnFolder& left) { taken = std::move(left); });
    };

    aux::OwnFolder folder = aux::OwnFolder::make(parent.get(), job);

    afterMakingAFolder = nullptr;
    ASSERT_TRUE(folder) << qt_error_string(errno).toStdString();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken.name(), ".job.part");
    EXPECT_NE(folder.name(), ".job.part");
    EXPECT_TRUE(taken.isHeld());
    EXPECT_TRUE(taken.remove());
    EXPECT_EQ(everythingIn(path()), QStringList{folder.name()});
}

// A share's client may show a folder handle's entries only once, as they
// were when it was opened: each listing opens one of its own, so a folder
// listed before its files came is still emptied and removed.
TEST_P(OwnFolderTest, AFolderListedBeforeItsFilesCameIsStillEmptiedAndRemoved)
{
    aux::OwnFolder folder = aux::OwnFolder::make(parent.get(), job);
    ASSERT_TRUE(folder) << qt_error_string(errno).toStdString();
    folvane::test::handlesReadOnce = true;
    const QList<QByteArray> before = folder.entries();
    QFile log(path() + '/' + folder.name() + "/imposition.log");
    const bool written = log.open(QIODevice::WriteOnly) && log.write("the child's log") > 0;
    log.close();

    const bool removed = folder.removeWithFiles();

    folvane::test::handlesReadOnce = false;
    ASSERT_TRUE(written);
    EXPECT_EQ(before, QList<QByteArray>());
    EXPECT_TRUE(removed);
    EXPECT_EQ(everythingIn(path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Volumes, OwnFolderTest,
                         testing::Values(std::nullopt, ForeignVolume::Kind::Ntfs, ForeignVolume::Kind::Exfat),
                         [](const auto& info) { return folvane::test::volumeName(info.param); });

// Where modes are kept, they tell: a folder of another user, or of the
// running user with another mode, is no folder of the job's, whatever its
// name; the bit a shared parent gives its new folders aside.
TEST(OwnFolder, WhereModesAreKeptAFolderOfAnotherUserOrModeIsNoneOfTheJobs)
{
    QTemporaryDir folder;
    const aux::FileDescriptor parent(::open(encoded(folder.path()).constData(), O_RDONLY | O_DIRECTORY));
    struct Case
    {
        const char* name;
        mode_t mode;
        uid_t owner;
        bool own;
    };
    std::vector<Case> cases = {{"own", 0700, ::geteuid(), true},
                               {"shared-group", 02700, ::geteuid(), true},
                               {"open", 0755, ::geteuid(), false},
                               {"open-to-all", 0777, ::geteuid(), false}};
    if (::geteuid() == 0) {
        cases.push_back({"nobodys", 0700, 65534, false});
        cases.push_back({"nobodys-open-to-all", 0777, 65534, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray path = encoded(folder.filePath(c.name));
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        ASSERT_EQ(::chown(path.constData(), c.owner, -1), 0);
        const aux::FileDescriptor opened(::open(path.constData(), O_RDONLY | O_DIRECTORY));

        EXPECT_EQ(aux::isOwnFolder(parent.get(), opened.get(), 0700), c.own);
        EXPECT_EQ(takenAsAbandoned(parent.get(), c.name), c.own);
        // Judging leaves nothing in it.
        EXPECT_EQ(everythingIn(folder.filePath(c.name)), QStringList());
    }
}

} // namespace
