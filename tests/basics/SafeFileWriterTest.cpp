/*
 * Runs SafeFileWriter against real files in a fresh temporary folder for each test and checks
 * three things afterwards: the content, the kind and mode of the target, and what else lies in the
 * folder. A writer is opened, written to and committed, and until the commit the old file stays
 * readable under its name. Many tests run both ways of writing, with an anonymous file and with a
 * named temporary one, which is forced by refusing anonymous files to a thread or to a child
 * process.
 */
#include "basics/SafeFileWriter.h"
#include "basics/WholeFile.h"
#include "tests/basics/SystemCallHooks.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SystemCallFilters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

using aux::SafeFileWriter;

namespace {

// Hidden and system entries are listed too, since a leftover temporary file starts with a dot and
// QDir counts pipes, sockets and devices as system entries.
QStringList entries(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a link is reported as itself and not as the file it leads to. A failure is
// recorded but does not stop the test, and the status is then all zero.
struct stat statusOf(const QString& path)
{
    struct stat status = {};
    EXPECT_EQ(::lstat(encoded(path).constData(), &status), 0) << path.toStdString();
    return status;
}

int bindSocket(const char* path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the address was zeroed, so the path
    // always ends in a null.
    std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const int bound = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::close(listener);
    // Closing the socket does not remove its name, so the node stays in the folder for the test to
    // find.
    return bound;
}

// Writes part of the file and opens no anonymous file, as on a network file
// system, then is killed.
void killedWhileWriting(const QString& path)
{
    folvane::test::refuseAnonymousFiles();
    SafeFileWriter writer(path);
    writer.open();
    writer.write("the first half of");
    // SIGKILL cannot be caught, so no destructor runs and whatever the writer made stays on disk.
    std::raise(SIGKILL);
}

// The writer, opened on a thread that gets no anonymous file.
void openWithoutAnonymousFiles(SafeFileWriter& writer)
{
    // Only the opening happens on this thread; the caller writes and commits on its own. The join
    // makes the writer ready on return. A failed ASSERT leaves just the lambda, so the caller
    // carries on.
    std::thread([&writer] {
        folvane::test::refuseAnonymousFiles();
        ASSERT_TRUE(writer.open()) << writer.errorString().toStdString();
    }).join();
}

} // namespace

TEST(SafeFileWriter, AReplacedFileKeepsItsPermissionsAndUnderRootItsOwner)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    aux::writeWholeFile(path, "old");
    // Set-group-ID without group execute is a combination that chown on Linux leaves alone, so the
    // mode is still 02640 after the change of owner below.
    ASSERT_EQ(::chmod(encoded(path).constData(), 02640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(encoded(path).constData(), 1234, 5678), 0);
    }

    aux::writeWholeFile(path, "new");
    EXPECT_EQ(aux::readWholeFile(path), "new");
    const struct stat status = statusOf(path);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 1234u);
        EXPECT_EQ(status.st_gid, 5678u);
    }
}

TEST(SafeFileWriter, ANodeThatIsNoRegularFileIsRefusedAndStaysAsItWas)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* name;
        // A plain function pointer, which bindSocket and lambdas without captures both fit; 0
        // means the node was made.
        int (*make)(const char* path);
        mode_t type;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const char* path) { return ::mkdir(path, 0755); }, S_IFDIR, "Is a directory"},
        {"pipe", [](const char* path) { return ::mkfifo(path, 0644); }, S_IFIFO, "Not a regular file"},
        {"socket", bindSocket, S_IFSOCK, "Not a regular file"},
        // /dev/full; making one needs root.
        {"device", [](const char* path) { return ::mknod(path, S_IFCHR | 0666, makedev(1, 7)); }, S_IFCHR,
         "Not a regular file"},
    };
    for (const Case& node : cases) {
        SCOPED_TRACE(node.name);
        const QString path = folder.filePath(node.name);
        // Skipped before the node is made, hence 4 entries at the end for root and 3 for others.
        if (node.type == S_IFCHR && ::geteuid() != 0)
            continue;
        ASSERT_EQ(node.make(encoded(path).constData()), 0);
        SafeFileWriter writer(path);
        EXPECT_FALSE(writer.open());
        EXPECT_EQ(writer.errorString(), node.reason);
        EXPECT_EQ(statusOf(path).st_mode & S_IFMT, node.type);
    }
    // Nothing was made beside them.
    EXPECT_EQ(entries(folder).size(), ::geteuid() == 0 ? 4 : 3) << entries(folder).join(", ").toStdString();
}

// Its owner took the write permission away to keep it: every writer of the
// program keeps it, whatever its rights.
TEST(SafeFileWriter, AFileItsOwnerMayNotWriteIsRefusedEvenToRoot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("kept.pdf");
    aux::writeWholeFile(path, "kept");
    ASSERT_EQ(::chmod(encoded(path).constData(), 0444), 0);

    SafeFileWriter writer(path);
    // Mode 0444 does not stop root, and a rename over the file needs rights on the folder only, so
    // the refusal has to come from the writer's own look at the mode.
    EXPECT_FALSE(writer.open());
    EXPECT_EQ(writer.errorString(), "Protected from writing by its owner");
    EXPECT_EQ(aux::readWholeFile(path), "kept");
    EXPECT_EQ(entries(folder), QStringList{"kept.pdf"});
}

TEST(SafeFileWriter, AWriteThroughALinkReplacesTheFileItNamesAndKeepsTheLink)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("real.pdf");
    const QString link = folder.filePath("link.pdf");
    aux::writeWholeFile(file, "old");
    // The target is relative, so it has to be resolved from the link's folder and not from the
    // current one.
    ASSERT_TRUE(QFile::link("real.pdf", link));

    aux::writeWholeFile(link, "new");
    EXPECT_TRUE(S_ISLNK(statusOf(link).st_mode));
    EXPECT_EQ(aux::readWholeFile(file), "new");
    EXPECT_EQ(entries(folder), QStringList({"link.pdf", "real.pdf"}));
}

TEST(SafeFileWriter, AWriterKilledWithoutAnonymousFilesLeavesNothingAfterTheNextWrite)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    aux::writeWholeFile(path, "old");

    // The writer runs and dies in a child process, so the refusal of anonymous files does not
    // reach the writes below, while its leftovers stay in the shared folder.
    EXPECT_EXIT(killedWhileWriting(path), testing::KilledBySignal(SIGKILL), "");
    const QStringList left = entries(folder);
    ASSERT_EQ(left.size(), 2) << "the killed writer wrote into a named temporary file";
    // Hidden, and taken by no watcher of PDF files.
    EXPECT_TRUE(left[0].startsWith('.') && !left[0].endsWith(".pdf")) << left[0].toStdString();
    EXPECT_EQ(aux::readWholeFile(path), "old");

    // The next write to the same target also clears away what the killed writer left.
    aux::writeWholeFile(path, "new");
    EXPECT_EQ(aux::readWholeFile(path), "new");
    EXPECT_EQ(entries(folder), QStringList{"out.pdf"});
}

TEST(SafeFileWriter, TheTemporaryFileOfAWriterStillWritingIsKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("_current");
    SafeFileWriter first(path);
    openWithoutAnonymousFiles(first);
    first.write("first");

    // The second writer finds the first one's temporary file beside the target and must not take
    // it for a leftover. The two entries are that file and the target.
    aux::writeWholeFile(path, "second");
    EXPECT_EQ(entries(folder).size(), 2);
    ASSERT_TRUE(first.commit()) << first.errorString().toStdString();
    // The last commit wins, even though this writer was opened first.
    EXPECT_EQ(aux::readWholeFile(path), "first");
    EXPECT_EQ(entries(folder), QStringList{"_current"});
}

TEST(SafeFileWriter, ANameAsLongAsAFolderTakesIsWrittenWithOrWithoutAnonymousFiles)
{
    QTemporaryDir folder;
    // 251 letters and the 4 of the ending make NAME_MAX, 255 bytes. A temporary name made by
    // adding to this one would not fit.
    const QString path = folder.filePath(QString(NAME_MAX - 4, 'n') + ".pdf");
    aux::writeWholeFile(path, "anonymous");
    EXPECT_EQ(aux::readWholeFile(path), "anonymous");

    SafeFileWriter named(path);
    openWithoutAnonymousFiles(named);
    named.write("named");
    ASSERT_TRUE(named.commit()) << named.errorString().toStdString();
    EXPECT_EQ(aux::readWholeFile(path), "named");
    EXPECT_EQ(entries(folder).size(), 1);
}

// A share's client renames no file that is still open, and for a moment after
// the close the server may still refuse (EBUSY): the finished file is closed
// before it takes the target's place, and a refusal just after the close is
// waited out. One that lasts fails the write with its reason, the old file kept.
TEST(SafeFileWriter, AShareThatRenamesNoOpenFileGetsTheFileClosedFirst)
{
    using folvane::test::Call;
    struct Case
    {
        const char* name;
        // After the close, how many renames the server still refuses.
        int refusedAfterClose;
        bool anonymous;
        bool committed;
    };
    // A million refusals outlast the writer's patience, so that commit fails; three are few enough
    // to be waited out.
    const Case cases[] = {
        {"closed first", 0, true, true},
        {"closed first, without anonymous files", 0, false, true},
        {"refused for a moment after the close", 3, true, true},
        {"refused for good", 1000000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("out.pdf");
        aux::writeWholeFile(path, "old");
        SafeFileWriter writer(path);
        if (c.anonymous)
            ASSERT_TRUE(writer.open()) << writer.errorString().toStdString();
        else
            openWithoutAnonymousFiles(writer);
        writer.write("new");
        int refused = 0;
        int stillBusy = c.refusedAfterClose;
        // Called before each rename or removal: 0 lets it go ahead, an error number makes it fail.
        // Removals pass, so a failed commit can still clean up.
        folvane::test::beforeRenameOrRemove = [&](Call call, int from, const char* name) {
            if (call != Call::Rename)
                return 0;
            // The open check comes first, so refusing an open file does not use up stillBusy, and
            // refused then ends above refusedAfterClose. With 3, the renames after the close are
            // refused at 3, 2 and 1, and the fourth goes through.
            if (folvane::test::isOpenHere(from, name) || (stillBusy > 0 && stillBusy--)) {
                ++refused;
                return EBUSY;
            }
            return 0;
        };

        const bool committed = writer.commit();

        // The hook refers to locals of this pass, so it has to go before they do.
        folvane::test::beforeRenameOrRemove = nullptr;
        EXPECT_EQ(committed, c.committed) << writer.errorString().toStdString();
        EXPECT_EQ(aux::readWholeFile(path), c.committed ? "new" : "old");
        EXPECT_EQ(entries(folder), QStringList{"out.pdf"});
        if (!c.committed)
            EXPECT_EQ(writer.errorString(), "Device or resource busy");
        else
            EXPECT_EQ(refused, c.refusedAfterClose);
    }
}
