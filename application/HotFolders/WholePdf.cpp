#include "application/HotFolders/WholePdf.h"

#include "PDF/MuPDF/RepairCheck.h"

#include <QByteArray>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr off_t endLength = 1024;

} // namespace

bool endsAsPdf(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const off_t start = std::max<off_t>(0, status.st_size - endLength);
    QByteArray end(int(status.st_size - start), '\0');
    const ssize_t read = ::pread(descriptor, end.data(), size_t(end.size()), start);
    return read > 0 && end.left(int(read)).contains("%%EOF");
}

bool isWholePdf(int descriptor, const QString& name)
{
    return endsAsPdf(descriptor) && !mupdf::needsRepair(descriptor, name.toStdString());
}
