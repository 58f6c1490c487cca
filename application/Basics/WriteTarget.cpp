#include "application/Basics/WriteTarget.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// As many as the kernel follows in one path.
constexpr int mostLinks = 40;

// A path's folder and the name in it; a bare name is in ".", a path that ends
// in a slash names its folder.
std::pair<QByteArray, QByteArray> split(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    return {folder, name.isEmpty() ? QByteArray(".") : name};
}

// A folder one may write but not read (a drop box) is opened as a path only: it
// can then be neither listed nor flushed.
FileDescriptor openFolder(int base, const QByteArray& folder)
{
    const int readable = ::openat(base, folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0 || errno != EACCES)
        return FileDescriptor(readable);
    return FileDescriptor(::openat(base, folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The kernel's rule for links in shared folders (fs.protected_symlinks), kept
// also where the system is set not to keep it.
bool mayFollow(int folder, const struct stat& link)
{
    struct stat owner = {};
    if (::fstat(folder, &owner) != 0)
        return false;
    const bool shared = (owner.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == owner.st_uid;
}

// Empty, with errno set, when it cannot be read.
QByteArray linkTarget(int folder, const QByteArray& name)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    target.truncate(length < 0 ? 0 : int(length));
    return target;
}

} // namespace

WriteTarget::WriteTarget(const QString& path)
{
    const auto [folder, name] = split(QFile::encodeName(path));
    m_folderPath = QFile::decodeName(folder);
    m_name = name;
    if (enter(AT_FDCWD, folder))
        follow();
}

QString WriteTarget::pathOf(const QByteArray& name) const
{
    return QDir::cleanPath(m_folderPath + QLatin1Char('/') + QFile::decodeName(name));
}

WriteTarget::Problem WriteTarget::lookAgain()
{
    m_problem = Problem::None;
    m_reason.clear();
    m_replaced.reset();
    if (m_folder)
        follow();
    return m_problem;
}

void WriteTarget::follow()
{
    for (int links = 0;; ++links) {
        struct stat status = {};
        if (::fstatat(m_folder.get(), m_name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing there yet: the write makes the file.
            if (errno != ENOENT)
                failWith(Problem::Unreachable, errno);
            return;
        }
        if (!S_ISLNK(status.st_mode))
            return inspect(status);
        if (links == mostLinks)
            return failWith(Problem::Unreachable, ELOOP);
        if (!mayFollow(m_folder.get(), status))
            return fail(Problem::ForeignLink,
                        QStringLiteral("Not following a link that another user made in a shared folder"));
        const QByteArray target = linkTarget(m_folder.get(), m_name);
        if (target.isEmpty())
            return failWith(Problem::Unreachable, errno);
        const auto [folder, name] = split(target);
        const bool absolute = target.startsWith('/');
        const QString folderPath = QFile::decodeName(folder);
        m_folderPath = absolute ? folderPath : QDir::cleanPath(m_folderPath + QLatin1Char('/') + folderPath);
        m_name = name;
        if (!enter(absolute ? AT_FDCWD : m_folder.get(), folder))
            return;
    }
}

bool WriteTarget::enter(int base, const QByteArray& folder)
{
    FileDescriptor opened = openFolder(base, folder);
    const int error = errno;
    // The base may be the folder replaced: it is closed only now.
    m_folder = std::move(opened);
    if (m_folder)
        return true;
    failWith(error == ENOENT || error == ENOTDIR ? Problem::MissingFolder : Problem::Unreachable, error);
    return false;
}

void WriteTarget::inspect(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return failWith(Problem::Folder, EISDIR);
    if (!S_ISREG(status.st_mode))
        return fail(Problem::NotRegularFile, QStringLiteral("Not a regular file"));
    if ((status.st_mode & S_IWUSR) == 0)
        return fail(Problem::Protected, QStringLiteral("Protected from writing by its owner"));
    if (::faccessat(m_folder.get(), m_name.constData(), W_OK, AT_EACCESS) != 0)
        return failWith(Problem::NotWritable, errno);
    m_replaced = Replaced{status.st_mode, status.st_uid, status.st_gid};
}

void WriteTarget::fail(Problem problem, const QString& reason)
{
    m_problem = problem;
    m_reason = reason;
}

void WriteTarget::failWith(Problem problem, int error)
{
    fail(problem, qt_error_string(error));
}

} // namespace aux
