#pragma once

#include "PDF/MuPDF/SeekableReadStream.h"

#include <QFile>
#include <QString>

#include <memory>
#include <string>

namespace aux {
class SafeFileWriter;
}

namespace mupdf {

// A file read or written through Qt. Opened for writing, the bytes go to a
// temporary file beside the target that replaces it only on commit(), so a
// failed save leaves an existing file as it was.
class QtFileStream : public SeekableReadStream, public WriteStream
{
public:
    // Throws std::runtime_error "Can't open file <path>" when the file cannot be
    // opened, followed by ": " and the system's reason when it was to be written.
    QtFileStream(const std::string& path, QIODevice::OpenMode mode);
    ~QtFileStream() override;

    qint64 getSize() const override;
    qint64 readBlockAtOffset(char* buffer, qint64 length, qint64 offset) override;
    bool writeBlock(const char* data, qint64 length) override;

    // Puts written bytes in place of the target; false when a write or that failed.
    bool commit();
    // The system's reason why a write or the commit failed.
    std::string errorString() const;

private:
    std::unique_ptr<QFile> m_reader;
    std::unique_ptr<aux::SafeFileWriter> m_writer;
};

} // namespace mupdf
