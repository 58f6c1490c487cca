// A name given only while nothing has it, on file systems that rename without
// replacing and on volumes that neither do so nor give a file a second name.
#include "basics/MoveWithoutReplacing.h"
#include "basics/FileDescriptor.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/basics/SystemCallHooks.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <stdio.h>

namespace {

using folvane::test::ForeignVolume;

class MoveWithoutReplacingTest : public testing::TestWithParam<std::optional<ForeignVolume::Kind>>
{
protected:
    void SetUp() override
    {
        if (!place.unavailable().isEmpty())
            GTEST_SKIP() << place.unavailable().toStdString();
        ASSERT_TRUE(QDir(path()).mkdir("from"));
        folder = aux::FileDescriptor(::open(QFile::encodeName(path()).constData(), O_RDONLY | O_DIRECTORY));
        from = aux::FileDescriptor(::open(QFile::encodeName(at("from")).constData(), O_RDONLY | O_DIRECTORY));
        ASSERT_TRUE(folder && from);
    }

    QString path() const { return place.path(); }
    QString at(const QString& name) const { return path() + '/' + name; }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QByteArray content(const QString& name) const { return folvane::test::fileBytes(at(name)); }
    QStringList entries(const QString& name = {}) const { return folvane::test::everythingIn(at(name)); }

    folvane::test::VolumeOrLocalFolder place{GetParam()};
    aux::FileDescriptor folder;
    aux::FileDescriptor from;
};

TEST_P(MoveWithoutReplacingTest, AFreeNameIsTakenWithTheFileAndNothingElseStays)
{
    write("from/job.pdf", "the job");

    EXPECT_TRUE(aux::moveWithoutReplacing(from.get(), "job.pdf", folder.get(), "job 1.pdf"))
        << qt_error_string(errno).toStdString();

    EXPECT_EQ(content("job 1.pdf"), "the job");
    EXPECT_EQ(entries(), QStringList({"from", "job 1.pdf"}));
    EXPECT_EQ(entries("from"), QStringList());
}

TEST_P(MoveWithoutReplacingTest, ATakenNameStaysAsItIsAndSoDoesTheFile)
{
    write("from/job.pdf", "the job");
    write("job.pdf", "someone else's");

    EXPECT_FALSE(aux::moveWithoutReplacing(from.get(), "job.pdf", folder.get(), "job.pdf"));
    EXPECT_EQ(errno, EEXIST);

    EXPECT_EQ(content("job.pdf"), "someone else's");
    EXPECT_EQ(content("from/job.pdf"), "the job");
    EXPECT_EQ(entries(), QStringList({"from", "job.pdf"}));
    EXPECT_EQ(entries("from"), QStringList{"job.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Volumes, MoveWithoutReplacingTest,
                         testing::Values(std::nullopt, ForeignVolume::Kind::Ntfs, ForeignVolume::Kind::Exfat),
                         [](const auto& info) { return folvane::test::volumeName(info.param); });

// Where the move goes by a copy, whoever may write the folder may rename a
// file of theirs onto the new name while it is made: theirs stays, and the
// file moved is back under its first name.
class MoveByCopyTest : public MoveWithoutReplacingTest
{ };

TEST_P(MoveByCopyTest, AFileRenamedOntoTheNewNameMeanwhileStaysAndTheMovedOneGoesBack)
{
    write("from/job.pdf", "the job");
    write("theirs.pdf", "someone else's");
    const int source = from.get();
    const QByteArray theirs = QFile::encodeName(at("theirs.pdf"));
    const QByteArray newName = QFile::encodeName(at("job 1.pdf"));
    bool renamedOnto = false;
    // The moment the move is about to let go of the first name.
    folvane::test::beforeRenameOrRemove = [&](folvane::test::Call, int folder, const char* name) {
        if (folder == source && QByteArray(name) == "job.pdf") {
            folvane::test::beforeRenameOrRemove = nullptr;
            renamedOnto = ::rename(theirs.constData(), newName.constData()) == 0;
        }
        return 0;
    };

    const bool moved = aux::moveWithoutReplacing(from.get(), "job.pdf", folder.get(), "job 1.pdf");
    const int error = errno;

    folvane::test::beforeRenameOrRemove = nullptr;
    ASSERT_TRUE(renamedOnto);
    EXPECT_FALSE(moved);
    EXPECT_EQ(error, EEXIST);
    EXPECT_EQ(content("job 1.pdf"), "someone else's");
    EXPECT_EQ(content("from/job.pdf"), "the job");
    EXPECT_EQ(entries(), QStringList({"from", "job 1.pdf"}));
    EXPECT_EQ(entries("from"), QStringList{"job.pdf"});
}

// exFAT gives neither a rename flag nor second names.
INSTANTIATE_TEST_SUITE_P(Volumes, MoveByCopyTest, testing::Values(ForeignVolume::Kind::Exfat),
                         [](const auto& info) { return folvane::test::volumeName(info.param); });

} // namespace
