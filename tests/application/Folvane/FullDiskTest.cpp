// The command-line imposition onto a disk that is full or read-only: the run
// fails, says why, and the output the user already had stays as it was.
#include "tests/application/Folvane/JobFiles.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <sys/mount.h>

namespace {

using program_test::CommandLineTest;
using program_test::consoleLines;
using program_test::fileBytes;
using program_test::oneUp;
using program_test::ProgramRun;
using program_test::runChild;
using program_test::temp;
using program_test::writeFile;
using program_test::writePreset;
using program_test::writeSource;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using FullDiskImposition = CommandLineTest;

// An imposition that succeeds comes first, so that there is an output to lose; then the disk is
// filled and the same target is imposed again with a small and a large source.
TEST_F(FullDiskImposition, FailsWithTheSystemsReasonAndLeavesTheEarlierOutputWhole)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString output = disk.filePath("OUT.pdf");
    const QString preset = writePreset(temp("one-up.fvPreset"), oneUp);
    const ProgramRun earlier = runChild({"--impose", "--preset=" + preset, writeSource("earlier.pdf", 2), output});
    ASSERT_EQ(earlier.exitCode, 0) << earlier.console().toStdString();
    const QByteArray earlierOutput = fileBytes(output);
    // Comes after the earlier run, which needs room for its output, and after its bytes were read
    // for the comparison.
    disk.fill();

    // An output that fits in a write buffer, and one written on the way.
    for (const int pages : {1, 400}) {
        SCOPED_TRACE(pages);
        const QString source = writeSource("in.pdf", pages);
        const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output});
        EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run),
                    Contains("ERROR:       Failed to save file '" + output + "': No space left on device"))
            << run.console().toStdString();
        EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("File successfully imposed")));
        // Both rounds are compared with the same bytes, so the first failure must not have changed
        // the file either.
        EXPECT_EQ(fileBytes(output), earlierOutput);
        // Hidden files are listed too, so a partly written file left under a temporary name would
        // fail here. The filter takes files alone; a folder left behind would not show.
        EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList({".filler", "OUT.pdf"}));
    }
}

TEST_F(FullDiskImposition, OntoAReadOnlyDiskFailsWithTheSystemsReason)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString earlier = disk.filePath("EARLIER.pdf");
    writeFile(earlier, "earlier output");
    // A remount changes the flags of the mount that is already there, so no source, type or data
    // is passed. It has to follow the writing of the earlier output, which would fail on a
    // read-only disk.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk.folder()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    const QString preset = writePreset(temp("one-up.fvPreset"), oneUp);
    const QString output = disk.filePath("OUT.pdf");
    struct Case
    {
        QString output;
        QString error;
    };
    // A target that does not exist yet and one that does are refused with different messages, but
    // both end in the system's reason.
    const Case cases[] = {
        {output, "Can't open file " + output + ": Read-only file system"},
        // Its owner may write it: it is the disk that is not to be written.
        {earlier, "Error: destination file can't be written: Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const ProgramRun run = runChild({"--impose", "--preset=" + preset, writeSource("in.pdf", 1), c.output});
        EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains("ERROR:       " + c.error)) << run.console().toStdString();
        EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("File successfully imposed")));
    }
    // Read after both runs, since the second one names this file as its target.
    EXPECT_EQ(fileBytes(earlier), "earlier output");
}

} // namespace
