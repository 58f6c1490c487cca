#include "application/HotFolders/WholePdf.h"

#include "PDF/MuPDF/RepairCheck.h"
#include "application/Basics/FileDescriptor.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t endLength = 1024;

} // namespace

bool endsAsPdf(const QString& path)
{
    // Opening a FIFO for reading waits for a writer; anything but a regular
    // file is no PDF, whatever its name.
    const aux::FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const off_t start = std::max<off_t>(0, status.st_size - endLength);
    QByteArray end(int(status.st_size - start), '\0');
    const ssize_t read = ::pread(file.get(), end.data(), size_t(end.size()), start);
    return read > 0 && end.left(int(read)).contains("%%EOF");
}

bool isWholePdf(const QString& path)
{
    return endsAsPdf(path) && !mupdf::needsRepair(path.toStdString());
}
