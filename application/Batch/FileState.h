#pragma once

#include <QDateTime>
#include <QString>

// What tells whether a file changed: whether something is there, its size
// and its modification time.
struct FileState
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;

    static FileState of(const QString& path);

    bool operator==(const FileState& other) const;
    bool operator!=(const FileState& other) const { return !(*this == other); }
};
