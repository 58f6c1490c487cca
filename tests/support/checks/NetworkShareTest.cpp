// The shares the hot-folder tests run on: each is served and mounted for real,
// shows the server's folder, renumbers what the kernel forgot, and holds its
// callers while its server is stopped.
#include "tests/support/NetworkShare.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

using folvane::test::NetworkShare;

// Runs each test once for each kind of share, with a share of its own made in SetUp.
class NetworkShareTest : public testing::TestWithParam<NetworkShare::Kind>
{
protected:
    void SetUp() override
    {
        share = std::make_unique<NetworkShare>(GetParam());
        // A skip in SetUp keeps the test's body from running, so the tests can use the share
        // without asking again.
        if (!share->unavailable().isEmpty())
            GTEST_SKIP() << share->unavailable().toStdString();
    }

    // Returns void because the ASSERT macros need it. A failure here leaves only this helper, and
    // the test goes on.
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }
    static QByteArray read(const QString& path)
    {
        // A file that cannot be opened reads as empty, so the tests compare against content that
        // is not.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static ino_t inode(const QString& path)
    {
        // 0 stands for a failed stat; a test that compares numbers has to rule it out first.
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }

    // Made before the share, so that a child still waiting on it goes after
    // the share's client, which ends its wait.
    QProcess reader;
    std::unique_ptr<NetworkShare> share;
};

TEST_P(NetworkShareTest, WhatIsWrittenOnEitherSideIsReadOnTheOther)
{
    // One file goes in from each side, so both directions are covered, and the listing must then
    // show the two together.
    write(share->filePath("from client.pdf"), "client's");
    write(QDir(share->serverFolder()).filePath("from server.pdf"), "server's");

    EXPECT_EQ(read(QDir(share->serverFolder()).filePath("from client.pdf")), "client's");
    EXPECT_EQ(read(share->filePath("from server.pdf")), "server's");
    EXPECT_EQ(QDir(share->folder()).entryList(QDir::Files, QDir::Name),
              QStringList({"from client.pdf", "from server.pdf"}));
}

TEST_P(NetworkShareTest, FilesAndFoldersComeBackWithNewInodeNumbersOnceTheKernelForgetsThem)
{
    write(share->filePath("job.pdf"), "the job");
    ASSERT_TRUE(QDir(share->folder()).mkdir("sub"));
    // Taken before the caches are dropped, as the numbers to compare with afterwards.
    const ino_t file = inode(share->filePath("job.pdf"));
    const ino_t folder = inode(share->filePath("sub"));
    ASSERT_NE(file, 0u);

    // Where the caches cannot be dropped the kernel forgets nothing, so there is nothing to test.
    if (const QString problem = share->dropCaches(); !problem.isEmpty())
        GTEST_SKIP() << problem.toStdString();

    EXPECT_NE(inode(share->filePath("job.pdf")), file);
    EXPECT_NE(inode(share->filePath("sub")), folder);
    // Shows that the new number belongs to the same file, still readable, and not to a failed
    // stat.
    EXPECT_EQ(read(share->filePath("job.pdf")), "the job");
}

TEST_P(NetworkShareTest, APausedServerHoldsEveryRequestUntilItResumes)
{
    // Written in the server's folder and not through the mount, so the client has not handled the
    // content before the pause.
    write(QDir(share->serverFolder()).filePath("held.pdf"), "held");

    share->pause();
    // The read runs in a child process because it blocks: done here, it would hold the test before
    // it reached resume().
    reader.start("cat", {share->filePath("held.pdf")});
    ASSERT_TRUE(reader.waitForStarted());
    // Still running after 1.5 s is the expected result, as an unhindered read of four bytes would
    // have ended.
    EXPECT_FALSE(reader.waitForFinished(1500));
    share->resume();

    // The same read must now finish with the whole content: the pause delayed the request and did
    // not fail it.
    EXPECT_TRUE(reader.waitForFinished(10000));
    EXPECT_EQ(reader.readAllStandardOutput(), "held");
}

// The last argument names each case after its kind of share instead of by its index.
INSTANTIATE_TEST_SUITE_P(Shares, NetworkShareTest, testing::Values(NetworkShare::Kind::Samba, NetworkShare::Kind::Ssh),
                         [](const auto& info) { return folvane::test::shareName(info.param); });

} // namespace
