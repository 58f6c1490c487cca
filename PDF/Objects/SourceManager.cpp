/*
 * Holds the open source document and derives the processed document from it by running the enabled
 * preprocessors over its page entries. A new source, a replaced list, a loaded preset and a change
 * below the list in the model lead to `reprocess`, which rebuilds the result and then announces
 * it. The mutex is held just for short reads and swaps of the shared members, not while files are
 * opened or preprocessors run, so readers on other threads get the former result until the new one
 * is stored.
 */
#include "PDF/Objects/SourceManager.h"

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/PreprocessorException.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "basics/MessageDispatcher.h"
#include "toolbox/error/event.h"
#include "toolbox/qt/model/PathListener.h"

#include <algorithm>
#include <cstdlib>

namespace pdf {

namespace {

const char* const sourcePDFsChanged = "pdf::SourceManager::SourcePDFsChanged";
const char* const preprocessorIssuesChanged = "pdf::SourceManager::PreprocessorIssuesChanged";
constexpr std::int32_t errorStatus = 3;

} // namespace

SourceManager::SourceManager()
{
    // Also runs the preprocessors once through `setPreprocessorsList`; with no source yet, that
    // ends early in `reprocess`.
    attachToWorkingDocument();
    m_presetLoaded = MessageDispatcher::instance().registerListener(
        QStringLiteral("AppController::PresetLoaded"),
        [this](MessageDispatcher::SenderPtr, const QVariant&) { attachToWorkingDocument(); });
}

SourceManager::~SourceManager()
{
    // The registered callback captures `this`, so it must be cut off before the object goes.
    QObject::disconnect(m_presetLoaded);
}

IPDFDocumentPtr SourceManager::openSource(const QString& path, int descriptor)
{
    FileManager& files = *Services::fileManager();
    // Out of the file table first, so that opening the same path loads it anew.
    const IPDFDocumentPtr previous = sourceDocument();
    // From here until the new file is open, `m_source` still holds the previous document, which
    // keeps it alive for the way back in the catch block.
    if (previous)
        files.removeSourceFile(previous);
    if (path.isEmpty()) {
        std::lock_guard lock(m_mutex);
        m_source.reset();
        m_sourceFile.reset();
        m_processed.reset();
        return nullptr;
    }
    // Fetched only when no list is set, so a list given through `setPreprocessorsList` stays in
    // force for the new source.
    if (!m_preprocessors)
        m_preprocessors = workingPreprocessorsList();

    IPDFDocumentPtr opened;
    // Before the engine reads it: a change while it reads is a change too.
    std::shared_ptr<const SourceFileIdentity> file = SourceFileIdentity::take(path, descriptor);
    try {
        opened = files.openSourceFile(path, descriptor);
    } catch (...) {
        // A file that cannot be opened leaves the job with the source it had.
        if (previous)
            files.addSourceFile(previous);
        throw;
    }
    {
        // Document and file identity change under one lock, so that `changedSourceFile` does not
        // report on the file of an earlier source.
        std::lock_guard lock(m_mutex);
        m_source = opened;
        m_sourceFile = std::move(file);
    }
    return reprocess();
}

IPDFDocumentPtr SourceManager::document() const
{
    std::lock_guard lock(m_mutex);
    return m_processed;
}

IPDFDocumentPtr SourceManager::sourceDocument() const
{
    std::lock_guard lock(m_mutex);
    return m_source;
}

QString SourceManager::changedSourceFile() const
{
    std::shared_ptr<const SourceFileIdentity> file;
    {
        // The copied pointer keeps the identity, and the descriptor it holds, alive even if
        // `openSource` replaces `m_sourceFile` during the check.
        std::lock_guard lock(m_mutex);
        file = m_sourceFile;
    }
    // Looked at without the lock: a share may take its time to answer.
    return file && file->changed() ? file->path() : QString();
}

QList<SourceManager::Issue> SourceManager::preprocessorIssues() const
{
    std::lock_guard lock(m_mutex);
    return m_issues;
}

void SourceManager::setPreprocessorsList(std::shared_ptr<app::model::PreprocessorsList> list)
{
    m_preprocessors = std::move(list);
    reprocess();
}

// Without a source the processed document is dropped and nothing is published. Otherwise the
// messages go out after the new document is stored and with the mutex free, so a receiver may call
// `document()` or `preprocessorIssues()` at once.
IPDFDocumentPtr SourceManager::reprocess()
{
    const IPDFDocumentPtr source = sourceDocument();
    if (!source) {
        std::lock_guard lock(m_mutex);
        m_processed.reset();
        return nullptr;
    }
    applyPreprocessors(source);
    MessageDispatcher::instance().publish(QString::fromLatin1(sourcePDFsChanged), this, QVariant());
    MessageDispatcher::instance().publish(QString::fromLatin1(preprocessorIssuesChanged), this, QVariant());
    return document();
}

void SourceManager::attachToWorkingDocument()
{
    // Dropping the old listener also ends its connection, as it is both sender and context object
    // below; changes in a former model then no longer reach this object.
    m_listener.reset();
    if (const std::shared_ptr<app::model::DocumentModel> model = ServiceHooks::instance().currentModel()) {
        m_listener = std::make_shared<toolbox::qt::model::PathListener>(
            model, QStringLiteral("%1.*").arg(QStringLiteral("preprocessorsList")));
        // The direct connection runs the preprocessors inside the change itself, so the processed
        // document is up to date when the change returns.
        QObject::connect(
            m_listener.get(), &toolbox::qt::model::PathListener::changed, m_listener.get(),
            [this] { reprocessAfterModelChange(); }, Qt::DirectConnection);
    }
    // Called without a model too: the list becomes null, and the source's pages pass through
    // unprocessed.
    updatePreprocessorsList();
}

// Runs inside the model's change notification: a failing chain is reported
// instead of being thrown through whoever changed the model.
void SourceManager::reprocessAfterModelChange()
{
    try {
        updatePreprocessorsList();
    } catch (const std::exception& failure) {
        toolbox::error::report(failure.what(), failure.what(), TOOLBOX_CALLER, toolbox::error::event::show);
    }
}

void SourceManager::updatePreprocessorsList()
{
    setPreprocessorsList(workingPreprocessorsList());
}

std::shared_ptr<app::model::PreprocessorsList> SourceManager::workingPreprocessorsList()
{
    const std::shared_ptr<app::model::DocumentModel> model = ServiceHooks::instance().currentModel();
    return model ? model->preprocessorsList() : nullptr;
}

// Works on a list of page entries that each enabled item changes in turn, then wraps source and
// entries in an adapter. Only `preprocessor_exception` is handled per item; another exception
// leaves the function before `m_processed` is replaced.
void SourceManager::applyPreprocessors(const IPDFDocumentPtr& source)
{
    std::vector<preprocessor::PageEntry> pages = sourcePages(source);
    {
        std::lock_guard lock(m_mutex);
        // Cleared up front and filled item by item, so a reader on another thread may see a
        // partial list during a run.
        m_issues.clear();
    }
    bool failed = false;
    const auto& apply = ServiceHooks::instance().applyPreprocessor;
    if (m_preprocessors && apply) {
        for (const app::model::PreprocessorParametersPtr& item : m_preprocessors->preprocessors()) {
            if (!item->enabled())
                continue;
            try {
                apply(pages, item);
                item->setIssues({}, false);
            } catch (const preprocessor::preprocessor_exception& failure) {
                // Later items still run after a failure, so that their issues are collected as
                // well. With statuses 2 and 3 from two items, both issues are listed, but the 3
                // alone causes the whole chain's pages to be discarded below.
                failed = failed || failure.status() == errorStatus;
                {
                    std::lock_guard lock(m_mutex);
                    m_issues.append(Issue{failure.status(), failure.message()});
                }
                item->setIssues({failure.message()}, failure.status() == errorStatus);
            }
        }
    }
    // A failed chain, or one that leaves nothing, is set aside for the unprocessed pages.
    if (failed || pages.empty())
        pages = sourcePages(source);
    // Comes after the fallback, so the model gets the size of the pages that are really used.
    storeSourcePageSize(pages);

    IPDFDocumentPtr processed;
    {
        // The document's lock ends with this block, before `m_mutex` is taken, so this function
        // does not hold both at once.
        DocumentLockPtr lock = DocumentLock::acquire(source->getMutex(), "SourceManager::applyPreprocessors()");
        processed = std::make_shared<PDFDocumentAdapter>(source, pages);
    }
    std::lock_guard lock(m_mutex);
    m_processed = std::move(processed);
}

// Under the document's lock: the background scan may be reading the same document.
std::vector<preprocessor::PageEntry> SourceManager::sourcePages(const IPDFDocumentPtr& source) const
{
    DocumentLockPtr lock = DocumentLock::acquire(source->getMutex(), "SourceManager::applyPreprocessors()");
    return preprocessor::collectPageEntries(source);
}

// Takes the trim box of the first page as the size for the whole source, or 100 x 100 when there
// are no pages.
void SourceManager::storeSourcePageSize(const std::vector<preprocessor::PageEntry>& pages) const
{
    const std::shared_ptr<app::model::DocumentModel> model = ServiceHooks::instance().currentModel();
    if (!model)
        return;
    if (pages.empty()) {
        model->setSourcePageSize(100, 100);
        return;
    }
    const preprocessor::PageEntry& first = pages.front();
    const RectTemplate<double>& trim = first.box(ePageBoxType::TrimBox);
    // `abs` covers negative angles: -90 % 180 is -90, and 270 % 180 is 90. Either way a trim box
    // of 210 x 297 is stored as 297 x 210.
    if (std::abs(first.angle % 180) == 90)
        model->setSourcePageSize(trim.height(), trim.width());
    else
        model->setSourcePageSize(trim.width(), trim.height());
}

} // namespace pdf
