/*
 * Starts the file system server as a child process, waits until its mount appears and later takes
 * both down. The process id doubles as the state: -1 means there is no server, and the calls that
 * signal it then do nothing. A failed start leaves its reason in m_unavailable.
 */
#include "tests/support/TestFileSystem.h"

#include "tests/support/MountNamespace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>

#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace folvane::test {

TestFileSystem::TestFileSystem(const QString& mountPoint, const QString& mirrored, const QString& hold)
    : m_mountPoint(QDir::cleanPath(QDir(mountPoint).absolutePath()))
{
    std::vector<QByteArray> arguments;
    if (!mirrored.isEmpty())
        arguments.push_back(QFile::encodeName(mirrored));
    if (!hold.isEmpty())
        arguments.push_back(QFile::encodeName(hold));
    // Without a mirrored folder the mode is "stall", which takes no further arguments, so a hold
    // is of use only with a mirror.
    start(mirrored.isEmpty() ? "stall" : "mirror", arguments);
}

TestFileSystem::TestFileSystem(const QString& mountPoint, const SlowWrites& slow)
    : m_mountPoint(QDir::cleanPath(QDir(mountPoint).absolutePath()))
{
    start("slow", {QFile::encodeName(QDir(slow.folder).absolutePath()), QByteArray::number(slow.bytesPerSecond)});
}

void TestFileSystem::start(const QByteArray& mode, std::vector<QByteArray> arguments)
{
    if (QString(FOLVANE_TEST_FS).isEmpty()) {
        m_unavailable = "the tests' file system is not built here: libfuse3 is missing";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailable = "/dev/fuse is missing here";
        return;
    }
    // The namespace is entered before the spawn because the child inherits it: its mount then
    // shows up where this process looks.
    QDir().mkpath(m_mountPoint);
    enterOwnMountNamespace();
    // The server reads its mode and mount point by position, so these come ahead of the mode's own
    // arguments.
    arguments.insert(arguments.begin(), {FOLVANE_TEST_FS, mode, QFile::encodeName(m_mountPoint)});
    std::vector<char*> argv;
    // These pointers reach into the byte arrays, which must stay alive and unchanged until the
    // spawn has returned.
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&m_server, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        m_server = -1;
        m_unavailable = "the tests' file system did not start";
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // The spawn returns before the mount is made, so the mount point is polled every 10 ms.
    while (!isFuseMountPoint(m_mountPoint)) {
        int status = 0;
        // This wait also reaps the ended server, so its id is dropped at once; the system may give
        // it to another process.
        if (::waitpid(m_server, &status, WNOHANG) == m_server) {
            m_server = -1;
            m_unavailable = "the tests' file system could not be mounted here";
            return;
        }
        if (waited.elapsed() > 10000) {
            stop();
            m_unavailable = "the tests' file system was not mounted within 10 s";
            return;
        }
        QThread::msleep(10);
    }
}

TestFileSystem::~TestFileSystem()
{
    stop();
}

void TestFileSystem::pause()
{
    if (m_server >= 0)
        ::kill(m_server, SIGSTOP);
}

void TestFileSystem::resume()
{
    if (m_server >= 0)
        ::kill(m_server, SIGCONT);
}

void TestFileSystem::stop()
{
    // Makes a second call harmless, such as the destructor's after a test's own stop(). SIGKILL
    // ends a paused server too.
    if (m_server < 0)
        return;
    // Its end aborts the connection, and every request still open fails.
    ::kill(m_server, SIGKILL);
    ::waitpid(m_server, nullptr, 0);
    m_server = -1;
    ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
}

} // namespace folvane::test
