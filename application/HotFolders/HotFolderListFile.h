#pragma once

#include <memory>
#include <vector>

#include <QString>

class HotFolder;

using HotFolderList = std::vector<std::shared_ptr<HotFolder>>;

// "hot-folders.json" in the application data folder, which is created when
// missing.
QString hotFoldersFilePath();

// The hot-folder list file: a JSON array with one object per folder.
class HotFolderListFile
{
public:
    // The folders of the file, in its order; none when it is missing or holds
    // no list, without a message. Elements that are no folder are skipped.
    HotFolderList read();
    // Replaces the file's content as a whole. A file that was there but held
    // no list is first kept beside it as "hot-folders.json.damaged". Empty
    // once the list is on disk; otherwise why it is not, with the system's
    // reason, the file then left as it was.
    QString write(const HotFolderList& folders);

private:
    // Empty once the file is kept; otherwise why it is not.
    QString keepUnreadFile(const QString& path);

    // The file read last was there but gave no list.
    bool m_unreadFile = false;
};
