/*
 * Compares two paths as text after resolving each as far as the disk allows: the whole path, else
 * its folder, else only the cleaned absolute spelling.
 */
#include "basics/SameFile.h"

#include <QDir>
#include <QFileInfo>

namespace aux {
namespace {

QString resolvedPath(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(file.absoluteFilePath());
    return QDir(folder).filePath(file.fileName());
}

} // namespace

bool isSameFile(const QString& first, const QString& second)
{
    return resolvedPath(first) == resolvedPath(second);
}

} // namespace aux
