/*
 * Checks that whole files are written and read back unchanged, and that a failed write throws and
 * leaves things on disk as they were. The tests work in the temp folder, and the last one lists
 * all its files, so it needs that folder empty at the start.
 */
#include "application/Basics/WholeFile.h"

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
    aux::writeWholeFile(path, QByteArray(100, 'a'));
    // The length is given because the zero byte would end the text early; the longer old content
    // would show if its tail survived.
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
    expectLogicError([&] { aux::writeWholeFile(path, "data"); }, "Can't open the file: " + path);
    EXPECT_FALSE(QDir(tempFile("no-such-folder")).exists());
}

TEST(WholeFile, InterruptedWriteLeavesTheOldFileIntact)
{
    const QString path = tempFile("_current");
    const QByteArray old("<document version=\"20250405\"/>");
    aux::writeWholeFile(path, old);

    // A file-size limit makes the disk "full" part way through the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit small = original;
    // Far below the 1 MiB written. With SIGXFSZ ignored, passing the limit makes the write fail
    // instead of ending the process. Only the soft limit is lowered, so it can be raised again.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    expectLogicError([&] { aux::writeWholeFile(path, QByteArray(1 << 20, 'x')); }, "Can't write the data: " + path);
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(aux::readWholeFile(path), old);
    EXPECT_EQ(QDir::temp().entryList(QDir::Files | QDir::Hidden), QStringList({"_current"}));
}
