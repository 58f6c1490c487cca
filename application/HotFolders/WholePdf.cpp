#include "application/HotFolders/WholePdf.h"

#include "PDF/MuPDF/RepairCheck.h"

#include <QFile>

namespace {

constexpr qint64 endLength = 1024;

} // namespace

bool endsAsPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > endLength && !file.seek(file.size() - endLength))
        return false;
    return file.read(endLength).contains("%%EOF");
}

bool isWholePdf(const QString& path)
{
    return endsAsPdf(path) && !mupdf::needsRepair(path.toStdString());
}
