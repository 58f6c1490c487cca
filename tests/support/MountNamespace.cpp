/*
 * Gives the process its own mount namespace and looks up FUSE mounts in the kernel's table.
 */
#include "tests/support/MountNamespace.h"

#include <QFile>
#include <QList>

#include <sched.h>
#include <sys/mount.h>

namespace folvane::test {

void enterOwnMountNamespace()
{
    // Static, so it is tried once a process. MS_PRIVATE is needed as well: a new namespace still
    // passes mounts on where "/" is shared.
    static const bool entered =
        ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    (void)entered;
}

bool isFuseMountPoint(const QString& folder)
{
    QFile table("/proc/self/mountinfo");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = QFile::encodeName(folder);
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Counted from 0, field 4 is the mount point; the type follows the lone dash, as in " -
        // fuse.sshfs".
        if (fields.size() > 4 && fields[4] == point && line.contains(" - fuse"))
            return true;
    }
    return false;
}

} // namespace folvane::test
