/*
 * Takes snapshots of a file for comparison; two of a missing file are equal, as both keep the
 * defaults.
 */
#include "application/Batch/FileState.h"

#include <QFileInfo>

FileState FileState::of(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {true, file.size(), file.lastModified()};
}

bool FileState::operator==(const FileState& other) const
{
    return exists == other.exists && size == other.size && modified == other.modified;
}
