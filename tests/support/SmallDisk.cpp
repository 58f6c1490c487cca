/*
 * Mounts a tmpfs of fixed size over a folder and can use up its space, so that a test meets a full
 * disk without filling a real one.
 */
#include "tests/support/SmallDisk.h"

#include "tests/support/MountNamespace.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace folvane::test {

SmallDisk::SmallDisk(const QString& folder)
    : m_folder(folder.isEmpty() ? QDir::temp().filePath("small-disk-" + QUuid::createUuid().toString(QUuid::Id128))
                                : folder)
{
    QDir().mkpath(m_folder);
    enterOwnMountNamespace();
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=64k") == 0;
}

SmallDisk::~SmallDisk()
{
    // The mount has to go first, since a mount point cannot be removed. rmdir takes only an empty
    // folder, so a given one that held files stays.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    QDir().rmdir(m_folder);
}

QString SmallDisk::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

// Needs a mounted disk: without one the filler would grow on the file system beneath. Whole blocks
// go first, then single bytes until a write fails.
void SmallDisk::fill()
{
    const int file = ::open(QFile::encodeName(filePath(".filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::vector<char> block(4096, 'f');
    while (::write(file, block.data(), block.size()) > 0) { }
    // What a block left over cannot hold.
    while (::write(file, block.data(), 1) > 0) { }
    ::close(file);
}

} // namespace folvane::test
