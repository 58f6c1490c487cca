/*
 * Answers two questions around an export from the shared PDF services: whether the loaded job has
 * any sheets, and what a finished run must still warn about.
 */
#include "application/Shell/ImposeRunOutcome.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "application/Shell/RunOutcomeRecord.h"
#include "application/Shell/StartupOptions.h"
#include "basics/RepairedSource.h"
#include "toolbox/logger/log.h"

using pdf::Services;

namespace {

bool sourceWasRepaired(const pdf::SourceManager& sources)
{
    const pdf::IPDFDocumentPtr source = sources.sourceDocument();
    // Without a source document there is nothing to report, so it counts as not repaired.
    if (!source)
        return false;
    // Held until the function returns, so the mark is read under the document's own mutex.
    const pdf::DocumentLockPtr lock = pdf::DocumentLock::acquire(source->getMutex(), "logImposeWarnings()");
    return source->wasRepaired();
}

} // namespace

bool jobBuildsSheets()
{
    // Counts the sheets of the job as loaded, so the job must be loaded before this is called.
    if (pdf::required(Services::impositionManager())->sheetsCount() > 0)
        return true;
    logRunError(QStringLiteral("Error: the job builds no sheet, nothing is written"));
    return false;
}

void logImposeWarnings()
{
    const std::shared_ptr<pdf::SourceManager> sources = pdf::required(Services::sourceManager());
    // Otherwise the preflight has failed the run on them already.
    if (StartupOptions::instance().ignorePreflight()) {
        for (const pdf::SourceManager::Issue& issue : sources->preprocessorIssues())
            logRunWarning(issue.message);
    }
    // Told by its mark, in the reader's own language.
    if (sourceWasRepaired(*sources)) {
        noteSourceRepaired();
        toolbox::logger::warn() << repairedSourceWarning;
    }
}
