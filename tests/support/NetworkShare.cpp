/*
 * Runs a file server and its client as two background processes over one temporary folder, so that
 * a test can see the same files from both sides. The constructor makes the folders and hands over
 * to serveSamba() or serveSsh(); each writes its settings, has startServer() settle m_port, and
 * calls mount(), which sets m_folder once the share can be reached. A step that fails leaves its
 * reason in m_unavailable and ends the chain. The destructor takes things down in reverse: mount,
 * client, server.
 */
#include "tests/support/NetworkShare.h"

#include "tests/support/MountNamespace.h"
#include "tests/support/SystemCommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folvane::test {

namespace {

// Milliseconds for one waitUntil(), not for the whole start: a server that keeps running without
// listening uses up all three attempts, about 30 s.
constexpr int startLimit = 10000;
constexpr int startAttempts = 3;
const QString sambaShare = "share";

// One the kernel hands out now; the server may yet find it taken.
quint16 freePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    // The port in `address` is still 0, which asks the kernel for any free one; getsockname() then
    // tells which it chose. If either call fails the result stays 0.
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// Asks `done` before `failed` in each round, so a condition that has been met counts even when the
// process has ended or the time is up. Between rounds it sleeps 10 ms.
bool waitUntil(const std::function<bool()>& done, const std::function<bool()>& failed)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (failed() || waited.elapsed() > startLimit)
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // The permissions are narrowed before the text goes in, because one of these files holds a
    // password. The count compared is that of UTF-8 bytes, which can be more than the characters.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString userName()
{
    // A user id without an entry in the user database gives null, and so an empty name.
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

// The end of what a program said, for a message.
QString said(const BackgroundProcess& process)
{
    return process.output().right(1500);
}

} // namespace

NetworkShare::NetworkShare(Kind kind)
    : m_root(QDir::temp().filePath("share-XXXXXX"))
{
    // On this return and the next m_mountPoint is still empty, which tells unmount() that there is
    // nothing to take down.
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailable = "/dev/fuse is missing here";
        return;
    }
    if (!m_root.isValid()) {
        m_unavailable = "no folder can be made for the share: " + m_root.errorString();
        return;
    }
    m_serverFolder = path("served");
    m_mountPoint = path("mount");
    QDir().mkpath(m_serverFolder);
    QDir().mkpath(m_mountPoint);
    // Before either process starts: the client must inherit the namespace, because
    // isFuseMountPoint() reads this process's own table and would not find a mount made in
    // another.
    enterOwnMountNamespace();
    if (kind == Kind::Samba)
        serveSamba();
    else
        serveSsh();
}

// The order matters: smbpasswd reads the settings file to learn where to store the account, smbd
// then finds the account there, and the client needs the port that startServer() settled on.
void NetworkShare::serveSamba()
{
    if (::geteuid() != 0) {
        m_unavailable = "serving a Samba share needs root";
        return;
    }
    // Looked for up front, the client's program too, so that a missing one is reported before any
    // server runs.
    for (const QString& program : QStringList{"smbd", "smbpasswd", "smbnetfs"}) {
        if (systemProgram(program).isEmpty()) {
            m_unavailable = program + " is not installed here";
            return;
        }
    }
    // Everything the server keeps is kept here, none of it in the system's folders.
    QString serverSettings = "[global]\n"
                             "server role = standalone server\n"
                             "interfaces = 127.0.0.1\n"
                             "bind interfaces only = yes\n"
                             "disable netbios = yes\n"
                             "rpc start on demand helpers = no\n"
                             "load printers = no\n"
                             "printcap name = /dev/null\n"
                             "disable spoolss = yes\n"
                             "map to guest = never\n"
                             "log level = 1\n";
    // Each option gets a folder named after it, with dashes for spaces: "private dir" becomes
    // server/private-dir.
    for (const QString& setting : QStringList{"private dir", "lock directory", "state directory", "cache directory",
                                              "pid directory", "ncalrpc dir", "binddns dir"}) {
        const QString folder = path("server/" + QString(setting).replace(' ', '-'));
        QDir().mkpath(folder);
        serverSettings += setting + " = " + folder + '\n';
    }
    QDir().mkpath(path("server/log"));
    serverSettings += "log file = " + path("server/log/smbd.log") + '\n';
    serverSettings += '[' + sambaShare + "]\npath = " + m_serverFolder + "\nread only = no\n";
    const QString serverSettingsFile = path("server/smb.conf");
    const QString user = userName();
    // New for each share. Its 32 hex digits hold no quote or space, so it can stand in the
    // client's settings without escaping.
    const QString password = QUuid::createUuid().toString(QUuid::Id128);
    if (!writeFile(serverSettingsFile, serverSettings)) {
        m_unavailable = "the server's settings cannot be written";
        return;
    }
    // -s takes the password from standard input, where it is expected twice, as when typed. -a
    // adds the account, which must belong to an existing system user, hence userName().
    if (const QString problem = runSystemCommand("smbpasswd", {"-c", serverSettingsFile, "-s", "-a", user}, nullptr,
                                                 (password + '\n' + password + '\n').toUtf8());
        !problem.isEmpty()) {
        m_unavailable = "smbpasswd: " + problem;
        return;
    }
    // Called anew with another port at each attempt. --foreground keeps smbd the very process that
    // isRunning() watches, and --no-process-group leaves it in the group BackgroundProcess gave
    // it. Capturing by reference is enough, as startServer() is done with the lambda before the
    // locals go.
    const auto arguments = [&](quint16 port) {
        return QStringList{"--foreground", "--no-process-group", "--debug-stdout", "-s", serverSettingsFile,
                           "-p",           QString::number(port)};
    };
    if (!startServer(systemProgram("smbd"), arguments))
        return;

    // The client keeps its own caches too; it reads ~/.smb, and reaches a
    // server on another port than 445 through a host name with the port.
    const QString clientHome = path("client");
    QString clientSettings = "[global]\n";
    for (const QString& setting : QStringList{"private dir", "lock directory", "state directory", "cache directory"}) {
        const QString folder = clientHome + '/' + QString(setting).replace(' ', '-');
        QDir().mkpath(folder);
        clientSettings += setting + " = " + folder + '\n';
    }
    QDir().mkpath(clientHome + "/.smb");
    const QString browserSettings = "smb_query_browsers \"false\"\n"
                                    "use_libsecret \"false\"\n"
                                    "auth \"" +
                                    user + "\" \"" + password + "\"\n";
    if (!writeFile(clientHome + "/.smb/smb.conf", clientSettings) ||
        !writeFile(clientHome + "/.smb/smbnetfs.conf", browserSettings)) {
        m_unavailable = "the client's settings cannot be written";
        return;
    }
    const QString host = "127.0.0.1:" + QString::number(m_port);
    mount(systemProgram("smbnetfs"), {m_mountPoint, "-f"}, {"HOME=" + clientHome},
          m_mountPoint + '/' + host + '/' + sambaShare);
}

void NetworkShare::serveSsh()
{
    // A full path, because sshd runs itself again for its connections and refuses to start when
    // called by a relative one.
    const QString server = "/usr/sbin/sshd";
    if (!QFileInfo(server).isExecutable()) {
        m_unavailable = server + " is not installed here";
        return;
    }
    for (const QString& program : QStringList{"ssh-keygen", "sshfs"}) {
        if (systemProgram(program).isEmpty()) {
            m_unavailable = program + " is not installed here";
            return;
        }
    }
    // Run by root, the server wants the empty folder that its system service
    // would have made, whatever its settings say.
    if (::geteuid() == 0)
        ::mkdir("/run/sshd", 0755);
    const QString hostKey = path("host_key");
    const QString clientKey = path("client_key");
    // One pair identifies the server, the other logs the user in. ssh-keygen writes the public
    // half beside each key as .pub, and AuthorizedKeysFile below names the client's directly.
    for (const QString& key : {hostKey, clientKey}) {
        if (const QString problem = runSystemCommand("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", key});
            !problem.isEmpty()) {
            m_unavailable = "ssh-keygen: " + problem;
            return;
        }
    }
    const QString serverSettingsFile = path("sshd_config");
    // StrictModes is off because the key file lies below a temporary folder whose parents others
    // may write to, which sshd would reject. prohibit-password still lets root in by key, for
    // tests run by root, and internal-sftp needs no separate helper program.
    const QString serverSettings = "ListenAddress 127.0.0.1\n"
                                   "HostKey " +
                                   hostKey + "\nPidFile " + path("sshd.pid") + "\nAuthorizedKeysFile " + clientKey +
                                   ".pub\n"
                                   "StrictModes no\n"
                                   "UsePAM no\n"
                                   "PasswordAuthentication no\n"
                                   "KbdInteractiveAuthentication no\n"
                                   "PermitRootLogin prohibit-password\n"
                                   "Subsystem sftp internal-sftp\n"
                                   "LogLevel ERROR\n";
    if (!writeFile(serverSettingsFile, serverSettings)) {
        m_unavailable = "the server's settings cannot be written";
        return;
    }
    // -D keeps sshd in the foreground, where isRunning() can watch it; -e sends its messages to
    // standard error instead of the system log, so that said() can quote them.
    const auto arguments = [&](quint16 port) {
        return QStringList{"-D", "-e", "-f", serverSettingsFile, "-p", QString::number(port)};
    };
    if (!startServer(server, arguments))
        return;
    // No settings of the system's or the user's, no known hosts kept.
    mount(systemProgram("sshfs"),
          {"-f", "-p", QString::number(m_port), "-F", "/dev/null", "-o", "IdentityFile=" + clientKey, "-o",
           "IdentitiesOnly=yes", "-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null", "-o",
           "BatchMode=yes", "-o", "LogLevel=ERROR", userName() + "@127.0.0.1:" + m_serverFolder, m_mountPoint},
          {}, m_mountPoint);
}

bool NetworkShare::startServer(const QString& program, const std::function<QStringList(quint16 port)>& arguments)
{
    const QString output = path(QFileInfo(program).fileName() + ".log");
    // Another program can take the port between freePort() and the server's own bind. A server
    // that exits over this ends the wait at once, and the next round tries a new port.
    for (int attempt = 0; attempt < startAttempts; ++attempt) {
        m_port = freePort();
        m_server = std::make_unique<BackgroundProcess>(program, arguments(m_port), output);
        if (waitUntil([&] { return m_server->listensOn(m_port); }, [&] { return !m_server->isRunning(); }))
            return true;
    }
    // The message is built before reset(), since said() reads the output through m_server.
    m_unavailable = QFileInfo(program).fileName() + " did not start: " + said(*m_server);
    m_server.reset();
    return false;
}

void NetworkShare::mount(const QString& program, const QStringList& arguments, const QStringList& environment,
                         const QString& folder)
{
    m_client = std::make_unique<BackgroundProcess>(program, arguments, path(QFileInfo(program).fileName() + ".log"),
                                                   environment);
    // Both checks are needed. For SSH `folder` is the mount point itself, a plain folder before
    // anything is mounted, so isDir() alone would be true too early; for Samba the mount can stand
    // before the share below it answers. The table is asked first, which involves no server.
    const auto reachable = [&] { return isFuseMountPoint(m_mountPoint) && QFileInfo(folder).isDir(); };
    if (!waitUntil(reachable, [&] { return !m_client->isRunning(); })) {
        m_unavailable = QFileInfo(program).fileName() + " did not mount the share: " + said(*m_client);
        return;
    }
    // Set only here, so folder() stays empty for a share that was not mounted.
    m_folder = folder;
}

NetworkShare::~NetworkShare()
{
    // Out of sight first; then its client goes, which ends every request still
    // waiting on it, paused server or not.
    unmount();
    m_client.reset();
    m_server.reset();
}

void NetworkShare::unmount()
{
    if (m_mountPoint.isEmpty() || !isFuseMountPoint(m_mountPoint))
        return;
    // umount2() needs privileges; for an ordinary user fusermount3 does the same. Both detach
    // lazily, so files still open do not make them fail.
    if (::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH) != 0)
        runSystemCommand("fusermount3", {"-u", "-z", m_mountPoint});
}

QString NetworkShare::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

// Like resume(), does nothing when no server was started.
void NetworkShare::pause()
{
    if (m_server)
        m_server->signal(SIGSTOP);
}

void NetworkShare::resume()
{
    if (m_server)
        m_server->signal(SIGCONT);
}

QString NetworkShare::dropCaches() const
{
    if (::geteuid() != 0)
        return "dropping the kernel's caches needs root";
    // This share's writes only: a global sync would wait for any other share
    // whose server a test has stopped.
    const int share = ::open(QFile::encodeName(m_mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs() flushes the file system its descriptor lies on, here the mounted share. It has to
    // come before the drop, as the kernel keeps inodes with unwritten changes.
    if (share < 0 || ::syncfs(share) != 0) {
        // Taken before close(), which may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (share >= 0)
            ::close(share);
        return "the share's writes cannot be flushed: " + reason;
    }
    ::close(share);
    QFile control("/proc/sys/vm/drop_caches");
    // write() may only fill QFile's buffer; flush() hands the bytes to the kernel and shows
    // whether it took them.
    if (!control.open(QIODevice::WriteOnly) || control.write("2\n") != 2 || !control.flush())
        return "the kernel's caches cannot be dropped: " + control.errorString();
    return QString();
}

QString NetworkShare::path(const QString& name) const
{
    return m_root.filePath(name);
}

std::string shareName(NetworkShare::Kind kind)
{
    return kind == NetworkShare::Kind::Samba ? "Samba" : "Ssh";
}

} // namespace folvane::test
