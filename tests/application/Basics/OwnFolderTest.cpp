// The folders a job makes for itself, on the file systems print shops use:
// one that keeps modes, and volumes of other systems where every folder reads
// 0777 whatever it is given.
#include "application/Basics/OwnFolder.h"
#include "application/Basics/AbandonedFolders.h"
#include "tests/application/Batch/FolderContents.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using folvane::test::everythingIn;
using folvane::test::ForeignVolume;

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
        if (GetParam()) {
            volume = std::make_unique<ForeignVolume>(*GetParam());
            if (!volume->unavailable().isEmpty())
                GTEST_SKIP() << volume->unavailable().toStdString();
        }
        parent = aux::FileDescriptor(::open(encoded(path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(parent);
    }

    QString path() const { return volume ? volume->folder() : local.path(); }

    QTemporaryDir local;
    std::unique_ptr<ForeignVolume> volume;
    aux::FileDescriptor parent;
};

// A folder made is the job's own, whatever mode the file system shows, and
// one made for each job: nothing else is left in the parent. The plain name
// first, a random one where it is taken.
TEST_P(OwnFolderTest, AFolderMadeIsTheJobsOwnAndTheOnlyOneMade)
{
    QByteArray made;
    const aux::FileDescriptor plain = aux::makeOwnFolder(parent.get(), ".job.part", ".job-", ".part", 0700, made);
    ASSERT_TRUE(plain) << qt_error_string(errno).toStdString();
    EXPECT_EQ(made, ".job.part");
    aux::removeHeldFolder(parent.get(), made, plain.get());
    ASSERT_EQ(::mkdirat(parent.get(), ".job.part", 0700), 0);

    const aux::FileDescriptor folder = aux::makeOwnFolder(parent.get(), ".job.part", ".job-", ".part", 0700, made);

    ASSERT_TRUE(folder) << qt_error_string(errno).toStdString();
    EXPECT_THAT(made.toStdString(), testing::MatchesRegex("\\.job-[A-Za-z0-9]{6}\\.part"));
    EXPECT_TRUE(aux::isHeldAt(parent.get(), made, folder.get()));
    EXPECT_TRUE(aux::isOwnFolder(parent.get(), folder.get(), 0700));
    EXPECT_EQ(everythingIn(path()), QStringList({made, ".job.part"}));
    EXPECT_EQ(everythingIn(path() + '/' + made), QStringList());
    // Held, so that no sweep takes it for one a killed program left.
    EXPECT_FALSE(aux::openAbandonedFolder(parent.get(), made.constData(), 0700));

    aux::removeHeldFolder(parent.get(), made, folder.get());
    EXPECT_EQ(everythingIn(path()), QStringList{".job.part"});
}

// What a killed program left is taken again as the folders made are judged.
TEST_P(OwnFolderTest, AFolderAKilledProgramLeftIsTakenAgain)
{
    ASSERT_EQ(::mkdirat(parent.get(), ".job-left", 0700), 0);

    EXPECT_TRUE(aux::openAbandonedFolder(parent.get(), ".job-left", 0700));
    EXPECT_EQ(everythingIn(path()), QStringList{".job-left"});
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
        EXPECT_EQ(bool(aux::openAbandonedFolder(parent.get(), c.name, 0700)), c.own);
        // Judging leaves nothing in it.
        EXPECT_EQ(everythingIn(folder.filePath(c.name)), QStringList());
    }
}

} // namespace
