#pragma once

#include "application/HotFolders/FolderIdentity.h"
#include "basics/FileState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

// What follows a PDF's name in the name of its own preset beside it.
constexpr char localPresetSuffix[] = ".fvPreset";

// An entry of a listed folder, links followed where they may be.
struct ListedEntry
{
    // For display and for the mask.
    QString name;
    // As the folder holds it: names that need not be valid UTF-8, and that
    // decode alike, are still names of their own.
    QByteArray encodedName;
    FileState state;
    // What it is when it is no regular file, or no file to read, for a
    // message: "a folder", "a FIFO", "a link that cannot be followed
    // (Permission denied)", "a link of user nobody (65534), not followed in a
    // folder that others may write", "a file with 2 names in a folder that
    // others may write"...
    QString kind;
    // Something has the entry's name followed by localPresetSuffix in the
    // folder, as its name tells: nothing at that name was asked about or
    // followed.
    bool localPreset = false;

    static constexpr auto fields = [](auto& s) {
        return std::tie(s.name, s.encodedName, s.state, s.kind, s.localPreset);
    };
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
    FolderIdentity folder;
    // The regular files.
    std::vector<ListedEntry> files;
    // The entries that are no regular file, or none to read: no job for any of them.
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

    static constexpr auto fields = [](auto& s) { return std::tie(s.problem, s.missing, s.folder, s.files, s.others); };
};

// Lists the visible entries directly in the folder whose whole name matches
// the wildcard filter in any letter case ("*", "?" and bracketed sets). The
// folder is reached as aux::PathWalk reaches it, and a link in it followed
// only where aux::linkRefusal has nothing against it; an entry that goes
// while it is listed, and a link that leads nowhere yet, are left out. Each
// regular file is told whether it has a local preset beside it. Reads no
// file, but following a link or reaching the folder may wait on a file system
// that does not answer: call it on a thread that may wait. `opened` is called with the
// folder's descriptor once it is open, before its entries are read.
FolderListing listFolder(const QString& folder, const QString& nameFilter,
                         const std::function<void(int folder)>& opened = {});
