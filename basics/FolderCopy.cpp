/*
 * Walks the source tree, hidden files included, and copies by bare name: of a/x.txt and b/x.txt
 * the first met stays, since QFile::copy never overwrites.
 */
#include "basics/FolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace aux {

void copyFolderFiles(const QString& sourceFolder, const QString& destinationFolder)
{
    QDirIterator entries(sourceFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile::copy(path, QDir::toNativeSeparators(destinationFolder + QLatin1Char('/') + entries.fileName()));
    }
}

} // namespace aux
