/*
 * Converts paths with Qt's file-name encoding in both directions, so the result of `pathOf` can go
 * back through `enginePath`.
 */
#include "PDF/Objects/DocumentPath.h"

#include <QFile>

namespace pdf {

std::string enginePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString pathFromEngine(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString pathOf(const IPDFDocument& document)
{
    return pathFromEngine(document.getFilename());
}

} // namespace pdf
