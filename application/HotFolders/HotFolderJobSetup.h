#pragma once

#include "basics/FileState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <tuple>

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

    static constexpr auto fields = [](auto& s) {
        return std::tie(s.hotFolderName, s.source, s.sourceName, s.sourceState, s.target, s.folderPreset,
                        s.localPresets, s.localPresetListed, s.due, s.deleteSourceFiles, s.overwriteTargetFiles);
    };
};
