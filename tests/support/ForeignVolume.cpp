/*
 * Makes an image file, formats it as NTFS or exFAT and mounts it through a driver in user space.
 * The constructor stops at the first step that fails and leaves the reason in m_unavailable; the
 * destructor undoes what was reached, going by m_mounted and m_loopDevice. VolumeOrLocalFolder
 * puts such a volume or a plain temporary folder behind one path(), so that a test needs no branch
 * of its own.
 */
#include "tests/support/ForeignVolume.h"

#include "tests/support/MountNamespace.h"
#include "tests/support/SystemCommand.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <sys/mount.h>
#include <unistd.h>

namespace folvane::test {

namespace {

constexpr qint64 imageSize = 32 * 1024 * 1024;

} // namespace

ForeignVolume::ForeignVolume(Kind kind)
{
    // Id128 gives 32 hex digits without braces or dashes, so volumes that exist at the same time
    // do not share an image or a folder.
    const QString name = "volume-" + QUuid::createUuid().toString(QUuid::Id128);
    m_image = QDir::temp().filePath(name + ".img");
    m_folder = QDir::temp().filePath(name);
    if (::geteuid() != 0) {
        m_unavailable = "mounting a volume needs root";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailable = "/dev/fuse is missing here";
        return;
    }
    QFile image(m_image);
    if (!image.open(QIODevice::WriteOnly) || !image.resize(imageSize)) {
        m_unavailable = "no image file can be made: " + image.errorString();
        return;
    }
    image.close();
    QDir().mkpath(m_folder);
    // Comes before the mount, so that the driver started by mount() inherits the namespace and
    // mounts inside it.
    enterOwnMountNamespace();
    mount(kind);
}

void ForeignVolume::mount(Kind kind)
{
    if (kind == Kind::Ntfs) {
        // An empty answer from runSystemCommand() means success. -F lets mkntfs work on a plain
        // file instead of a block device, -f makes it a quick format.
        if (const QString problem = runSystemCommand("mkntfs", {"-F", "-f", "-q", m_image}); !problem.isEmpty()) {
            m_unavailable = "mkntfs: " + problem;
            return;
        }
        m_unavailable = runSystemCommand("ntfs-3g", {m_image, m_folder});
        m_mounted = m_unavailable.isEmpty();
        return;
    }
    QString device;
    if (const QString problem = runSystemCommand("losetup", {"--find", "--show", m_image}, &device);
        !problem.isEmpty()) {
        m_unavailable = "no loop device can be had here: " + problem;
        return;
    }
    // losetup ends the name it prints with a newline. From here on the member has the destructor
    // detach the device should formatting or mounting fail.
    m_loopDevice = device.trimmed();
    if (const QString problem = runSystemCommand("mkfs.exfat", {m_loopDevice}); !problem.isEmpty()) {
        m_unavailable = "mkfs.exfat: " + problem;
        return;
    }
    m_unavailable = runSystemCommand("mount.exfat-fuse", {m_loopDevice, m_folder});
    m_mounted = m_unavailable.isEmpty();
    // Let go at once: the device, in use by the mount, goes when the mount
    // has gone, even when the test does not end as it should.
    if (m_mounted && runSystemCommand("losetup", {"--detach", m_loopDevice}).isEmpty())
        m_loopDevice.clear();
}

ForeignVolume::~ForeignVolume()
{
    const QByteArray folder = QFile::encodeName(m_folder);
    // A child still at work in it keeps the mount busy: it then goes once the child has.
    if (m_mounted && ::umount2(folder.constData(), 0) != 0)
        ::umount2(folder.constData(), MNT_DETACH);
    if (!m_loopDevice.isEmpty())
        runSystemCommand("losetup", {"--detach", m_loopDevice});
    // rmdir() takes only an empty folder, so files on a volume still mounted there are not deleted
    // through it.
    QDir().rmdir(m_folder);
    QFile::remove(m_image);
}

QString ForeignVolume::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

// m_local is made in both cases; path() alone decides which of the two is used.
VolumeOrLocalFolder::VolumeOrLocalFolder(const std::optional<ForeignVolume::Kind>& kind)
    : m_volume(kind ? std::make_unique<ForeignVolume>(*kind) : nullptr)
{
}

VolumeOrLocalFolder::~VolumeOrLocalFolder() = default;

QString VolumeOrLocalFolder::unavailable() const
{
    return m_volume ? m_volume->unavailable() : QString();
}

QString VolumeOrLocalFolder::path() const
{
    return m_volume ? m_volume->folder() : m_local.path();
}

QString forgetUnusedInodes()
{
    ::sync();
    QFile caches(QStringLiteral("/proc/sys/vm/drop_caches"));
    // "2" drops unused directory entries and inodes, not file contents. QFile buffers the write,
    // so a refusal by the kernel shows only in flush().
    if (!caches.open(QIODevice::WriteOnly) || caches.write("2") != 1 || !caches.flush())
        return QStringLiteral("the kernel's caches cannot be dropped here: ") + caches.errorString();
    return QString();
}

std::string volumeName(const std::optional<ForeignVolume::Kind>& kind)
{
    if (!kind)
        return "Local";
    return *kind == ForeignVolume::Kind::Ntfs ? "Ntfs" : "Exfat";
}

} // namespace folvane::test
