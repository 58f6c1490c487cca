#pragma once

#include <QString>

namespace folvane::test {

// An existing folder made read-only in place by a read-only bind mount of it
// onto itself, so that every write, rename and removal in it fails with
// "Read-only file system", for root too; what it holds stays in sight. Where
// it can, the mount lives in a mount namespace of this process's own; it is
// unmounted when the object goes. Mounting needs root.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where this process may not mount; the test then skips with `unavailable`.
    bool isMounted() const { return m_mounted; }
    static constexpr const char* unavailable = "a read-only bind mount needs root";

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace folvane::test
