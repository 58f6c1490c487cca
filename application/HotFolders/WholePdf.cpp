#include "application/HotFolders/WholePdf.h"

#include "PDF/MuPDF/RepairCheck.h"

#include <QByteArray>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How much of its start and of its end tells what a file is.
constexpr off_t span = 1024;
constexpr char header[] = "%PDF-";

// The size of the regular file open at the descriptor; -1 for any other.
off_t regularFileSize(int descriptor)
{
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
}

// Up to `length` bytes from the offset; what could be read.
QByteArray readAt(int descriptor, off_t offset, off_t length)
{
    QByteArray bytes(int(length), '\0');
    const ssize_t read = ::pread(descriptor, bytes.data(), size_t(bytes.size()), offset);
    bytes.resize(int(std::max<ssize_t>(read, 0)));
    return bytes;
}

} // namespace

bool endsAsPdf(int descriptor)
{
    const off_t size = regularFileSize(descriptor);
    const off_t start = std::max<off_t>(0, size - span);
    return size > 0 && readAt(descriptor, start, size - start).contains("%%EOF");
}

bool lacksPdfHeader(int descriptor)
{
    constexpr int headerLength = sizeof header - 1;
    const off_t size = regularFileSize(descriptor);
    // A read that fails tells nothing.
    const QByteArray start = size >= headerLength ? readAt(descriptor, 0, std::min(size, span)) : QByteArray();
    return start.size() >= headerLength && !start.contains(header);
}

bool isWholePdf(int descriptor, const QString& name)
{
    return endsAsPdf(descriptor) && !mupdf::needsRepair(descriptor, name.toStdString());
}
