#pragma once

#include "application/Batch/FileState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// An entry of a listed folder, links followed.
struct ListedEntry
{
    // For display and for the mask.
    QString name;
    // As the folder holds it: names that need not be valid UTF-8, and that
    // decode alike, are still names of their own.
    QByteArray encodedName;
    FileState state;
    // What it is when it is no regular file, for a message: "a folder",
    // "a FIFO", "a link that cannot be followed (Permission denied)"...
    QString kind;
};

// What one listing of a folder found, sorted by name (character code, letter
// case significant), then by the names' bytes.
struct FolderListing
{
    // Empty when the folder was read through; otherwise why not, and the
    // listing tells nothing of the folder's entries.
    QString problem;
    // Nothing is at the folder's path, or it is no folder.
    bool missing = false;
    // The folder itself.
    FileState folder;
    // The regular files.
    std::vector<ListedEntry> files;
    // The entries that are no regular file: no job for any of them.
    std::vector<ListedEntry> others;

    bool failed() const { return !problem.isEmpty(); }
    QStringList fileNames() const;
    // Keeps the entries, files and others, whose name passes.
    template <class Keep>
    void keepNames(Keep keep)
    {
        for (std::vector<ListedEntry>* entries : {&files, &others})
            entries->erase(std::remove_if(entries->begin(), entries->end(),
                                          [&keep](const ListedEntry& entry) { return !keep(entry.name); }),
                           entries->end());
    }
};

// Lists the visible entries directly in the folder whose whole name matches
// the wildcard filter in any letter case ("*", "?" and bracketed sets). An
// entry that goes while it is listed, and a link that leads nowhere yet, are
// left out. Reads no file, so nothing a folder holds can make it wait.
FolderListing listFolder(const QString& folder, const QString& nameFilter);
