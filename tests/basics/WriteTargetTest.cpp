/*
 * Checks where a write to a path really ends up and when it is refused. WriteTarget follows links
 * from the given path to the file they name and reports a problem, a reason, the final path and a
 * handle of the folder. The tests lay out real files, links, owners and modes in a temporary
 * folder, build a target and compare these answers. The last test also changes what is at the path
 * after the target was built, which lookAgain() has to notice.
 */
#include "basics/WriteTarget.h"
#include "basics/WholeFile.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using aux::WriteTarget;
using Problem = aux::FileProblem;

namespace {

// The system calls below take the name as bytes in the file system's encoding.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

class WriteTargetTest : public testing::Test
{
protected:
    QString at(const QString& name) const { return folder.filePath(name); }
    // The target is stored as given, so a relative one counts from the folder the link is in, not
    // from the test's current folder.
    void link(const QString& target, const QString& name) const { ASSERT_TRUE(QFile::link(target, at(name))); }
    void mkdir(const QString& name) const { ASSERT_TRUE(QDir(folder.path()).mkpath(name)); }

    QTemporaryDir folder;
};

// Both the file writer and a job's staging go where this leads.
TEST_F(WriteTargetTest, LinksAreFollowedToTheFileTheyName)
{
    struct Case
    {
        const char* what;
        std::function<void()> make;
        QString path;
        QString expected;
        Problem problem;
    };
    // The paths are worked out now, but each make() runs just before its own case. The order
    // matters: the chain ends at real/report.pdf, which the relative link's case has written.
    const Case cases[] = {
        {"a new file", [] {}, at("new.pdf"), at("new.pdf"), Problem::None},
        {"a relative link",
         [&] {
             mkdir("real");
             aux::writeWholeFile(at("real/report.pdf"), "old");
             link("real/report.pdf", "relative.pdf");
         },
         at("relative.pdf"), at("real/report.pdf"), Problem::None},
        {"a chain of links, relative from the folder each is in",
         [&] {
             mkdir("chain/inner");
             // Followed step by step: chained.pdf names chain/next.pdf; inner/last.pdf counts from
             // chain and gives chain/inner/last.pdf; ../../real/report.pdf counts from chain/inner
             // and gives real/report.pdf.
             link(at("chain/next.pdf"), "chained.pdf");
             link("inner/last.pdf", "chain/next.pdf");
             link("../../real/report.pdf", "chain/inner/last.pdf");
         },
         at("chained.pdf"), at("real/report.pdf"), Problem::None},
        // The write makes the file the link names, in that folder.
        {"a link to a file that is not there yet",
         [&] {
             mkdir("elsewhere");
             link(at("elsewhere/new.pdf"), "dangling.pdf");
         },
         at("dangling.pdf"), at("elsewhere/new.pdf"), Problem::None},
        {"a link into a missing folder", [&] { link(at("missing/new.pdf"), "nowhere.pdf"); }, at("nowhere.pdf"),
         at("missing/new.pdf"), Problem::Missing},
        {"a loop",
         [&] {
             link("loop-b.pdf", "loop-a.pdf");
             link("loop-a.pdf", "loop-b.pdf");
         },
         at("loop-a.pdf"), QString(), Problem::Unreachable},
        {"a folder given with a slash", [&] { mkdir("folder"); }, at("folder") + "/", at("folder"), Problem::Folder},
        {"a path into a missing folder", [] {}, at("missing/new.pdf"), at("missing/new.pdf"), Problem::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const WriteTarget target(c.path);
        EXPECT_EQ(target.problem(), c.problem) << target.reason().toStdString();
        // A loop leads to no file, so its case leaves the path unchecked.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(target.path(), c.expected);
        }
        // The folder is open even when the target itself can't be used, as with a loop or a folder
        // at the name; it is -1 here just where the folder is missing.
        EXPECT_EQ(target.folder() >= 0, c.problem != Problem::Missing);
    }
}

// A link that someone else planted in a folder they may write is a trap,
// whether it stands at the name or on the way to it.
TEST_F(WriteTargetTest, ALinkInAFolderOthersMayWriteIsFollowedOnlyWhenItIsTheWritersOrRoots)
{
    // Giving files to another user needs root, so the writer in all these cases is root, user 0.
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user are made as root";
    constexpr uid_t otherUser = 65534;
    mkdir("private");
    const QString precious = at("private/precious.pdf");
    aux::writeWholeFile(precious, "precious");
    struct Case
    {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    // What counts is whether someone besides the writer could have put the link there. With mode
    // 0755 the folder's owner can, so that folder is shared when another user owns it and private
    // when the writer does. In a shared one the link's own owner decides.
    const Case cases[] = {
        {"another user's link in a sticky folder anyone may write", 01777, 0, otherUser, false},
        {"the writer's own link there", 01777, 0, 0, true},
        {"a link of the folder's owner, who is another user", 0755, otherUser, otherUser, false},
        {"another user's link in a folder anyone may write", 0777, 0, otherUser, false},
        {"another user's link in a folder of a group", 02770, 0, otherUser, false},
        {"a link in a folder only the writer may write", 0755, 0, otherUser, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shared = at(QString("shared-%1").arg(n++));
        mkdir(shared);
        ASSERT_EQ(::chown(encoded(shared).constData(), c.folderOwner, 0), 0);
        // Set explicitly, since the umask would take bits away from the mode given when the folder
        // is made.
        ASSERT_EQ(::chmod(encoded(shared).constData(), c.folderMode), 0);
        const QString planted = shared + "/out.pdf";
        ASSERT_TRUE(QFile::link(precious, planted));
        // lchown changes the link itself; chown would follow it and give away the file it names.
        ASSERT_EQ(::lchown(encoded(planted).constData(), c.linkOwner, 0), 0);
        const QString plantedFolder = shared + "/out";
        // A second link, to the folder this time, puts the same trap in the middle of a path
        // instead of at its end.
        ASSERT_TRUE(QFile::link(at("private"), plantedFolder));
        ASSERT_EQ(::lchown(encoded(plantedFolder).constData(), c.linkOwner, 0), 0);

        const WriteTarget atTheName(planted);
        // The last part, precious.pdf, is a plain file in a private folder; the link before it is
        // what must be judged.
        const WriteTarget onTheWay(plantedFolder + "/precious.pdf");

        if (c.followed) {
            EXPECT_EQ(atTheName.problem(), Problem::None) << atTheName.reason().toStdString();
            EXPECT_EQ(atTheName.path(), precious);
            EXPECT_EQ(onTheWay.problem(), Problem::None) << onTheWay.reason().toStdString();
        } else {
            EXPECT_EQ(atTheName.problem(), Problem::Refused);
            // The message names the link, not the file behind it, and gives its owner by name and
            // number, so user 65534 has to be called nobody on the machine.
            EXPECT_EQ(atTheName.reason(),
                      QString("Not following the link %1 of user nobody (65534) in a folder that others may write")
                          .arg(planted));
            EXPECT_EQ(onTheWay.problem(), Problem::Refused);
            // A refusal on the way comes before the last folder is reached, so there is no handle
            // to write through.
            EXPECT_EQ(onTheWay.folder(), -1);
        }
    }
}

// A file its owner may not write is kept from every writer, root too; the
// look before the replacement judges what came since the first.
TEST_F(WriteTargetTest, WhatIsAtTheTargetDecidesWhetherItMayBeReplaced)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& path)> make;
        Problem problem;
        QString reason;
    };
    // Returns a function that makes the file with the given mode. The content is written first,
    // since a mode such as 0444 is meant to stop later writes.
    const auto file = [](mode_t mode) {
        return [mode](const QString& path) {
            aux::writeWholeFile(path, "earlier");
            ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
        };
    };
    // The owner's write bit alone decides for a regular file: 0200 has it and passes, while 0464
    // gives it to the group but not the owner and is protected. The bits themselves have to be
    // looked at, as the system lets root write regardless of them.
    const Case cases[] = {
        {"a file its owner may write", file(0644), Problem::None, ""},
        {"a file its owner alone may write, and not read", file(0200), Problem::None, ""},
        {"a file nobody may write", file(0444), Problem::Protected, "Protected from writing by its owner"},
        {"a file its group may write and its owner not", file(0464), Problem::Protected,
         "Protected from writing by its owner"},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, Problem::Folder, "Is a directory"},
        {"a pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(encoded(path).constData(), 0666), 0); },
         Problem::NotRegularFile, "Not a regular file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = at(QString("target-%1.pdf").arg(n++));
        // Built while nothing is at the path, so the first look finds no problem and nothing to
        // replace.
        WriteTarget target(path);
        ASSERT_EQ(target.problem(), Problem::None);
        EXPECT_FALSE(target.replaced());

        // Stands for something that turns up between the first look and the replacement.
        c.make(path);

        EXPECT_EQ(target.lookAgain(), c.problem);
        EXPECT_EQ(target.reason(), c.reason);
        // A target built afresh must judge the same as the second look.
        EXPECT_EQ(WriteTarget(path).problem(), c.problem);
        // There is a file to replace just when the second look found one that may be replaced.
        EXPECT_EQ(target.replaced().has_value(), c.problem == Problem::None);
    }
}

} // namespace
