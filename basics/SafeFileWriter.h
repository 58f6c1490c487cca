#pragma once

#include "basics/FileDescriptor.h"
#include "basics/WriteTarget.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace aux {

// The one way the program replaces a file: a device whose bytes go to a
// temporary file beside the target, which takes the target's place only on
// commit() and only once every byte has reached the disk (replaceTarget). A
// failed or abandoned write leaves the old file as it was and no temporary
// file behind; errorString() then gives the system's reason, such as "No
// space left on device". A replaced file keeps its permissions and, for a
// writer running as root, its owner and group. The temporary file has no
// name until commit where the file system gives anonymous files and /proc can
// name them; a writer killed elsewhere leaves a named one, which the next
// write of the target removes.
class SafeFileWriter : public QIODevice
{
public:
    explicit SafeFileWriter(const QString& path);
    ~SafeFileWriter() override;

    // False when no file can be made beside the target (the folder is not
    // made), or when the target is there and is not a regular file one may
    // write (a folder, a device, a pipe or a socket, or a file its owner may
    // not write, whoever the writer is), or is a link the writer may not
    // follow (WriteTarget).
    bool open();
    // Puts the bytes in place of the target; false, with the target untouched,
    // when a write, the flush to the disk or the rename failed. False too when
    // the folder could not be flushed after the rename, the new file then
    // being in place.
    bool commit();

    // Removes what writers of the file that died left behind.
    static void removeLeftovers(const QString& path);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool createTemporary();
    bool fail(const QString& reason);
    bool failWithErrno();
    // Both remove the temporary file; the first with errno as the reason.
    bool abandon();
    bool discard();
    void removeTemporary();

    WriteTarget m_target;
    FileDescriptor m_file;
    // Empty while the file has no name.
    QByteArray m_temporary;
    bool m_writeFailed = false;
};

} // namespace aux
