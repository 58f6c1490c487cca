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

#include <stdexcept>

namespace pdf {

namespace {

const char* const resourcesChanged = "pdf::ResourceManager::ResourcesChanged";

// In the order the folders are loaded.
constexpr eResourceType folderKinds[] = {eResourceType::StarTarget, eResourceType::BullEye, eResourceType::ColorBar,
                                         eResourceType::CustomMark};

// The interface alerts errors only, not warnings: there the user is told which
// file was left out. The command line prints the warning.
void reportLoadFailure(const std::string& message, const std::string& description)
{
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
    if (const std::shared_ptr<FileManager> files = m_deferredTo.lock())
        files->deferResources(nullptr);
}

void ResourceManager::init()
{
    if (!m_folderTypes.empty())
        throw std::runtime_error("pdf::ResourcesManager initialized twice.");
    for (eResourceType type : folderKinds)
        m_folderTypes[resourceDirectory(type)] = type;
    // A command-line run has no event loop to follow the folders with, and the
    // kernel makes the end of a process that watches wait; most of its jobs
    // draw no mark file.
    if (!ServiceHooks::instance().isInterfaceMode()) {
        const std::shared_ptr<FileManager> files = Services::fileManager();
        m_deferredTo = files;
        files->deferResources([this] { loadFolders(); });
        return;
    }
    m_watcher = std::make_shared<QFileSystemWatcher>();
    loadFolders();
    for (const auto& folder : m_folderTypes)
        if (QDir(folder.first).exists())
            m_watcher->addPath(folder.first);
    QObject::connect(
        m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
        [this](const QString& folder) { rescanDirectory(folder); }, Qt::DirectConnection);
}

void ResourceManager::loadFolders()
{
    Services::fileManager()->loadPlaceholders();
    for (eResourceType type : folderKinds)
        rescanDirectory(resourceDirectory(type));
}

void ResourceManager::rescanDirectory(const QString& folder)
{
    static const QStringList pdfFiles{QStringLiteral("*.pdf")};
    const auto known = m_folderTypes.find(folder);
    const eResourceType type = known == m_folderTypes.end() ? eResourceType::StarTarget : known->second;

    QSet<QString>& loaded = m_loadedFiles[folder];
    for (const QFileInfo& file : QDir(folder).entryInfoList(pdfFiles, QDir::Files, QDir::NoSort)) {
        const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
        if (loaded.contains(path))
            continue;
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
