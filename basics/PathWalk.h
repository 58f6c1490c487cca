#pragma once

#include "basics/FileDescriptor.h"
#include "basics/FileProblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace aux {

// How the program reaches what a path names, for every job's read and every
// write: a folder at a time, each held once entered, so that nothing on the
// way is reached through a name twice, and a link followed only where
// linkRefusal has nothing against it, in the folders on the way as at the
// last name. What stands at the last name is left to the caller: nothing yet
// (a write makes it), a link (followLinks), or anything else. A relative path
// stays relative to the working folder, reached through "." and not through a
// path of it.
class PathWalk
{
public:
    // Enters the folder that holds the path's last name.
    explicit PathWalk(const QByteArray& path);

    PathWalk(PathWalk&&) = default;
    PathWalk& operator=(PathWalk&&) = default;

    // Another name in the folder the walk holds now, reached by no walk of its
    // own: before followLinks, the folder of the path's last name.
    PathWalk withName(const QByteArray& name) const;

    // None, Missing, Unreachable or Refused.
    FileProblem problem() const { return m_problem; }
    // Why the walk stopped, as users are told it; empty while it goes on.
    QString reason() const { return m_reason; }

    // The folder that holds the name, open for reading where it may be read
    // and as a path only where it may not (a drop box); invalid once a folder
    // could not be entered.
    int folder() const { return m_folder.get(); }
    const QByteArray& name() const { return m_name; }
    // The name's path as the links gave it, and that of another name in its
    // folder, for what users are told.
    QString path() const { return pathOf(m_name); }
    QString pathOf(const QByteArray& name) const;

    // Follows the links at the name until what is there is no link, or
    // nothing: `found` then holds what is there, not followed, or nothing.
    // False, with the problem set, when a link may not be followed, the links
    // go round, or the name cannot be looked at.
    bool followLinks(std::optional<struct stat>& found);

private:
    PathWalk() = default;

    // Enters the folder, relative to the one held unless it is absolute.
    bool enter(const QByteArray& folder);
    // True when the link in the folder may be followed; otherwise the problem is set.
    bool mayFollow(int folder, const struct stat& link, const QString& linkPath);
    void fail(FileProblem problem, const QString& reason);
    void failWith(FileProblem problem, int error);

    FileDescriptor m_folder;
    QString m_folderPath;
    QByteArray m_name;
    int m_links = 0;
    FileProblem m_problem = FileProblem::None;
    QString m_reason;
};

} // namespace aux
