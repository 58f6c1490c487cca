// A drop folder on a volume whose files get new inode numbers once the kernel
// forgot them (exFAT), and on volumes that keep them: a file left as it was
// is the same file at every listing, and so is the folder.
#include "application/HotFolders/FolderListing.h"
#include "basics/FileDescriptor.h"
#include "basics/FileSystemTraits.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

using folvane::test::ForeignVolume;

class RenumberedVolumeTest : public testing::TestWithParam<std::optional<ForeignVolume::Kind>>
{
protected:
    void SetUp() override
    {
        if (!place.unavailable().isEmpty())
            GTEST_SKIP() << place.unavailable().toStdString();
        ASSERT_TRUE(QDir(root()).mkdir("drop"));
    }

    QString root() const { return place.path(); }
    QString drop() const { return root() + "/drop"; }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(drop() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    bool renumbers() const { return GetParam() == ForeignVolume::Kind::Exfat; }

    folvane::test::VolumeOrLocalFolder place{GetParam()};
};

TEST_P(RenumberedVolumeTest, TheFileSystemSaysWhetherItKeepsInodeNumbers)
{
    const aux::FileDescriptor folder(::open(QFile::encodeName(drop()).constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(folder);
    EXPECT_EQ(aux::fileSystemOf(folder.get()).keepsInodeNumbers, !renumbers());
}

// What the kernel does by itself under memory pressure: every unchanged file
// listed after it is the one listed before, and the folder is the same folder.
TEST_P(RenumberedVolumeTest, AFileLeftAsItWasIsTheSameFileAfterTheKernelForgotIt)
{
    write("a.pdf", "the first job");
    write("b.pdf", "the second job");
    const FolderListing before = listFolder(drop(), "*.pdf");
    ASSERT_EQ(before.problem, QString());
    ASSERT_EQ(before.files.size(), 2u);

    const QString forgotten = folvane::test::forgetUnusedInodes();
    if (!forgotten.isEmpty())
        GTEST_SKIP() << forgotten.toStdString();
    const FolderListing after = listFolder(drop(), "*.pdf");

    ASSERT_EQ(after.problem, QString());
    ASSERT_EQ(after.files.size(), 2u);
    if (renumbers()) {
        EXPECT_NE(after.files[0].state.inode, before.files[0].state.inode) << "the kernel kept the inode number";
    }
    for (size_t i = 0; i < before.files.size(); ++i) {
        SCOPED_TRACE(before.files[i].name.toStdString());
        EXPECT_EQ(after.files[i].state, before.files[i].state);
    }
    EXPECT_EQ(compareFolders(before.folder, after.folder, false), FolderReturn::Same);
}

// Where numbers are kept they still tell: another file renamed over the name,
// of the same size and time, is another file.
TEST_P(RenumberedVolumeTest, WhereNumbersAreKeptAFileReplacedAlikeIsAnotherFile)
{
    if (renumbers())
        GTEST_SKIP() << "this volume tells a file by its name, size and time alone";
    write("a.pdf", "the first job");
    const FolderListing before = listFolder(drop(), "*.pdf");
    ASSERT_EQ(before.files.size(), 1u);
    write("new.tmp", "the other job");
    const QByteArray replaced = QFile::encodeName(drop() + "/a.pdf");
    const QByteArray replacing = QFile::encodeName(drop() + "/new.tmp");
    struct stat old = {};
    ASSERT_EQ(::stat(replaced.constData(), &old), 0);
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, replacing.constData(), times, 0), 0);
    ASSERT_EQ(::rename(replacing.constData(), replaced.constData()), 0);

    const FolderListing after = listFolder(drop(), "*.pdf");

    ASSERT_EQ(after.files.size(), 1u);
    EXPECT_NE(after.files[0].state, before.files[0].state);
}

INSTANTIATE_TEST_SUITE_P(Volumes, RenumberedVolumeTest,
                         testing::Values(std::nullopt, ForeignVolume::Kind::Ntfs, ForeignVolume::Kind::Exfat),
                         [](const auto& info) { return folvane::test::volumeName(info.param); });

} // namespace
