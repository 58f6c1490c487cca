#include "PDF/Objects/DocumentPath.h"

#include <QFile>

namespace pdf {

std::string enginePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString pathOf(const IPDFDocument& document)
{
    return QFile::decodeName(QByteArray::fromStdString(document.getFilename()));
}

} // namespace pdf
