/*
 * Walks a path one part at a time to the folder that holds its last name, and keeps that folder
 * open, so that later calls work on it whatever happens to the names on the way. The constructor
 * enters the folder part; followLinks then resolves links at the last name, entering the folder of
 * each target in turn. Both judge a link with mayFollow before reading it and share one count,
 * m_links. A failure is kept in m_problem, which stops followLinks from going further.
 */
#include "basics/PathWalk.h"

#include "basics/SharedFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include <fcntl.h>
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
    // For "/b" the slash is at 0 and left(0) would be empty, which enter would take for a relative
    // folder.
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    return {folder, name.isEmpty() ? QByteArray(".") : name};
}

std::deque<QByteArray> components(const QByteArray& path)
{
    // "/a//./b" gives "a" and "b". A ".." is kept, since after a link it means the parent of the
    // folder the link led to, which the text alone cannot tell.
    std::deque<QByteArray> parts;
    for (const QByteArray& part : path.split('/')) {
        if (!part.isEmpty() && part != ".")
            parts.push_back(part);
    }
    return parts;
}

FileDescriptor openAt(int base, const char* name, int flags)
{
    return FileDescriptor(::openat(base, name, flags | O_CLOEXEC));
}

// Empty, with errno set, when it cannot be read.
QByteArray linkTarget(int folder, const QByteArray& name)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    target.truncate(length < 0 ? 0 : int(length));
    return target;
}

QString joined(const QString& folder, const QByteArray& name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QFile::decodeName(name));
}

} // namespace

PathWalk::PathWalk(const QByteArray& path)
{
    const auto [folder, name] = split(path);
    m_name = name;
    m_folderPath = QFile::decodeName(folder);
    // A relative path needs a folder to start from, which enter reads from m_folder; O_PATH lets
    // it be held without permission to list it.
    if (!folder.startsWith('/'))
        m_folder = openAt(AT_FDCWD, ".", O_PATH | O_DIRECTORY);
    if (folder.startsWith('/') || m_folder)
        enter(folder);
    else
        failWith(FileProblem::Unreachable, errno);
}

// Gives a walk standing in the same folder at another name, without walking there again. It has a
// descriptor of its own, so either walk may be destroyed first. A walk that failed hands on its
// problem, and followLinks on the new one then returns false at once.
PathWalk PathWalk::withName(const QByteArray& name) const
{
    PathWalk walk;
    walk.m_folderPath = m_folderPath;
    walk.m_name = name;
    walk.m_problem = m_problem;
    walk.m_reason = m_reason;
    if (m_folder && m_problem == FileProblem::None) {
        walk.m_folder = FileDescriptor(duplicate(m_folder.get()));
        if (!walk.m_folder)
            walk.failWith(FileProblem::Unreachable, errno);
    }
    return walk;
}

QString PathWalk::pathOf(const QByteArray& name) const
{
    return joined(m_folderPath, name);
}

// True with `found` empty means that nothing has the name, and the folder and name held are then
// where a new file would go. False means that the problem and reason are set.
bool PathWalk::followLinks(std::optional<struct stat>& found)
{
    found.reset();
    while (m_problem == FileProblem::None) {
        struct stat status = {};
        if (::fstatat(m_folder.get(), m_name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Nothing there: a write makes the file.
            if (errno == ENOENT)
                return true;
            failWith(FileProblem::Unreachable, errno);
            return false;
        }
        if (!S_ISLNK(status.st_mode)) {
            found = status;
            return true;
        }
        // The 40th link is still followed and the 41st fails, so links that lead to each other end
        // here.
        if (++m_links > mostLinks) {
            failWith(FileProblem::Unreachable, ELOOP);
            return false;
        }
        if (!mayFollow(m_folder.get(), status, path()))
            return false;
        const QByteArray target = linkTarget(m_folder.get(), m_name);
        if (target.isEmpty()) {
            failWith(FileProblem::Unreachable, errno);
            return false;
        }
        // For a link in "/a" to "../b/f", enter goes to "../b" from "/a", which m_folder still
        // holds, and the next round looks at "f" in "/b".
        const auto [folder, name] = split(target);
        m_folderPath = folder.startsWith('/') ? QFile::decodeName(folder) : joined(m_folderPath, folder);
        m_name = name;
        if (!enter(folder))
            return false;
    }
    return false;
}

// Works on `current` and replaces m_folder at the very end, because a relative folder starts from
// the one held. When it fails, no folder is held.
bool PathWalk::enter(const QByteArray& folder)
{
    FileDescriptor current = folder.startsWith('/') ? openAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY)
                                                    : openAt(m_folder.get(), ".", O_PATH | O_DIRECTORY);
    // Where the walk is, for the names of links on the way.
    QString walked = folder.startsWith('/') ? QStringLiteral("/") : m_folderPath;
    // The error is passed by value, since closing the folder could change errno before the reason
    // is made from it.
    const auto stop = [this](FileProblem problem, int error) {
        // The folder held may be one that was replaced: it is let go only now.
        m_folder.reset();
        failWith(problem, error);
        return false;
    };
    if (!current)
        return stop(FileProblem::Unreachable, errno);
    std::deque<QByteArray> parts = components(folder);
    while (!parts.empty()) {
        const QByteArray part = parts.front();
        parts.pop_front();
        struct stat status = {};
        // A ".." is no link and needs no look; opening it from `current` gives the real parent.
        if (part != ".." && ::fstatat(current.get(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return stop(errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreachable, errno);
        if (part != ".." && S_ISLNK(status.st_mode)) {
            if (++m_links > mostLinks)
                return stop(FileProblem::Unreachable, ELOOP);
            if (!mayFollow(current.get(), status, joined(walked, part))) {
                m_folder.reset();
                return false;
            }
            const QByteArray target = linkTarget(current.get(), part);
            if (target.isEmpty())
                return stop(FileProblem::Unreachable, errno);
            std::deque<QByteArray> followed = components(target);
            // The target's parts go before those still to walk: with "c" left and a link to "x/y",
            // the walk goes on with "x", "y", "c". A relative target starts from the folder
            // holding the link, so `current` stays.
            parts.insert(parts.begin(), followed.begin(), followed.end());
            // The parts no longer show the leading slash, so an absolute target has to restart at
            // the root here.
            if (target.startsWith('/')) {
                current = openAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
                walked = QStringLiteral("/");
                if (!current)
                    return stop(FileProblem::Unreachable, errno);
            }
            continue;
        }
        if (part != ".." && !S_ISDIR(status.st_mode))
            return stop(FileProblem::Missing, ENOTDIR);
        FileDescriptor next = openAt(current.get(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW);
        if (!next) {
            // A link or a file put in its place since it was looked at: looked at again.
            if ((errno == ELOOP || errno == ENOTDIR) && ++m_links <= mostLinks) {
                // Retries count as links, so a name that is swapped again and again cannot keep
                // the loop running.
                parts.push_front(part);
                continue;
            }
            return stop(errno == ENOENT ? FileProblem::Missing : FileProblem::Unreachable, errno);
        }
        current = std::move(next);
        walked = joined(walked, part);
    }
    // A folder one may write but not read (a drop box) can be neither listed
    // nor flushed; it is held as a path only.
    FileDescriptor readable = openAt(current.get(), ".", O_RDONLY | O_DIRECTORY);
    // Without read permission the O_PATH descriptor is kept instead, which still serves to look at
    // names in the folder and open them.
    if (!readable && errno != EACCES)
        return stop(FileProblem::Unreachable, errno);
    m_folder = readable ? std::move(readable) : std::move(current);
    return true;
}

// Judges the link by the folder that holds it, as the open descriptor shows it. An empty refusal
// lets the link be followed; otherwise its text becomes part of the reason.
bool PathWalk::mayFollow(int folder, const struct stat& link, const QString& linkPath)
{
    struct stat status = {};
    if (::fstat(folder, &status) != 0) {
        failWith(FileProblem::Unreachable, errno);
        return false;
    }
    const QString refusal = linkRefusal(folder, status, link);
    if (refusal.isEmpty())
        return true;
    fail(FileProblem::Refused,
         QStringLiteral("Not following the link %1 %2 in a folder that others may write").arg(linkPath, refusal));
    return false;
}

void PathWalk::fail(FileProblem problem, const QString& reason)
{
    m_problem = problem;
    m_reason = reason;
}

void PathWalk::failWith(FileProblem problem, int error)
{
    fail(problem, qt_error_string(error));
}

} // namespace aux
