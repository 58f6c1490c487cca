#pragma once

#include <QString>

namespace folvane::test {

// A filesystem of 64 KiB of its own at a folder, by default a new one in
// TMPDIR; a folder given is made when missing, and what it held is out of
// sight until the disk goes. A test puts its files there, then fills the rest: from then on every write into it
// fails as on a full disk, with "No space left on device". Where it can, the
// mount lives in a mount namespace of this process's own, which the test's
// child processes share and which nothing outlives. Mounting needs root.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder = {});
    ~SmallDisk();

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where this process may not mount; the test then skips with `unavailable`.
    bool isMounted() const { return m_mounted; }
    static constexpr const char* unavailable = "mounting a small filesystem needs root";

    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;
    // Takes every byte that is left.
    void fill();

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace folvane::test
