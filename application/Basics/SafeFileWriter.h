#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace aux {

// The one way the program replaces a file: a device whose bytes go to a
// temporary file beside the target, which takes the target's place only on
// commit() and only once every byte has reached the disk. A failed or
// abandoned write leaves the old file as it was and no temporary file behind;
// errorString() then gives the system's reason, such as "No space left on
// device".
class SafeFileWriter : public QIODevice
{
public:
    explicit SafeFileWriter(const QString& path);

    // False when no file can be made beside the target (the folder is not made).
    bool open();
    // Puts the bytes in place of the target; false, with the target untouched,
    // when a write, the flush to the disk or the rename failed.
    bool commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool fail(const QString& reason);
    bool discard(const QString& reason);

    QSaveFile m_file;
    bool m_writeFailed = false;
};

} // namespace aux
