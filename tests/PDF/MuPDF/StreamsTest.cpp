/*
 * Checks the two Qt-backed streams: reading blocks at offsets from memory and from files, and
 * writing a file that replaces its target only on commit. The file tests work on real files in the
 * temporary folder, and the last one on a small disk of its own. Tests of writing let the stream
 * go out of scope before they look at the final result, so that its clean-up is covered too.
 */
#include "PDF/MuPDF/QtFileStream.h"
#include "PDF/MuPDF/QtMemoryStream.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/mount.h>

using mupdf::QtFileStream;
using mupdf::QtMemoryStream;

namespace {

std::string tempFile(const char* name)
{
    return QDir::temp().filePath(name).toStdString();
}

QByteArray fileContent(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Returns void because ASSERT_TRUE can only be used in such a function. The file is closed on
// return, so the content is on disk before a stream opens it.
void writeFile(const std::string& path, const QByteArray& content)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(QtMemoryStream, ReadNearTheEndCopiesWhatIsLeft)
{
    QtMemoryStream stream(QByteArray(100, 'x'));
    char buffer[100];
    EXPECT_EQ(stream.getSize(), 100);
    // 100 bytes are asked for at offset 60, but only 100 - 60 = 40 are left. At offset 100, the
    // very end, the result is 0 and not an error.
    EXPECT_EQ(stream.readBlockAtOffset(buffer, 100, 60), 40);
    // A peek: the same block reads again.
    EXPECT_EQ(stream.readBlockAtOffset(buffer, 10, 60), 10);
    EXPECT_EQ(stream.readBlockAtOffset(buffer, 10, 100), 0);
}

TEST(QtMemoryStream, EmptyDataReadsNothing)
{
    QtMemoryStream stream{QByteArray()};
    char buffer[4];
    EXPECT_EQ(stream.getSize(), 0);
    EXPECT_EQ(stream.readBlockAtOffset(buffer, 4, 0), 0);
}

TEST(QtFileStream, MissingFileNamesThePath)
{
    const std::string path = tempFile("nowhere/missing.pdf");
    try {
        QtFileStream stream(path, QIODevice::ReadOnly);
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& e) {
        // The message ends with the path here, while the read-only case below also expects the
        // system's reason.
        EXPECT_EQ(std::string(e.what()), "Can't open file " + path);
    }
}

TEST(QtFileStream, ReadsBlocksAtOffsets)
{
    const std::string path = tempFile("read.bin");
    writeFile(path, "0123456789");
    QtFileStream stream(path, QIODevice::ReadOnly);
    char buffer[8] = {};
    EXPECT_EQ(stream.getSize(), 10);
    // Eight bytes are asked for at offset 6 of 10, so the last four come back. The assertion stops
    // the test before the buffer is compared on a wrong count.
    ASSERT_EQ(stream.readBlockAtOffset(buffer, 8, 6), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "6789");
}

TEST(QtFileStream, CommitReplacesAnExistingFile)
{
    const std::string path = tempFile("out.pdf");
    // Longer than the new content, so any old bytes left behind would show in the final
    // comparison.
    writeFile(path, "old content that is longer");
    {
        QtFileStream stream(path, QIODevice::WriteOnly | QIODevice::Truncate);
        // Writing zero bytes succeeds and adds nothing.
        EXPECT_TRUE(stream.writeBlock("", 0));
        EXPECT_TRUE(stream.writeBlock("new", 3));
        // Nothing changes before the commit.
        EXPECT_EQ(fileContent(path), "old content that is longer");
        EXPECT_TRUE(stream.commit());
    }
    EXPECT_EQ(fileContent(path), "new");
}

TEST(QtFileStream, WithoutCommitTheTargetStaysAndNoTemporaryRemains)
{
    const std::string path = tempFile("kept.pdf");
    writeFile(path, "kept");
    {
        // Leaves the scope with data written but no commit, which must discard that data.
        QtFileStream stream(path, QIODevice::WriteOnly | QIODevice::Truncate);
        stream.writeBlock("partial", 7);
    }
    EXPECT_EQ(fileContent(path), "kept");
    // The pattern also finds hidden files whose names begin with "kept", so a temporary named
    // after the target would show up in the list.
    EXPECT_EQ(QDir::temp().entryList({"kept*"}, QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
}

TEST(QtFileStream, AFileThatCannotBeMadeNamesTheSystemsReason)
{
    folvane::test::SmallDisk disk;
    // Where the disk can't be mounted, the test is skipped with the reason instead of failing.
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const std::string path = disk.filePath("out.pdf").toStdString();
    // Remounts the disk read-only, so that creating the file fails with the system's error text
    // expected below.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk.folder()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    try {
        QtFileStream stream(path, QIODevice::WriteOnly | QIODevice::Truncate);
        FAIL() << "opened a file on a read-only file system";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't open file " + path + ": Read-only file system");
    }
}
