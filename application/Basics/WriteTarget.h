#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace aux {

// Where a write to a path lands, found the one way every writer of the program
// finds it: the folder that holds the file, opened, and the file's name in it.
// Links at the path are followed to the file they name as the kernel follows
// them in a shared folder: in a folder that is sticky and that anyone may
// write, a link is followed only when it belongs to the writer or to the
// folder's owner, so that nobody else can send a write onto a file of the
// writer's. A relative path stays relative to the working folder, reached
// through "." and not through a path of it.
class WriteTarget
{
public:
    enum class Problem {
        None,
        // The folder, or the folder a link leads to, does not exist.
        MissingFolder,
        // The folder cannot be opened, or the links go round: the system's reason.
        Unreachable,
        // A link that another user made in a shared folder.
        ForeignLink,
        Folder,
        // A device, a pipe or a socket: a file in its place would break what uses it.
        NotRegularFile,
        // Its owner took the write permission away to keep it, which holds for root too.
        Protected,
        // The writer may not write it: the system's reason, a read-only file system say.
        NotWritable,
    };

    // The permissions and owner of the file a write replaces.
    struct Replaced
    {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    explicit WriteTarget(const QString& path);

    Problem problem() const { return m_problem; }
    // Why it cannot be written, as the writer tells it; empty when it can.
    QString reason() const { return m_reason; }

    // Invalid when the problem is a missing or unreachable folder.
    int folder() const { return m_folder.get(); }
    const QByteArray& name() const { return m_name; }
    // The file's path as the links gave it, and that of another name in its
    // folder, for what users are told.
    QString path() const { return pathOf(m_name); }
    QString pathOf(const QByteArray& name) const;
    // The file a write replaces; nothing while there is none.
    const std::optional<Replaced>& replaced() const { return m_replaced; }

    // Looks at the name in the folder again, as a file is about to take its
    // place: whatever came there since is judged as the first look judged it.
    Problem lookAgain();

private:
    void follow();
    bool enter(int base, const QByteArray& folder);
    void inspect(const struct stat& status);
    void fail(Problem problem, const QString& reason);
    void failWith(Problem problem, int error);

    FileDescriptor m_folder;
    QString m_folderPath;
    QByteArray m_name;
    Problem m_problem = Problem::None;
    QString m_reason;
    std::optional<Replaced> m_replaced;
};

} // namespace aux
