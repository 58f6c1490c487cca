/*
 * Checks that writeWholeFile() either replaces a file completely or leaves the old one as it was,
 * with an error that names the path and the cause. Failures are made real: a missing folder, a
 * full small disk and a file-size limit. The tests that list a folder need it to hold nothing
 * else, the temp folder included.
 */
#include "basics/WholeFile.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace {

QString tempFile(const QString& name)
{
    return QDir::temp().filePath(name);
}

// Another type of exception is not caught here and fails the test by leaving it.
void expectLogicError(const std::function<void()>& action, const QString& message)
{
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), message);
    }
}

} // namespace

TEST(WholeFile, WrittenBytesReadBackAndReplaceTheOldContent)
{
    const QString path = tempFile("preset.fvPreset");
    // Longer than the new content, so a tail of the old bytes would show.
    aux::writeWholeFile(path, QByteArray(100, 'a'));
    // 3 + 1 + 7 bytes; without the length the data would end at the zero.
    const QByteArray data("new\0content", 11);
    aux::writeWholeFile(path, data);
    EXPECT_EQ(aux::readWholeFile(path), data);
}

TEST(WholeFile, ReadingAMissingFileThrows)
{
    EXPECT_THROW(aux::readWholeFile(tempFile("missing")), std::exception);
}

TEST(WholeFile, WritingIntoAMissingFolderFailsWithoutCreatingIt)
{
    const QString path = tempFile("no-such-folder/preset.fvPreset");
    expectLogicError([&] { aux::writeWholeFile(path, "data"); },
                     "Can't open the file: " + path + ": No such file or directory");
    EXPECT_FALSE(QDir(tempFile("no-such-folder")).exists());
}

// Writes smaller than Qt's buffer fail only when it is flushed; larger ones at once.
const int kWriteSizes[] = {100, 10 * 1024, 1 << 20};

TEST(WholeFile, AWriteOntoAFullDiskKeepsTheOldFileAndSaysWhy)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString path = disk.filePath("_current");
    const QByteArray old("<document version=\"20250405\"/>");
    aux::writeWholeFile(path, old);
    disk.fill();

    for (const int size : kWriteSizes) {
        SCOPED_TRACE(size);
        expectLogicError([&] { aux::writeWholeFile(path, QByteArray(size, 'x')); },
                         "Can't write the data: " + path + ": No space left on device");
        EXPECT_EQ(aux::readWholeFile(path), old);
        // No temporary file may stay behind after the failure.
        EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList({".filler", "_current"}));
    }
}

TEST(WholeFile, InterruptedWriteLeavesTheOldFileIntact)
{
    const QString path = tempFile("_current");
    const QByteArray old("<document version=\"20250405\"/>");
    aux::writeWholeFile(path, old);

    // A file-size limit makes the disk "full" part way through the write.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit small = original;
    // 50 bytes is below the smallest size tried, 100. Lowering just the soft limit lets the
    // process raise it again afterwards.
    small.rlim_cur = 50;
    setrlimit(RLIMIT_FSIZE, &small);
    for (const int size : kWriteSizes) {
        SCOPED_TRACE(size);
        expectLogicError([&] { aux::writeWholeFile(path, QByteArray(size, 'x')); },
                         "Can't write the data: " + path + ": File too large");
    }
    // Restored before the checks, as the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(aux::readWholeFile(path), old);
    EXPECT_EQ(QDir::temp().entryList(QDir::Files | QDir::Hidden), QStringList({"_current"}));
}
