#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include <sys/types.h>

namespace folvane::test {

// The tests' own file system (tests/support/filesystem) at a folder, made
// when missing, served by a child process that the test ends whatever
// happens. A stalling one reads every request and answers none, as a dead
// share does: whoever asks waits, beyond even SIGKILL, until stop() ends the
// server, which ends every wait. A mirror shows a folder read-only with its
// files' inode numbers, under a device number of its own for each mount: a
// share remounted; given a hold, its listings wait while that file exists.
// A slow one shows a folder to read and write, each write taking as long as
// it would at the rate: a share on a slow line. Mounting needs /dev/fuse and
// root.
class TestFileSystem
{
public:
    struct SlowWrites
    {
        QString folder;
        int bytesPerSecond = 0;
    };

    // At the mount point, showing `mirrored`; with none, stalling.
    explicit TestFileSystem(const QString& mountPoint, const QString& mirrored = {}, const QString& hold = {});
    TestFileSystem(const QString& mountPoint, const SlowWrites& slow);
    ~TestFileSystem();

    TestFileSystem(const TestFileSystem&) = delete;
    TestFileSystem& operator=(const TestFileSystem&) = delete;

    // Empty once it is mounted; otherwise why not, for the test to skip with.
    QString unavailable() const { return m_unavailable; }
    QString mountPoint() const { return m_mountPoint; }

    // Stops and continues the server (SIGSTOP, SIGCONT): meanwhile whoever
    // asks waits, as on a share whose server hangs for a while.
    void pause();
    void resume();

    // Ends the server, which ends every call waiting on it, and takes the
    // mount away.
    void stop();

private:
    // Runs the server with the mode's arguments after the mount point.
    void start(const QByteArray& mode, std::vector<QByteArray> arguments);

    const QString m_mountPoint;
    pid_t m_server = -1;
    QString m_unavailable;
};

} // namespace folvane::test
