/*
 * Feeds the PDFs found in the mark folders to the file manager, one folder at a time, and
 * announces each pass. In the interface modes init loads at once and then lets a folder watcher
 * trigger rescans; otherwise it leaves the file manager a callback that runs the same load. Both
 * ways meet in rescanDirectory, whose per-folder record keeps a file from being added twice.
 * Services must hold a file manager before init runs.
 */
#include "PDF/Objects/ResourceManager.h"

#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "basics/MessageDispatcher.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFileSystemWatcher>

#include <algorithm>
#include <stdexcept>

namespace pdf {

namespace {

const char* const resourcesChanged = "pdf::ResourceManager::ResourcesChanged";

// The interface alerts errors only, not warnings: there the user is told which
// file was left out. The command line prints the warning.
void reportLoadFailure(const std::string& message, const std::string& description)
{
    // Names loadSingleResource, which caught the failure, as the source rather than this helper.
    static const char* const signature =
        "void pdf::ResourceManager::loadSingleResource(const QString &, pdf::eResourceType)";
    const toolbox::error::event::type type = ServiceHooks::instance().isInterfaceMode()
                                                 ? toolbox::error::event::show
                                                 : toolbox::error::event::show | toolbox::error::event::warning;
    toolbox::error::report(message, description, toolbox::error::caller(signature, std::this_thread::get_id()), type);
}

} // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager()
{
    // The callback handed over in init captures this object, so it has to be withdrawn before the
    // object goes. In the interface modes the weak pointer was never set and nothing happens.
    if (const std::shared_ptr<FileManager> files = m_deferredTo.lock())
        files->deferResources(nullptr);
}

void ResourceManager::init(const MarkFolders& folders)
{
    if (!m_folders.empty())
        throw std::runtime_error("pdf::ResourcesManager initialized twice.");
    m_folders = folders;
    // A command-line run has no event loop to follow the folders with, and the
    // kernel makes the end of a process that watches wait; most of its jobs
    // draw no mark file.
    if (!ServiceHooks::instance().isInterfaceMode()) {
        const std::shared_ptr<FileManager> files = Services::fileManager();
        // Only a weak pointer is kept, so that this object does not keep the file manager alive.
        m_deferredTo = files;
        files->deferResources([this] { loadFolders(); });
        return;
    }
    m_watcher = std::make_shared<QFileSystemWatcher>();
    loadFolders();
    // The built-in files never change.
    for (const auto& [type, folder] : m_folders)
        if (!isBuiltIn(folder) && QDir(folder).exists())
            m_watcher->addPath(folder);
    // The watcher is also the context object, so the connection ends with it; the rescan runs
    // directly inside the signal.
    QObject::connect(
        m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
        [this](const QString& folder) { rescanDirectory(folder); }, Qt::DirectConnection);
}

void ResourceManager::loadFolders()
{
    Services::fileManager()->loadPlaceholders();
    // In the kinds' order.
    for (const auto& [type, folder] : m_folders)
        rescanDirectory(folder);
}

void ResourceManager::rescanDirectory(const QString& folder)
{
    static const QStringList pdfFiles{QStringLiteral("*.pdf")};
    const auto known = std::find_if(m_folders.begin(), m_folders.end(),
                                    [&folder](const auto& entry) { return entry.second == folder; });
    // The folder must be spelled exactly as in m_folders; any other spelling is taken as
    // StarTarget.
    const eResourceType type = known == m_folders.end() ? eResourceType::StarTarget : known->first;

    QSet<QString>& loaded = m_loadedFiles[folder];
    for (const QFileInfo& file : QDir(folder).entryInfoList(pdfFiles, QDir::Files, QDir::NoSort)) {
        const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
        if (loaded.contains(path))
            continue;
        // Recorded before loading, so a broken file is reported once and not again at each rescan.
        // If a.pdf is recorded and b.pdf appears, only b.pdf is loaded; an a.pdf replaced under
        // the same name is skipped too.
        loaded.insert(path);
        loadSingleResource(path, type);
    }
    MessageDispatcher::instance().publish(QString::fromLatin1(resourcesChanged), this,
                                          QVariant(static_cast<int>(type)));
}

void ResourceManager::loadSingleResource(const QString& path, eResourceType type)
{
    const std::string file = path.toStdString();
    try {
        Services::fileManager()->addResourceFile(path, type);
        toolbox::logger::debug() << "System file '" << file << "' added into the resource holder.";
    } catch (const std::exception& failure) {
        reportLoadFailure("System file '" + file + "' failed to load", failure.what());
    } catch (...) {
        const std::string message = "System file '" + file + "' failed to load with unknown error.";
        reportLoadFailure(message, message);
    }
}

} // namespace pdf
