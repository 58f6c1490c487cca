/*
 * Lets tests run the program as another user and lay out files, folders and links with chosen
 * owners and modes. launcherFor hands the test's folders and log to the user and returns a setpriv
 * prefix, which runAs puts before the program; root gets no prefix and runs it directly. Giving
 * files to other users needs a privileged test process.
 */
#include "tests/application/Folvane/LocalUsers.h"

#include "tests/application/Folvane/JobFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace program_test {

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// nftw passes no caller data to its callback, so giveTree leaves the new owner here. Two walks
// must therefore not overlap.
uid_t chownTo = 0;
gid_t chgrpTo = 0;

int changeOwner(const char* path, const struct stat*, int, FTW*)
{
    // Changes a link itself, not its target. A nonzero result stops the walk and becomes nftw's
    // return value.
    return ::lchown(path, chownTo, chgrpTo);
}

void giveTree(const QString& path, const LocalUser& user)
{
    chownTo = user.uid;
    chgrpTo = user.gid;
    // FTW_PHYS keeps the walk from following links out of the tree.
    EXPECT_EQ(::nftw(encoded(path).constData(), changeOwner, 16, FTW_PHYS), 0) << path.toStdString();
}

void setMode(const QString& path, mode_t mode)
{
    EXPECT_EQ(::chmod(encoded(path).constData(), mode), 0) << path.toStdString();
}

} // namespace

QString LocalUser::name() const
{
    return isRoot() ? QStringLiteral("root") : QString::number(uid);
}

void PrintTo(const LocalUser& user, std::ostream* out)
{
    *out << "user " << user.name().toStdString();
}

mode_t modeOf(const QString& path)
{
    struct stat status = {};
    EXPECT_EQ(::lstat(encoded(path).constData(), &status), 0) << path.toStdString();
    // Drops the file type but keeps the sticky and set-id bits, so a shared temporary folder reads
    // as 01777.
    return status.st_mode & 07777;
}

QStringList launcherFor(const LocalUser& user)
{
    if (user.isRoot())
        return {};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    EXPECT_FALSE(setpriv.isEmpty()) << "setpriv runs the program as another user";
    for (const char* home : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        giveTree(qEnvironmentVariable(home), user);
    const QString log = qEnvironmentVariable("FOLVANE_UI_LOG");
    // Creates the log if it is absent and keeps what it holds, so that there is a file to give
    // away.
    QFile(log).open(QIODevice::Append);
    giveTree(log, user);
    // The test's own folder holds them all; its temporary folder is shared as /tmp is.
    setMode(QFileInfo(qEnvironmentVariable("HOME")).path(), 0711);
    setMode(QDir::tempPath(), 01777);
    QStringList groups;
    for (const gid_t group : user.groups)
        groups.append(QString::number(group));
    // For prepress this gives --reuid=2001 --regid=2001 --groups=3000. The closing "--" keeps
    // setpriv from reading the program's arguments as its own.
    return {setpriv, QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid),
            groups.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + groups.join(','),
            QStringLiteral("--")};
}

ProgramRun runAs(const LocalUser& user, const QStringList& arguments, const QProcessEnvironment& environment)
{
    const QStringList launcher = launcherFor(user);
    if (launcher.isEmpty())
        return runChild(arguments, environment);
    return runWithoutDisplay(launcher.first(), launcher.mid(1) + QStringList{FOLVANE_PROGRAM} + arguments, environment);
}

void makeFolder(const QString& path, uid_t owner, gid_t group, mode_t mode)
{
    // Parents created on the way keep the default owner and mode.
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
    ASSERT_EQ(::chown(encoded(path).constData(), owner, group), 0);
    setMode(path, mode);
}

void makeFile(const QString& path, const QByteArray& content, const LocalUser& owner, mode_t mode)
{
    writeFile(path, content);
    // Owner before mode, since chown may clear set-id bits.
    ASSERT_EQ(::chown(encoded(path).constData(), owner.uid, owner.gid), 0);
    setMode(path, mode);
}

void plantLink(const QString& target, const QString& link, const LocalUser& owner)
{
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
    // Plain chown would follow the link and change the target's owner.
    ASSERT_EQ(::lchown(encoded(link).constData(), owner.uid, owner.gid), 0);
}

} // namespace program_test
