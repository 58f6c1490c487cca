#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace aux {

// The one way the program replaces a file: a device whose bytes go to a
// temporary file beside the target, which takes the target's place only on
// commit() and only once every byte has reached the disk. A failed or
// abandoned write leaves the old file as it was and no temporary file behind;
// errorString() then gives the system's reason, such as "No space left on
// device". A replaced file keeps its permissions and, for a writer running as
// root, its owner and group. A writer killed on a file system without
// anonymous files leaves a temporary file, which the next write of the target
// removes.
class SafeFileWriter : public QIODevice
{
public:
    explicit SafeFileWriter(const QString& path);
    ~SafeFileWriter() override;

    // False when no file can be made beside the target (the folder is not
    // made), or when the target is there and is not a regular file one may
    // write (a folder, a device, a pipe or a socket).
    bool open();
    // Puts the bytes in place of the target; false, with the target untouched,
    // when a write, the flush to the disk or the rename failed. False too when
    // the folder could not be flushed after the rename, the new file then
    // being in place.
    bool commit();

    // Removes what writers of the file that died left behind.
    static void removeLeftovers(const QString& path);
    // Puts a finished file, on the target's file system, in the target's place
    // as commit puts a written one: a target that is no regular file one may
    // write stays, the replaced file's permissions and owner are kept, and the
    // folder is flushed. Empty on success; otherwise the system's reason, the
    // finished file staying where it is.
    static QString replaceWith(const QString& path, const QString& finished);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    struct Replaced
    {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    bool openFolder();
    bool checkTarget();
    bool createTemporary();
    bool keepPermissions();
    bool putInPlace();
    bool flushFolder();
    bool fail(const QString& reason);
    bool failWithErrno();
    // Both remove the temporary file; the first with errno as the reason.
    bool abandon();
    bool discard();
    void removeTemporary();

    QString m_path;
    FileDescriptor m_folder;
    QByteArray m_target;
    std::optional<Replaced> m_replaced;
    FileDescriptor m_file;
    // Empty while the file has no name.
    QByteArray m_temporary;
    bool m_writeFailed = false;
};

} // namespace aux
