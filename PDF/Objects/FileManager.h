#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"
#include "toolbox/LockRank.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace pdf {

// The PDF files the application keeps open through the engine: the source file
// and the mark resource files, plus one placeholder per mark kind that is drawn
// when a mark's file is missing. Any thread may use it.
class FileManager
{
public:
    enum eFileKind : std::int32_t { SourceFile = 0, ResourceFile = 1 };

    // One open file; copies share the document.
    struct sPDFFile
    {
        std::int32_t kind = SourceFile;
        eResourceType resourceType = eResourceType::StarTarget;
        IPDFDocumentPtr document;
        // Without folder; empty for source files.
        QString fileName;
        // Where it was loaded from, a built-in file's ":/..." path included;
        // empty for source files.
        QString path;
        // The first page's crop box as shown; (0, 0) for source files.
        SizeTemplate<double> pageSize;
    };
    using sPDFFilePtr = std::shared_ptr<sPDFFile>;

    FileManager() = default;
    ~FileManager();

    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // Loads the four built-in placeholders; once, before any lookup.
    void loadPlaceholders();
    // The placeholders and the resource files are loaded by `load` when a
    // lookup of them, or of every file, first needs them, instead of now: a
    // run that draws no mark file loads none. Null drops a pending load.
    void deferResources(std::function<void()> load);
    // The document stored under the path, else the file loaded and stored as
    // the source. With a descriptor the file open there is loaded anew,
    // through it, and the path only names it.
    IPDFDocumentPtr openSourceFile(const QString& path, int descriptor = -1);
    // Enters a loaded document as a source file under the file name it reports.
    void addSourceFile(const IPDFDocumentPtr& document);
    // Loads the file as a resource unless the path is stored already.
    void addResourceFile(const QString& path, eResourceType type);
    // Stores the entry, replacing one under the same key, and queues it for the background scan.
    void addFile(const QString& key, const sPDFFile& file);
    void removeSourceFile(const IPDFDocumentPtr& document);
    void removeFile(const QString& key);

    IPDFDocumentPtr findDocument(const QString& key) const;
    QList<IPDFDocumentPtr> sourceDocuments() const;
    QList<sPDFFile> resourceFiles(eResourceType type) const;
    QList<sPDFFile> files() const;
    // The resource of that kind whose file name matches regardless of case; null when none.
    sPDFFilePtr findResourceFile(eResourceType type, const QString& fileName) const;
    bool hasResourceFile(eResourceType type, const QString& fileName) const;
    // The resource that is the same file as the path; null when none.
    sPDFFilePtr findResourceFileByPath(const QString& path) const;

    // Null when the kind's placeholder was not loaded.
    sPDFFilePtr placeholderFile(eResourceType type) const;
    // The placeholder named by the path's file name; throws for any other name.
    sPDFFilePtr placeholderForFileName(const QString& path) const;

private:
    // Outside the table's lock: takes a removed document out of the scan queue and
    // waits for whoever holds its lock, waiting as the caller named. Lock holders
    // may look files up meanwhile.
    void forgetDocument(const IPDFDocumentPtr& document, const char* caller);
    // Runs the deferred load, once; other threads asking meanwhile wait for it.
    void loadDeferredResources() const;

    mutable toolbox::RankedMutex<std::recursive_mutex> m_mutex{toolbox::LockRank::FileManager, "FileManager"};
    QHash<QString, sPDFFile> m_files;
    std::map<eResourceType, sPDFFile> m_placeholders;
    // Held while the deferred load runs; the load itself may look files up.
    mutable std::recursive_mutex m_deferredMutex;
    mutable std::function<void()> m_deferredResources;
};

} // namespace pdf
