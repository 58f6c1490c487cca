/*
 * Builds the source's path from the name's raw bytes, as a name that is not valid UTF-8 may not
 * survive the way through QString.
 */
#include "application/HotFolders/HotFolderJobSetup.h"

#include <QFile>
#include <QFileInfo>

QByteArray HotFolderJobSetup::sourceBytes() const
{
    if (sourceName.isEmpty())
        return QFile::encodeName(source);
    return QFile::encodeName(QFileInfo(source).path()) + '/' + sourceName;
}
