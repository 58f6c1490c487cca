/*
 * Checks how openToRead opens a path, and adoptToRead takes an open descriptor, for a job's input.
 * Both return an OpenedFile, which holds either a descriptor with the file's status or a problem
 * with its reason in words. The tests build real files, links, FIFOs and sockets in a temporary
 * folder, then compare problem and reason for each. Two of them set up folders that others may
 * write, where links and second names are judged more strictly.
 */
#include "basics/OpenToRead.h"
#include "basics/WholeFile.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using aux::OpenedFile;
using Problem = aux::FileProblem;

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Each test gets a temporary folder of its own, removed with what is in it when the test ends.
class OpenToReadTest : public testing::Test
{
protected:
    QString at(const QString& name) const { return folder.filePath(name); }
    void link(const QString& target, const QString& name) const { ASSERT_TRUE(QFile::link(target, at(name))); }

    QTemporaryDir folder;
};

// What a job reads is opened only when it is a regular file, and never waits:
// a FIFO nobody writes would hold it for ever.
TEST_F(OpenToReadTest, OnlyARegularFileIsOpenedAndNothingWaits)
{
    aux::writeWholeFile(at("job.pdf"), "%PDF-1.7");
    ASSERT_EQ(::mkfifo(encoded(at("fifo.pdf")).constData(), 0666), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = encoded(at("socket.pdf"));
    // Strictly less, so that a zero byte stays after the path in the zeroed address. A long
    // temporary folder path would fail here.
    ASSERT_LT(socketPath.size(), int(sizeof(address.sun_path)));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    link(at("fifo.pdf"), "link-to-fifo.pdf");
    link("/dev/zero", "link-to-device.pdf");
    link(at("job.pdf"), "link-to-job.pdf");
    // The target is never made, so the link itself exists but leads nowhere, which is reported as
    // a missing file.
    link(at("gone.pdf"), "dangling.pdf");

    struct Case
    {
        const char* name;
        Problem problem;
        QString reason;
    };
    // A link is judged by what it leads to: the one to the job opens, and the one to the FIFO
    // gives the same reason as the FIFO itself.
    const Case cases[] = {
        {"job.pdf", Problem::None, ""},
        {"link-to-job.pdf", Problem::None, ""},
        {"fifo.pdf", Problem::NotRegularFile, "a FIFO"},
        {"link-to-fifo.pdf", Problem::NotRegularFile, "a FIFO"},
        {"link-to-device.pdf", Problem::NotRegularFile, "a device"},
        {"folder.pdf", Problem::NotRegularFile, "a folder"},
        {"socket.pdf", Problem::NotRegularFile, "a socket"},
        {"missing.pdf", Problem::Missing, "No such file or directory"},
        {"dangling.pdf", Problem::Missing, "No such file or directory"},
        {"missing/job.pdf", Problem::Missing, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedFile file = aux::openToRead(at(c.name));
        EXPECT_EQ(file.problem, c.problem);
        EXPECT_EQ(file.reason, c.reason);
        // A descriptor is held exactly when there is no problem, so callers may test either.
        EXPECT_EQ(bool(file.descriptor), c.problem == Problem::None);
        if (c.problem == Problem::None) {
            char bytes[8] = {};
            // All 8 bytes of "%PDF-1.7" are read from offset 0, which shows that the descriptor
            // can be read and not merely that it is open.
            EXPECT_EQ(::pread(file.descriptor.get(), bytes, sizeof(bytes), 0), 8);
            EXPECT_TRUE(S_ISREG(file.status.st_mode));
            // Closed on exec, so a program started later does not inherit the file by accident.
            EXPECT_NE(::fcntl(file.descriptor.get(), F_GETFD) & FD_CLOEXEC, 0);
        }
    }
    ::close(listening);
}

// Another user's link in a folder others may write leads to nothing read, on
// the way to the file as at its name.
TEST_F(OpenToReadTest, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user are made as root";
    ASSERT_TRUE(QDir(folder.path()).mkpath("private"));
    aux::writeWholeFile(at("private/secret.pdf"), "secret");
    ASSERT_TRUE(QDir(folder.path()).mkpath("drop"));
    // Set by chmod, since the mode given when a folder is made is narrowed by the umask.
    ASSERT_EQ(::chmod(encoded(at("drop")).constData(), 0777), 0);
    // One link stands at the file's own name and the other in the middle of a path, so both the
    // last step and the walk to it are tested.
    for (const char* name : {"drop/x.pdf", "drop/folder"}) {
        link(QString(name).endsWith(".pdf") ? at("private/secret.pdf") : at("private"), name);
        // Changes the owner of the link itself; chown would follow it and give away the file or
        // folder behind it.
        ASSERT_EQ(::lchown(encoded(at(name)).constData(), 65534, 65534), 0);
    }
    // In the same folder and to the same file as x.pdf, but owned by the running user: the owner
    // of the link alone makes the difference.
    link(at("private/secret.pdf"), "drop/own.pdf");

    const OpenedFile atTheName = aux::openToRead(at("drop/x.pdf"));
    const OpenedFile onTheWay = aux::openToRead(at("drop/folder/secret.pdf"));
    const OpenedFile own = aux::openToRead(at("drop/own.pdf"));

    EXPECT_EQ(atTheName.problem, Problem::Refused);
    EXPECT_EQ(atTheName.reason, "Not following the link " + at("drop/x.pdf") +
                                    " of user nobody (65534) in a folder that others may write");
    EXPECT_FALSE(atTheName.descriptor);
    EXPECT_EQ(onTheWay.problem, Problem::Refused);
    EXPECT_EQ(own.problem, Problem::None);
}

// A second name of a private file, given in a folder that others may write
// after its listing saw one name there: the file is not read. In the runner's
// own folder, or with one name, it is.
TEST_F(OpenToReadTest, AFileWithASecondNameInASharedFolderIsNotRead)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("private"));
    aux::writeWholeFile(at("private/secret.pdf"), "secret");
    aux::writeWholeFile(at("private/once.pdf"), "once");
    ASSERT_TRUE(QDir(folder.path()).mkpath("drop"));
    ASSERT_EQ(::chmod(encoded(at("drop")).constData(), 01777), 0);
    // A hard link, not a symbolic one: both names now lead to the same inode, whose link count is
    // 2.
    ASSERT_EQ(::link(encoded(at("private/secret.pdf")).constData(), encoded(at("drop/x.pdf")).constData()), 0);
    // A rename moves the only name, so the count stays 1 although the file now lies in the shared
    // folder.
    ASSERT_TRUE(QFile::rename(at("private/once.pdf"), at("drop/once.pdf")));

    const OpenedFile shared = aux::openToRead(at("drop/x.pdf"));
    // The same inode as drop/x.pdf, still with 2 names, but reached through a folder that others
    // may not write. The count alone refuses nothing.
    const OpenedFile own = aux::openToRead(at("private/secret.pdf"));
    const OpenedFile once = aux::openToRead(at("drop/once.pdf"));

    EXPECT_EQ(shared.problem, Problem::Refused);
    EXPECT_EQ(shared.reason,
              "Not reading " + at("drop/x.pdf") + ", a file with 2 names in a folder that others may write");
    EXPECT_FALSE(shared.descriptor);
    EXPECT_EQ(own.problem, Problem::None);
    EXPECT_EQ(once.problem, Problem::None);
}

// The file's own entry is where it can be removed from: the folder that holds
// the name, held from the walk, and what the name held, the file or the link
// that led to it. The name is the system's bytes, whatever their encoding.
TEST_F(OpenToReadTest, TheFolderAndTheEntryOfTheNameAreHeldWithTheFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("drop"));
    // Put together as bytes, because the name is not valid UTF-8: 0xff occurs in no UTF-8 text.
    const QByteArray undecodable = encoded(at("drop")) + "/job\xe9\xff.pdf";
    const int made = ::open(undecodable.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(made, 0);
    ASSERT_EQ(::write(made, "%PDF-1.7", 8), 8);
    ::close(made);
    ASSERT_EQ(::symlink(undecodable.constData(), encoded(at("drop/link.pdf")).constData()), 0);
    struct stat drop = {};
    ASSERT_EQ(::stat(encoded(at("drop")).constData(), &drop), 0);

    const OpenedFile file = aux::openToRead(undecodable);
    const OpenedFile linked = aux::openToRead(at("drop/link.pdf"));

    ASSERT_TRUE(file && linked) << file.reason.toStdString();
    EXPECT_EQ(file.name, "job\xe9\xff.pdf");
    ASSERT_TRUE(file.entry);
    EXPECT_TRUE(aux::isSameInode(*file.entry, file.status));
    EXPECT_EQ(linked.name, "link.pdf");
    ASSERT_TRUE(linked.entry);
    // For a link, the entry describes the link and the status describes the file it leads to. For
    // a plain name, as above, both are the same inode.
    EXPECT_TRUE(S_ISLNK(linked.entry->st_mode));
    EXPECT_TRUE(aux::isSameInode(linked.status, file.status));
    for (const OpenedFile* opened : {&file, &linked}) {
        struct stat held = {};
        // Compared by inode, so the held descriptor is shown to be the folder drop itself,
        // whatever path led to it.
        ASSERT_EQ(::fstat(opened->folder.get(), &held), 0);
        EXPECT_TRUE(aux::isSameInode(held, drop));
    }
}

// A job's child is handed its files open: it judges the descriptor as a file
// it opens itself is judged, and never waits on one.
TEST_F(OpenToReadTest, ADescriptorHandedDownIsTakenOnlyForARegularFileOpenForReading)
{
    aux::writeWholeFile(at("job.pdf"), "%PDF-1.7");
    ASSERT_EQ(::mkfifo(encoded(at("fifo")).constData(), 0666), 0);
    // Opens with plain system calls, so that adoptToRead gets descriptors that openToRead has not
    // judged.
    const auto open = [this](const char* name, int flags) {
        const int descriptor = ::open(encoded(at(name)).constData(), flags);
        EXPECT_GE(descriptor, 0) << name;
        return descriptor;
    };
    struct Case
    {
        const char* what;
        int descriptor;
        Problem problem;
        QString reason;
    };
    // The FIFO is opened with O_NONBLOCK, as a plain open for reading would wait here for a
    // writer. The file open for writing only is a regular file, yet fails as a read from it would,
    // with "Bad file descriptor".
    const Case cases[] = {
        {"a file open for reading", open("job.pdf", O_RDONLY), Problem::None, ""},
        {"a FIFO", open("fifo", O_RDONLY | O_NONBLOCK), Problem::NotRegularFile, "a FIFO"},
        {"a folder", open(".", O_RDONLY | O_DIRECTORY), Problem::NotRegularFile, "a folder"},
        {"a file open for writing only", open("job.pdf", O_WRONLY), Problem::Unreachable, "Bad file descriptor"},
        {"no descriptor", 1000, Problem::Unreachable, "Bad file descriptor"},
        {"the standard input", STDIN_FILENO, Problem::Unreachable, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenedFile file = aux::adoptToRead(c.descriptor);
        EXPECT_EQ(file.problem, c.problem);
        EXPECT_EQ(file.reason, c.reason);
        if (c.problem == Problem::None) {
            EXPECT_TRUE(S_ISREG(file.status.st_mode));
            EXPECT_NE(::fcntl(file.descriptor.get(), F_GETFD) & FD_CLOEXEC, 0);
        }
    }
    // The standard input is turned down but must be left open: F_GETFD gives -1 only for a
    // descriptor that is closed.
    EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFD), -1);
}

} // namespace
