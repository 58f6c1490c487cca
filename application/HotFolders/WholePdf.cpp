#include "application/HotFolders/WholePdf.h"

#include "PDF/MuPDF/RepairCheck.h"

#include <QFile>

namespace {

constexpr qint64 endLength = 1024;

bool endsAsAPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > endLength && !file.seek(file.size() - endLength))
        return false;
    return file.read(endLength).contains("%%EOF");
}

} // namespace

bool isWholePdf(const QString& path)
{
    return endsAsAPdf(path) && !mupdf::needsRepair(path.toStdString());
}
