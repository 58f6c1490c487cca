/*
 * Lets a check evaluate the source document only once its scan is complete. Until then `update`
 * sets `Checking` and returns false, so that it is run again.
 */
#include "PDF/Preview/Preflight/IndicatorInputPDFIssue.h"

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/Translate.h"

namespace pdf::preflight {

bool IndicatorInputPDFIssue::update()
{
    if (skipUpdate())
        return true;
    // Without the interface no background scan runs.
    if (!ServiceHooks::instance().isInterfaceMode())
        Services::scanner()->scanAllPending();

    const IPDFDocumentPtr document = Services::sourceManager()->document();
    if (!document)
        return true;
    {
        const DocumentLockPtr lock = DocumentLock::acquire(document->getMutex(), "IndicatorInputPDFIssue::update()");
        if (document->isScanComplete()) {
            // Runs under the document's lock, so `evaluateDocument` and whatever it calls should
            // be quick and must respect that lock.
            evaluateDocument(document);
            return true;
        }
    }
    // Reached only after the block above has released the document, so slots of the status signals
    // do not run under its lock.
    setStatus(Checking, translate("Preflight", "PDF scanning is in progress."));
    return false;
}

bool IndicatorInputPDFIssue::skipUpdate() const
{
    return false;
}

} // namespace pdf::preflight
