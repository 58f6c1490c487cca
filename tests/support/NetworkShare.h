#pragma once

#include "tests/support/BackgroundProcess.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace folvane::test {

// A folder shared by a real server on a free port of 127.0.0.1 and mounted
// through its client in user space, as a print shop reaches a share where
// the kernel has no SMB or NFS client: Samba's smbd, logged in to as a user
// with a password through smbnetfs, or OpenSSH's sshd with its internal SFTP
// server, logged in to by key through sshfs with its default options. Both
// run as the test's children in a new folder in TMPDIR; the mount lives in
// the test's own mount namespace where it can. Everything goes when the
// object goes, or with the test's process. Needs /dev/fuse; Samba needs root.
//
// What the shares do, as measured here with Samba 4.17 and smbnetfs 0.6.3,
// OpenSSH 9.2 and sshfs 3.7 (the limits a program on them works within):
// - Both: statfs gives the FUSE f_type; renameat2 with RENAME_NOREPLACE
//   fails with EINVAL, also onto a free name; O_TMPFILE is refused
//   (EOPNOTSUPP); once the kernel forgets a file or folder (dropCaches) it
//   comes back with a new inode number (Samba 5 -> 10 -> 12, SSH 4 -> 9 -> 11).
// - Samba: chmod succeeds and changes nothing; a hard link fails with EPERM;
//   renaming or removing a file still open fails with EBUSY, and a remove
//   right after the close may too, the close reaching the server later; a
//   folder handle lists the folder once, as it was when it was opened: read
//   again after a rewind it is empty. A handle opened afresh lists it anew.
// - SSH: chmod is kept; a hard link is made, but the two names show two
//   inode numbers with a link count of 1 each; an open file is renamed and
//   removed; a folder handle rewound after the folder changed lists nothing,
//   and so does every listing of that folder, by any handle or name, until
//   the client's folder cache expires about 20 s later.
// - pause() holds every request that reaches the server until resume():
//   the caller waits in the kernel, beyond SIGKILL; smbnetfs gives up after
//   about a minute, sshfs waits for good.
class NetworkShare
{
public:
    enum class Kind { Samba, Ssh };

    explicit NetworkShare(Kind kind);
    ~NetworkShare();

    NetworkShare(const NetworkShare&) = delete;
    NetworkShare& operator=(const NetworkShare&) = delete;

    // Empty once it is mounted; otherwise why not, for the test to skip with.
    QString unavailable() const { return m_unavailable; }
    // The shared folder as the client shows it, to drop files in or write to.
    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;
    // The same folder as the server keeps it, to see what is really there.
    QString serverFolder() const { return m_serverFolder; }

    // Stops and continues every process of the server (SIGSTOP, SIGCONT).
    void pause();
    void resume();

    // Makes the kernel forget the files and folders it is not using, on every
    // file system (this share's writes flushed, then 2 into
    // /proc/sys/vm/drop_caches): empty once done, otherwise why not. Needs
    // root; waits while this share's server is stopped.
    QString dropCaches() const;

private:
    void serveSamba();
    void serveSsh();
    // Starts the server on a free port, again on another one should that be
    // taken meanwhile: false, with m_unavailable said, when it does not listen.
    bool startServer(const QString& program, const std::function<QStringList(quint16 port)>& arguments);
    // Starts the client and waits for `folder` to be reachable through it.
    void mount(const QString& program, const QStringList& arguments, const QStringList& environment,
               const QString& folder);
    void unmount();
    QString path(const QString& name) const;

    QTemporaryDir m_root;
    QString m_serverFolder;
    QString m_mountPoint;
    QString m_folder;
    quint16 m_port = 0;
    std::unique_ptr<BackgroundProcess> m_server;
    std::unique_ptr<BackgroundProcess> m_client;
    QString m_unavailable;
};

// "Samba" or "Ssh": a test's name for the share it uses.
std::string shareName(NetworkShare::Kind kind);

} // namespace folvane::test
