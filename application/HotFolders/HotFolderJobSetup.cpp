#include "application/HotFolders/HotFolderJobSetup.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

QByteArray HotFolderJobSetup::sourceBytes() const
{
    if (sourceName.isEmpty())
        return QFile::encodeName(source);
    return QFile::encodeName(QFileInfo(source).path()) + '/' + sourceName;
}

QDataStream& operator<<(QDataStream& stream, const HotFolderJobSetup& setup)
{
    return stream << setup.hotFolderName << setup.source << setup.sourceName << setup.sourceState << setup.target
                  << setup.folderPreset << setup.localPresets << setup.localPresetListed << setup.due
                  << setup.deleteSourceFiles << setup.overwriteTargetFiles;
}

QDataStream& operator>>(QDataStream& stream, HotFolderJobSetup& setup)
{
    return stream >> setup.hotFolderName >> setup.source >> setup.sourceName >> setup.sourceState >> setup.target >>
           setup.folderPreset >> setup.localPresets >> setup.localPresetListed >> setup.due >>
           setup.deleteSourceFiles >> setup.overwriteTargetFiles;
}
