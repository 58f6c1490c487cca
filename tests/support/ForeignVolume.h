#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

namespace folvane::test {

// A volume of another system, as a print shop's external drive brings it: NTFS
// through ntfs-3g on an image file, or exFAT through exfat-fuse on a loop
// device made of an image file, mounted at a new folder in TMPDIR. Every
// entry there reads the mode 0777 whatever it is given; exFAT gives no second
// names, neither volume renames without replacing. Where it can, the mount
// lives in a mount namespace of this process's own, which the test's child
// processes share; it is unmounted, and its loop device let go, when the
// object goes. Needs root, /dev/fuse and, for exFAT, a loop device.
class ForeignVolume
{
public:
    enum class Kind { Ntfs, Exfat };

    explicit ForeignVolume(Kind kind);
    ~ForeignVolume();

    ForeignVolume(const ForeignVolume&) = delete;
    ForeignVolume& operator=(const ForeignVolume&) = delete;

    // Empty once it is mounted; otherwise why not, for the test to skip with.
    QString unavailable() const { return m_unavailable; }
    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;

private:
    void mount(Kind kind);

    QString m_image;
    QString m_folder;
    QString m_loopDevice;
    bool m_mounted = false;
    QString m_unavailable;
};

// Where a test that runs on each volume and in a local folder works: a volume
// of that kind, or a temporary folder of the test's own for none.
class VolumeOrLocalFolder
{
public:
    explicit VolumeOrLocalFolder(const std::optional<ForeignVolume::Kind>& kind);
    ~VolumeOrLocalFolder();

    // Empty where it can be had; otherwise why not, for the test to skip with.
    QString unavailable() const;
    QString path() const;

private:
    QTemporaryDir m_local;
    std::unique_ptr<ForeignVolume> m_volume;
};

// Has the kernel forget the files and folders nobody holds open, as memory
// pressure makes it do on a busy machine (drop_caches): exFAT then gives
// them new inode numbers. Empty once done; otherwise why not.
QString forgetUnusedInodes();

// "Ntfs", "Exfat", or "Local" for none: a test's name for the volume it uses.
std::string volumeName(const std::optional<ForeignVolume::Kind>& kind);

} // namespace folvane::test
