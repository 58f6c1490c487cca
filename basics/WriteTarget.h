#pragma once

#include "basics/FileProblem.h"
#include "basics/PathWalk.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

namespace aux {

// Where a write to a path lands, found the one way every writer of the program
// finds it: the folder that holds the file, opened, and the file's name in it.
// The path is walked, and links at it followed, as PathWalk does, so that
// nobody who may write a folder on the way can send a write onto a file of the
// writer's.
class WriteTarget
{
public:
    // The permissions and owner of the file a write replaces.
    struct Replaced
    {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    explicit WriteTarget(const QString& path);
    // Where the walk has come, at the name it holds.
    explicit WriteTarget(PathWalk walk);

    // Any of them; a folder at the name is Folder.
    FileProblem problem() const { return m_problem; }
    // Why it cannot be written, as the writer tells it; empty when it can.
    QString reason() const { return m_reason; }

    // Invalid when a folder on the way could not be entered.
    int folder() const { return m_walk.folder(); }
    const QByteArray& name() const { return m_walk.name(); }
    // The file's path as the links gave it, and that of another name in its
    // folder, for what users are told.
    QString path() const { return m_walk.path(); }
    QString pathOf(const QByteArray& name) const { return m_walk.pathOf(name); }
    // The file a write replaces; nothing while there is none.
    const std::optional<Replaced>& replaced() const { return m_replaced; }
    // What is at the name, links followed, whether it may be replaced or not;
    // nothing while nothing is, or the name could not be looked at.
    const std::optional<struct stat>& existing() const { return m_existing; }

    // Looks at the name in the folder again, as a file is about to take its
    // place: whatever came there since is judged as the first look judged it.
    FileProblem lookAgain();

private:
    void follow();
    void inspect(const struct stat& status);
    void fail(FileProblem problem, const QString& reason);
    void failWith(FileProblem problem, int error);

    PathWalk m_walk;
    FileProblem m_problem = FileProblem::None;
    QString m_reason;
    std::optional<Replaced> m_replaced;
    std::optional<struct stat> m_existing;
};

} // namespace aux
