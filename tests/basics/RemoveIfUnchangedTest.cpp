#include "basics/RemoveIfUnchanged.h"
#include "basics/FileDescriptor.h"
#include "basics/FileWriters.h"
#include "basics/OpenToRead.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using aux::Removal;
using Outcome = aux::Removal::Outcome;

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

struct stat version(dev_t device, ino_t inode, off_t size, time_t seconds, long nanoseconds)
{
    struct stat status = {};
    status.st_dev = device;
    status.st_ino = inode;
    status.st_size = size;
    status.st_mtim = {seconds, nanoseconds};
    return status;
}

// A removal is decided by the file and its version: what was imposed is what
// is removed, and nothing else.
TEST(RemoveIfUnchanged, OneVersionIsTheSameDeviceInodeSizeAndTimeToTheNanosecond)
{
    const struct stat imposed = version(8, 100, 4096, 1700000000, 500);
    struct Case
    {
        const char* what;
        struct stat found;
        bool same;
        // Where the file system hands out inode numbers afresh.
        bool sameWithoutNumbers;
    };
    const Case cases[] = {
        {"the very file", version(8, 100, 4096, 1700000000, 500), true, true},
        {"another file renamed over it, or the file renumbered", version(8, 101, 4096, 1700000000, 500), false, true},
        {"a file of that inode on another disk", version(9, 100, 4096, 1700000000, 500), false, false},
        {"appended to", version(8, 100, 8192, 1700000000, 500), false, false},
        {"written again a second later", version(8, 100, 4096, 1700000001, 500), false, false},
        {"written again within the second", version(8, 100, 4096, 1700000000, 501), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aux::isSameVersion(c.found, imposed), c.same);
        EXPECT_EQ(aux::isSameVersion(c.found, imposed, false), c.sameWithoutNumbers);
    }
}

class RemoveIfUnchangedTest : public testing::Test
{
public:
    QString at(const QString& name) const { return folder.filePath(name); }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QByteArray content(const QString& name) const
    {
        QFile file(at(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

// Someone may rename a new version over the name, write to the file, or still
// be writing it at any moment: only the file imposed goes, and whatever took
// its name stays as it is, whatever it is. The folder keeps nothing else.
TEST_F(RemoveIfUnchangedTest, OnlyTheVersionImposedIsRemovedAndWhatTookItsNameStays)
{
    struct Case
    {
        const char* what;
        std::function<void(RemoveIfUnchangedTest&)> change;
        Outcome outcome;
        QStringList left;
        QByteArray content;
    };
    QFile writer;
    const Case cases[] = {
        {"unchanged", [](RemoveIfUnchangedTest&) {}, Outcome::Removed, {}, {}},
        {"a new version renamed over it",
         [](RemoveIfUnchangedTest& test) {
             test.write("job.tmp", "the new version");
             ASSERT_EQ(::rename(encoded(test.at("job.tmp")).constData(), encoded(test.at("job.pdf")).constData()), 0);
         },
         Outcome::Changed,
         {"job.pdf"},
         "the new version"},
        {"appended to",
         [](RemoveIfUnchangedTest& test) {
             QFile file(test.at("job.pdf"));
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(" and pages more");
         },
         Outcome::Changed,
         {"job.pdf"},
         "the imposed version and pages more"},
        {"its time set again, nothing else",
         [](RemoveIfUnchangedTest& test) {
             const struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 123}};
             ASSERT_EQ(::utimensat(AT_FDCWD, encoded(test.at("job.pdf")).constData(), times, 0), 0);
         },
         Outcome::Changed,
         {"job.pdf"},
         "the imposed version"},
        {"still open for writing",
         [&writer](RemoveIfUnchangedTest& test) {
             writer.setFileName(test.at("job.pdf"));
             ASSERT_TRUE(writer.open(QIODevice::Append));
         },
         Outcome::StillWritten,
         {"job.pdf"},
         "the imposed version"},
        {"a FIFO renamed over it",
         [](RemoveIfUnchangedTest& test) {
             ASSERT_EQ(::mkfifo(encoded(test.at("fifo")).constData(), 0600), 0);
             ASSERT_EQ(::rename(encoded(test.at("fifo")).constData(), encoded(test.at("job.pdf")).constData()), 0);
         },
         Outcome::Changed,
         {"job.pdf"},
         "(none)"},
        {"gone",
         [](RemoveIfUnchangedTest& test) { ASSERT_TRUE(QFile::remove(test.at("job.pdf"))); },
         Outcome::Gone,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("job.pdf", "the imposed version");
        aux::OpenedFile imposed = aux::openToRead(at("job.pdf"));
        ASSERT_TRUE(imposed && imposed.entry);
        c.change(*this);

        const Removal removal =
            aux::removeIfUnchanged(imposed.folder.get(), imposed.name, *imposed.entry, std::move(imposed.descriptor));

        EXPECT_EQ(removal.outcome, c.outcome) << removal.reason.toStdString();
        EXPECT_EQ(removal.putBackAs, QByteArray());
        EXPECT_EQ(entries(), c.left);
        if (!c.left.isEmpty() && c.content != "(none)") {
            EXPECT_EQ(content("job.pdf"), c.content);
        }
        writer.close();
        QFile::remove(at("job.pdf"));
    }
}

// A shared drop folder often gives its group to what is made in it: the
// removal's own folder takes the set-group-ID bit with it, and still serves.
TEST_F(RemoveIfUnchangedTest, AFolderThatGivesItsGroupToWhatIsMadeInItStillHasItsFileRemoved)
{
    ASSERT_EQ(::chmod(encoded(folder.path()).constData(), 02770), 0);
    write("job.pdf", "the imposed version");
    aux::OpenedFile imposed = aux::openToRead(at("job.pdf"));
    ASSERT_TRUE(imposed && imposed.entry);

    const Removal removal =
        aux::removeIfUnchanged(imposed.folder.get(), imposed.name, *imposed.entry, std::move(imposed.descriptor));

    EXPECT_EQ(removal.outcome, Outcome::Removed) << removal.reason.toStdString();
    EXPECT_EQ(entries(), QStringList());
}

// A link that led to the file imposed is the name to remove; the file it
// leads to is not the folder's.
TEST_F(RemoveIfUnchangedTest, ALinkThatLedToTheFileImposedIsRemovedAndTheFileStays)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("drop"));
    write("imposed.pdf", "the imposed version");
    ASSERT_TRUE(QFile::link(at("imposed.pdf"), at("drop/job.pdf")));
    aux::OpenedFile imposed = aux::openToRead(at("drop/job.pdf"));
    ASSERT_TRUE(imposed && imposed.entry);
    EXPECT_TRUE(S_ISLNK(imposed.entry->st_mode));

    const Removal removal =
        aux::removeIfUnchanged(imposed.folder.get(), imposed.name, *imposed.entry, std::move(imposed.descriptor));

    EXPECT_EQ(removal.outcome, Outcome::Removed);
    EXPECT_EQ(entries(), QStringList({"drop", "imposed.pdf"}));
    EXPECT_EQ(QDir(at("drop")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A file that may not be renamed, even by root, cannot be removed: it stays
// where it was, the removal says why, and the folder keeps nothing else.
TEST_F(RemoveIfUnchangedTest, ANameThatCannotBeTakenStaysWithTheReason)
{
    write("job.pdf", "the imposed version");
    aux::OpenedFile imposed = aux::openToRead(at("job.pdf"));
    ASSERT_TRUE(imposed && imposed.entry);
    if (QProcess::execute("chattr", {"+i", at("job.pdf")}) != 0)
        GTEST_SKIP() << "this file system cannot keep a file from being renamed";

    const Removal removal =
        aux::removeIfUnchanged(imposed.folder.get(), imposed.name, *imposed.entry, std::move(imposed.descriptor));

    QProcess::execute("chattr", {"-i", at("job.pdf")});
    EXPECT_EQ(removal.outcome, Outcome::Failed);
    EXPECT_EQ(removal.reason, "Operation not permitted");
    EXPECT_EQ(entries(), QStringList{"job.pdf"});
    EXPECT_EQ(content("job.pdf"), "the imposed version");
}

// A program killed in the middle of a removal leaves the name in its private
// folder, where nothing finds it: it comes back without replacing anything.
// Only the folders the program's own removals make are emptied: none that a
// removal under way holds, none of another user or mode, and none reached
// through a link.
TEST_F(RemoveIfUnchangedTest, WhatAKilledRemovalLeftComesBackWithoutReplacingAnything)
{
    const auto leave = [this](const QString& privateFolder, const QString& name, mode_t mode) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(privateFolder));
        write(privateFolder + '/' + name, name.toUtf8());
        ASSERT_EQ(::chmod(encoded(at(privateFolder)).constData(), mode), 0);
    };
    leave(".folvane-removal", "a.pdf", 0700);
    leave(".folvane-removal 2", "b.pdf", 0700);
    write("b.pdf", "took the name meanwhile");
    // The name the folder takes that is longest, and taken meanwhile: numbered, it is cut to fit.
    const QString longest = QString(251, 'l') + ".pdf";
    leave(".folvane-removal-a1B2c3", longest, 0700);
    write(longest, "took the long name meanwhile");
    leave(".folvane-removal 3", "c.pdf", 0755);
    leave(".folvane-removal-notes", "d.pdf", 0700);
    leave(".folvane-removal 4", "e.pdf", 0700);
    const aux::FileDescriptor underWay(::open(encoded(at(".folvane-removal 4")).constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(aux::lockFile(underWay.get(), LOCK_EX), 0);
    leave("elsewhere", "f.pdf", 0700);
    ASSERT_TRUE(QFile::link(at("elsewhere"), at(".folvane-removal 5")));
    QStringList left = {".folvane-removal 3", ".folvane-removal 4", ".folvane-removal 5", ".folvane-removal-notes"};
    if (::geteuid() == 0) {
        leave(".folvane-removal 6", "g.pdf", 0700);
        ASSERT_EQ(::chown(encoded(at(".folvane-removal 6")).constData(), 65534, 65534), 0);
        left.insert(3, ".folvane-removal 6");
    }
    const aux::FileDescriptor held(::open(encoded(folder.path()).constData(), O_RDONLY | O_DIRECTORY));

    std::vector<aux::PutBack> putBack = aux::putBackAbandonedRemovals(held.get());

    std::sort(putBack.begin(), putBack.end(),
              [](const aux::PutBack& a, const aux::PutBack& b) { return a.left < b.left; });
    const QString longestNumbered = QString(249, 'l') + " 1.pdf";
    ASSERT_EQ(putBack.size(), 3u);
    EXPECT_EQ(putBack[0].left, ".folvane-removal 2/b.pdf");
    EXPECT_EQ(putBack[0].as, "b 1.pdf");
    EXPECT_EQ(putBack[1].left, encoded(".folvane-removal-a1B2c3/" + longest));
    EXPECT_EQ(putBack[1].as, encoded(longestNumbered)) << putBack[1].reason.toStdString();
    EXPECT_EQ(putBack[2].left, ".folvane-removal/a.pdf");
    EXPECT_EQ(putBack[2].as, "a.pdf");
    EXPECT_EQ(entries(), left + QStringList({"a.pdf", "b 1.pdf", "b.pdf", "elsewhere", longestNumbered, longest}));
    EXPECT_EQ(content(longestNumbered), longest.toUtf8());
    EXPECT_EQ(content("a.pdf"), "a.pdf");
    EXPECT_EQ(content("b 1.pdf"), "b.pdf");
    EXPECT_EQ(content("b.pdf"), "took the name meanwhile");
    EXPECT_EQ(content(".folvane-removal 4/e.pdf"), "e.pdf");
}

// exFAT gives a file a new inode number once the kernel forgot it, as it does
// between a listing and the job's end on a busy machine: the version imposed
// is told by its name, size and time and removed, and one written since stays.
TEST(RemoveIfUnchangedOnExfat, AFileRenumberedSinceItWasListedIsStillTheVersionImposed)
{
    folvane::test::ForeignVolume volume(folvane::test::ForeignVolume::Kind::Exfat);
    if (!volume.unavailable().isEmpty())
        GTEST_SKIP() << volume.unavailable().toStdString();
    struct Case
    {
        const char* what;
        // Written after the listing; nothing when empty.
        QByteArray since;
        Outcome outcome;
        QStringList left;
    };
    const Case cases[] = {
        {"unchanged", {}, Outcome::Removed, {}},
        {"written again since", "a longer new version", Outcome::Changed, {"job.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = volume.filePath("job.pdf");
        QFile job(path);
        ASSERT_TRUE(job.open(QIODevice::WriteOnly) && job.write("the imposed version") > 0);
        job.close();
        struct stat listed = {};
        ASSERT_EQ(::lstat(encoded(path).constData(), &listed), 0);
        if (!c.since.isEmpty()) {
            ASSERT_TRUE(job.open(QIODevice::WriteOnly) && job.write(c.since) > 0);
            job.close();
        }
        const QString forgotten = folvane::test::forgetUnusedInodes();
        if (!forgotten.isEmpty())
            GTEST_SKIP() << forgotten.toStdString();
        aux::OpenedFile imposed = aux::openToRead(path);
        ASSERT_TRUE(imposed && imposed.entry);
        ASSERT_NE(imposed.entry->st_ino, listed.st_ino) << "the kernel kept the file's inode number";

        const Removal removal =
            aux::removeIfUnchanged(imposed.folder.get(), imposed.name, listed, std::move(imposed.descriptor));

        EXPECT_EQ(removal.outcome, c.outcome) << removal.reason.toStdString();
        EXPECT_EQ(QDir(volume.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), c.left);
        QFile::remove(path);
    }
}

TEST(FileWriters, AReadLeaseTellsWhetherAnyoneHasTheFileOpenForWriting)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("job.pdf");
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    const aux::OpenedFile file = aux::openToRead(path);
    ASSERT_TRUE(file);

    EXPECT_EQ(aux::writersOf(file.descriptor.get()), aux::Writers::Some);
    writer.close();
    EXPECT_EQ(aux::writersOf(file.descriptor.get()), aux::Writers::None);
    // The lease was given back: a writer opens the file at once.
    ASSERT_TRUE(writer.open(QIODevice::Append));
    writer.close();

    if (::geteuid() != 0)
        return;
    // Another user's file, for a program that may not take leases on it.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool unknown = ::setresgid(2001, 2001, 2001) == 0 && ::setresuid(2001, 2001, 2001) == 0 &&
                             aux::writersOf(file.descriptor.get()) == aux::Writers::Unknown;
        ::_exit(unknown ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
