/*
 * Binds the folder onto itself and then remounts that bind read-only, so only the view through the
 * mount loses its write access.
 */
#include "tests/support/ReadOnlyFolder.h"

#include "tests/support/MountNamespace.h"

#include <QFile>

#include <sys/mount.h>

namespace folvane::test {

ReadOnlyFolder::ReadOnlyFolder(const QString& folder)
    : m_folder(folder)
{
    enterOwnMountNamespace();
    const QByteArray path = QFile::encodeName(m_folder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return;
    m_mounted = true;
    // A bind mount takes its flags only from a remount of its own.
    if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(path.constData(), MNT_DETACH);
        // A bind left writable would let writes through, so it is taken away again and the object
        // reports itself unmounted.
        m_mounted = false;
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

} // namespace folvane::test
