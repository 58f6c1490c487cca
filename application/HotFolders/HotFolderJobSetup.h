#pragma once

#include "basics/FileState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QDataStream;

// What a job copies from its hot folder when the file is detected: changing
// or removing the folder later leaves a queued job as it is.
struct HotFolderJobSetup
{
    QString hotFolderName;
    QString source;
    // The source's name as its folder holds it, which need not be valid UTF-8.
    QByteArray sourceName;
    // The source as its folder's listing saw it.
    FileState sourceState;
    QString target;
    QString folderPreset;
    bool localPresets = false;
    // The source's local preset was in the folder when the source was listed.
    bool localPresetListed = false;
    // UTC.
    QDateTime due;
    bool deleteSourceFiles = false;
    bool overwriteTargetFiles = true;

    // The source's path as the system has it.
    QByteArray sourceBytes() const;
};

QDataStream& operator<<(QDataStream& stream, const HotFolderJobSetup& setup);
QDataStream& operator>>(QDataStream& stream, HotFolderJobSetup& setup);
