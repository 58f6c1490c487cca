#pragma once

#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Types/Enums.h"

#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QFileSystemWatcher;

namespace pdf {

class FileManager;

// Loads the PDFs of the four mark folders into the file manager, watches the
// folders in the interface modes and loads files that appear later, and publishes
// "pdf::ResourceManager::ResourcesChanged" (payload: the folder's kind as int)
// after every look at a folder. Lives on the main thread.
class ResourceManager
{
public:
    ResourceManager();
    ~ResourceManager();

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // In the interface modes loads the placeholders, then the four folders,
    // and watches them; elsewhere the file manager loads the same when a
    // lookup first needs them. Once per process.
    void init(const MarkFolders& folders = userMarkFolders());
    // Loads the folder's PDF files not handed out before, then publishes the change.
    void rescanDirectory(const QString& folder);
    // Reports a file that fails to load as an error event; never throws.
    static void loadSingleResource(const QString& path, eResourceType type);

private:
    void loadFolders();

    std::shared_ptr<QFileSystemWatcher> m_watcher;
    // Whose load of the folders is still pending; dropped with this object.
    std::weak_ptr<FileManager> m_deferredTo;
    // Per folder, every file once handed to loadSingleResource, loaded or not.
    std::map<QString, QSet<QString>> m_loadedFiles;
    MarkFolders m_folders;
};

} // namespace pdf
