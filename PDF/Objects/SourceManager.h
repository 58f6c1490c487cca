#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Objects/PageEntry.h"
#include "PDF/Objects/SourceFileIdentity.h"
#include "toolbox/LockRank.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace app::model {
class PreprocessorsList;
}
namespace toolbox::qt::model {
class PathListener;
}

namespace pdf {

// The job's source PDF and the preprocessed document the imposition works on.
// Opening and reprocessing run on the main thread; `document`, `sourceDocument`
// and `preprocessorIssues` may be read from any thread.
class SourceManager
{
public:
    // One failing preprocessor item of the latest run.
    struct Issue
    {
        // On the preflight scale: 2 warning, 3 error.
        std::int32_t status = 0;
        QString message;
    };

    // Reads the working document's preprocessors list, and again after every loaded
    // preset; every change below the list runs the preprocessors again.
    SourceManager();
    ~SourceManager();

    SourceManager(const SourceManager&) = delete;
    SourceManager& operator=(const SourceManager&) = delete;

    // Replaces the source by the file and returns the new processed document;
    // an empty path closes the source and returns null. A file that cannot be
    // opened throws the engine's error and leaves the previous source open.
    // With a descriptor the file open there is read, and the path only names it.
    IPDFDocumentPtr openSource(const QString& path, int descriptor = -1);
    // Null while no source is open.
    IPDFDocumentPtr document() const;
    IPDFDocumentPtr sourceDocument() const;
    // The path of the source's file when another program changed it since it
    // was opened (SourceFileIdentity); empty while it is as it was.
    QString changedSourceFile() const;
    QList<Issue> preprocessorIssues() const;
    void setPreprocessorsList(std::shared_ptr<app::model::PreprocessorsList> list);
    // Runs the preprocessors again, publishes "pdf::SourceManager::SourcePDFsChanged"
    // and "pdf::SourceManager::PreprocessorIssuesChanged", and returns the processed document.
    IPDFDocumentPtr reprocess();

private:
    void attachToWorkingDocument();
    void updatePreprocessorsList();
    // The working document's list; null without one.
    static std::shared_ptr<app::model::PreprocessorsList> workingPreprocessorsList();
    void reprocessAfterModelChange();
    void applyPreprocessors(const IPDFDocumentPtr& source);
    std::vector<preprocessor::PageEntry> sourcePages(const IPDFDocumentPtr& source) const;
    void storeSourcePageSize(const std::vector<preprocessor::PageEntry>& pages) const;

    // Guards the two documents and the issues against readers on other threads.
    mutable toolbox::RankedMutex<std::mutex> m_mutex{toolbox::LockRank::SourceManager, "SourceManager"};
    IPDFDocumentPtr m_source;
    // Of m_source; null for a source that no file holds.
    std::shared_ptr<const SourceFileIdentity> m_sourceFile;
    IPDFDocumentPtr m_processed;
    std::shared_ptr<app::model::PreprocessorsList> m_preprocessors;
    // Watches every item of the working document's preprocessors list.
    std::shared_ptr<toolbox::qt::model::PathListener> m_listener;
    QList<Issue> m_issues;
    QMetaObject::Connection m_presetLoaded;
};

} // namespace pdf
