/*
 * Keeps the registry of open source and resource documents, keyed by path, and a separate set of
 * placeholders by resource type. A file is loaded, entered in `m_files` and then queued with the
 * scanner; removal takes the entry out first, then the scanner's work, then waits for whoever
 * holds the document's lock. `m_mutex` guards `m_files` and is let go before the scanner or a
 * document lock is used. Resource queries first run a load put off by `deferResources`.
 */
#include "PDF/Objects/FileManager.h"

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageBoxes.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/Services.h"
#include "toolbox/error/exception.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace pdf {

namespace {

using Lock = std::lock_guard<toolbox::RankedMutex<std::recursive_mutex>>;

// In the order a file name is matched against them.
const std::array<std::pair<eResourceType, const char*>, 4> placeholderNames{{
    {eResourceType::ColorBar, "missing-color-bar.pdf"},
    {eResourceType::BullEye, "missing-bull-eye.pdf"},
    {eResourceType::StarTarget, "missing-star-target.pdf"},
    {eResourceType::CustomMark, "missing-custom-mark.pdf"},
}};

// Callers use the result without a test, so missing services must end here in an exception.
IPDFLibraryPtr engine()
{
    IPDFLibraryPtr library = Services::library();
    if (!library)
        throw std::logic_error("The PDF services are not initialised.");
    return library;
}

// Page 0 alone is measured, by its crop box with the page's rotation applied, and stands for the
// whole file.
SizeTemplate<double> firstPageSize(const IPDFDocumentPtr& document)
{
    const RectTemplate<double> crop = rotatedPageBox(*document->getPage(0), ePageBoxType::CropBox);
    return {crop.width(), crop.height()};
}

FileManager::sPDFFile resourceEntry(eResourceType type, IPDFDocumentPtr document, const QString& path)
{
    FileManager::sPDFFile file;
    file.kind = FileManager::ResourceFile;
    file.resourceType = type;
    // Must come before the next line, which moves the document out of the parameter.
    file.pageSize = firstPageSize(document);
    file.document = std::move(document);
    file.fileName = QFileInfo(path).fileName();
    file.path = path;
    return file;
}

// A built-in file lives in the program, where the engine cannot open it by path.
IPDFDocumentPtr loadResourceDocument(const QString& path)
{
    if (!isBuiltIn(path))
        return engine()->loadDocument(enginePath(path));
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("The built-in file " + path.toStdString() + " is missing.");
    // The engine gets the file's bytes, with the path passed along as text.
    return engine()->loadDocument(resource.readAll(), path.toStdString());
}

} // namespace

FileManager::~FileManager()
{
    m_files.clear();
    m_placeholders.clear();
}

void FileManager::deferResources(std::function<void()> load)
{
    std::lock_guard lock(m_deferredMutex);
    m_deferredResources = std::move(load);
}

// The function is taken out before it is called, so it runs at most once, even if it throws. The
// mutex stays held during the load, so a second thread asking for resources waits until they are
// registered instead of seeing a half-filled list.
void FileManager::loadDeferredResources() const
{
    std::lock_guard lock(m_deferredMutex);
    if (const std::function<void()> load = std::exchange(m_deferredResources, nullptr))
        load();
}

// Placeholders stay out of `m_files`: `files` and `findResourceFile` do not return them, and they
// are not queued for scanning.
void FileManager::loadPlaceholders()
{
    registerBuiltInMarks();
    for (const auto& [type, name] : placeholderNames) {
        const QString path = QStringLiteral(":/Placeholders/") + QLatin1String(name);
        m_placeholders[type] = resourceEntry(type, loadResourceDocument(path), path);
    }
}

// A negative descriptor means opening by path, and a document already registered under that path
// is returned instead. With a descriptor of 0 or more the lookup is skipped and the file is loaded
// from it, the path serving as its name.
IPDFDocumentPtr FileManager::openSourceFile(const QString& path, int descriptor)
{
    if (descriptor < 0) {
        if (IPDFDocumentPtr open = findDocument(path))
            return open;
    }
    IPDFDocumentPtr document = descriptor < 0 ? engine()->loadDocument(enginePath(path))
                                              : engine()->loadDocument(descriptor, enginePath(path));
    addSourceFile(document);
    return document;
}

// The key is the name the engine reports, not the path the caller opened, so a later
// `findDocument` hits when the two agree. Just the kind and the document are filled in; the name,
// path and page size are set for resources alone.
void FileManager::addSourceFile(const IPDFDocumentPtr& document)
{
    sPDFFile file;
    file.kind = SourceFile;
    file.document = document;
    addFile(pathOf(*document), file);
}

void FileManager::addResourceFile(const QString& path, eResourceType type)
{
    // A path already registered keeps its entry, even if that is a source file or has another
    // resource type.
    if (findDocument(path))
        return;
    addFile(path, resourceEntry(type, loadResourceDocument(path), path));
}

void FileManager::addFile(const QString& key, const sPDFFile& file)
{
    {
        Lock lock(m_mutex);
        m_files.insert(key, file);
    }
    // Without a scanner the file is still registered, just not scanned.
    if (const std::shared_ptr<Scanner> scanner = Services::scanner())
        scanner->enqueue(file.document);
}

// Searches by document identity, so the caller need not know the key. An unknown document is
// ignored.
void FileManager::removeSourceFile(const IPDFDocumentPtr& document)
{
    {
        Lock lock(m_mutex);
        const auto entry = std::find_if(m_files.begin(), m_files.end(),
                                        [&](const sPDFFile& file) { return file.document == document; });
        if (entry == m_files.end())
            return;
        m_files.erase(entry);
    }
    forgetDocument(document, "FileManager::removeSourceFile()");
}

void FileManager::removeFile(const QString& key)
{
    IPDFDocumentPtr document;
    {
        Lock lock(m_mutex);
        const auto entry = m_files.find(key);
        if (entry == m_files.end())
            return;
        // Copied before the erase, which destroys the entry; the copy keeps the document alive for
        // `forgetDocument`.
        document = entry->document;
        m_files.erase(entry);
    }
    forgetDocument(document, "FileManager::removeFile()");
}

// The scanner drops the document first, so the wait that follows is not prolonged by queued work.
// The lock handle is a temporary: the lock is taken and released within the statement, purely to
// wait. The calling thread must not hold this document's lock, as it is not recursive.
void FileManager::forgetDocument(const IPDFDocumentPtr& document, const char* caller)
{
    if (!document)
        return;
    if (const std::shared_ptr<Scanner> scanner = Services::scanner())
        scanner->remove(document);
    // Returns once a holder of the document's lock, such as a scan step, is done with it.
    DocumentLock::acquire(document->getMutex(), caller);
}

// Does not trigger the deferred load, so `addResourceFile` can call it from within that load. Keys
// are compared as text.
IPDFDocumentPtr FileManager::findDocument(const QString& key) const
{
    Lock lock(m_mutex);
    const auto entry = m_files.constFind(key);
    return entry == m_files.cend() ? nullptr : entry->document;
}

QList<IPDFDocumentPtr> FileManager::sourceDocuments() const
{
    Lock lock(m_mutex);
    QList<IPDFDocumentPtr> documents;
    for (const sPDFFile& file : m_files)
        if (file.kind == SourceFile)
            documents.append(file.document);
    return documents;
}

QList<FileManager::sPDFFile> FileManager::resourceFiles(eResourceType type) const
{
    // Comes before `m_mutex` is taken: a load that registers files takes `m_mutex` while the
    // deferred mutex is held, and the opposite order here could deadlock two threads.
    loadDeferredResources();
    Lock lock(m_mutex);
    QList<sPDFFile> found;
    for (const sPDFFile& file : m_files)
        if (file.kind == ResourceFile && file.resourceType == type)
            found.append(file);
    return found;
}

QList<FileManager::sPDFFile> FileManager::files() const
{
    loadDeferredResources();
    Lock lock(m_mutex);
    return m_files.values();
}

// Compares the bare file name without regard to case, so "Logo.PDF" finds "logo.pdf" in whatever
// folder it lies. The result is a copy: changing it leaves the registry as it is.
FileManager::sPDFFilePtr FileManager::findResourceFile(eResourceType type, const QString& fileName) const
{
    loadDeferredResources();
    Lock lock(m_mutex);
    for (const sPDFFile& file : m_files)
        if (file.kind == ResourceFile && file.resourceType == type &&
            file.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return std::make_shared<sPDFFile>(file);
    return nullptr;
}

bool FileManager::hasResourceFile(eResourceType type, const QString& fileName) const
{
    return findResourceFile(type, fileName) != nullptr;
}

FileManager::sPDFFilePtr FileManager::findResourceFileByPath(const QString& path) const
{
    loadDeferredResources();
    const QFileInfo wanted(path);
    Lock lock(m_mutex);
    for (const sPDFFile& file : m_files) {
        if (file.kind != ResourceFile)
            continue;
        // QFileInfo compares locations rather than text, so two spellings of one existing file's
        // path match, which the key lookup in `findDocument` would miss.
        if (QFileInfo(file.path) == wanted)
            return std::make_shared<sPDFFile>(file);
    }
    return nullptr;
}

// Null for a type that has no placeholder. The map is read without `m_mutex`, so it must be filled
// before threads start asking.
FileManager::sPDFFilePtr FileManager::placeholderFile(eResourceType type) const
{
    loadDeferredResources();
    const auto found = m_placeholders.find(type);
    return found == m_placeholders.end() ? nullptr : std::make_shared<sPDFFile>(found->second);
}

// The folder is ignored but case counts: "/jobs/missing-bull-eye.pdf" gives the BullEye
// placeholder, and a name outside the table throws.
FileManager::sPDFFilePtr FileManager::placeholderForFileName(const QString& path) const
{
    const QString fileName = QFileInfo(path).fileName();
    for (const auto& [type, name] : placeholderNames)
        if (fileName == QLatin1String(name))
            return placeholderFile(type);
    throw toolbox::error::exception("Wrong placeholder name used for resource.", false);
}

} // namespace pdf
