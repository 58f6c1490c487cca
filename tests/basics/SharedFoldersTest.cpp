#include "basics/SharedFolders.h"
#include "basics/FileDescriptor.h"
#include "tests/support/ForeignVolume.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

using folvane::test::ForeignVolume;

constexpr uid_t root = 0;
constexpr uid_t runner = 1001;
constexpr uid_t colleague = 1002;

struct stat folder(uid_t owner, mode_t mode)
{
    struct stat status = {};
    status.st_uid = owner;
    status.st_mode = S_IFDIR | mode;
    return status;
}

struct stat link(uid_t owner)
{
    struct stat status = {};
    status.st_uid = owner;
    status.st_mode = S_IFLNK | 0777;
    return status;
}

aux::FileDescriptor openFolder(const QString& path)
{
    return aux::FileDescriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Whoever else may put an entry in the folder may have put the link there;
// only the runner's own links and root's are taken at their word.
TEST(SharedFolders, ALinkIsFollowedInAFolderOthersMayWriteOnlyWhenItIsTheRunnersOrRoots)
{
    struct Case
    {
        const char* what;
        uid_t runningAs;
        struct stat folder;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"the runner's private folder, a link of another user", runner, folder(runner, 0755), colleague, true},
        {"a folder of the runner's that the group may write", runner, folder(runner, 0775), colleague, false},
        {"a folder of the runner's that anyone may write", runner, folder(runner, 0757), colleague, false},
        {"a sticky folder anyone may write", runner, folder(root, 01777), colleague, false},
        {"a shared group folder with the group's id bit", runner, folder(root, 02770), colleague, false},
        {"a sticky shared group folder", runner, folder(root, 03770), colleague, false},
        {"a folder anyone may write, not sticky", runner, folder(root, 0777), colleague, false},
        {"a folder of another user, a link of that user", runner, folder(colleague, 0755), colleague, false},
        {"a folder of another user, the runner's own link", runner, folder(colleague, 0777), runner, true},
        {"a folder of another user, a link of root", runner, folder(colleague, 0777), root, true},
        {"a folder of root only root may write", runner, folder(root, 0755), root, true},
        {"root's private folder, a link of another user", root, folder(root, 0700), colleague, true},
        {"root in a folder of another user", root, folder(colleague, 0755), colleague, false},
        {"root in a group folder", root, folder(root, 02770), colleague, false},
        {"root in a sticky folder, its own link", root, folder(root, 01777), root, true},
    };
    // The folder's file system records owners; the table gives what its stat says.
    const QTemporaryDir local;
    const aux::FileDescriptor onDisk = openFolder(local.path());
    ASSERT_TRUE(onDisk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aux::linkRefusal(onDisk.get(), c.folder, link(c.linkOwner), c.runningAs).isEmpty(), c.followed);
    }
    EXPECT_EQ(aux::linkRefusal(onDisk.get(), folder(root, 01777), link(colleague), runner), "of user 1002");
}

// On an NTFS drive every entry shows the owner the mount gives it: whoever
// planted a link there, it looks like root's, so its owner decides nothing
// where others may write.
TEST(SharedFolders, ALinkOnAFileSystemThatRecordsNoOwnersIsFollowedOnlyWhereNoOtherUserMayWrite)
{
    const ForeignVolume volume(ForeignVolume::Kind::Ntfs);
    if (!volume.unavailable().isEmpty())
        GTEST_SKIP() << volume.unavailable().toStdString();
    const aux::FileDescriptor onVolume = openFolder(volume.folder());
    ASSERT_TRUE(onVolume);
    struct stat status = {};
    ASSERT_EQ(::fstat(onVolume.get(), &status), 0);
    EXPECT_EQ(aux::linkRefusal(onVolume.get(), status, link(status.st_uid), status.st_uid),
              "on a file system that records no owners");
    EXPECT_EQ(aux::linkRefusal(onVolume.get(), folder(runner, 0755), link(root), runner), "");
}

// A file with a second name in a folder others may write may be a private
// file named there by one of them; a folder has a name in each subfolder too,
// and is no such file.
TEST(SharedFolders, AFileWithASecondNameIsReadOnlyWhereNoOtherUserMayWrite)
{
    struct Case
    {
        const char* what;
        struct stat folder;
        mode_t kind;
        nlink_t names;
        bool read;
    };
    const Case cases[] = {
        {"one name, a folder anyone may write", folder(root, 01777), S_IFREG, 1, true},
        {"two names, the runner's private folder", folder(runner, 0755), S_IFREG, 2, true},
        {"two names, a folder the group may write", folder(runner, 0775), S_IFREG, 2, false},
        {"two names, a folder of another user", folder(colleague, 0755), S_IFREG, 2, false},
        {"a subfolder of a folder anyone may write", folder(root, 01777), S_IFDIR, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct stat file = {};
        file.st_uid = runner;
        file.st_mode = c.kind | 0644;
        file.st_nlink = c.names;
        EXPECT_EQ(aux::mayReadFile(c.folder, file, runner), c.read);
    }
}

} // namespace
