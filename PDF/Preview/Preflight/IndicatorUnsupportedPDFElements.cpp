/*
 * Reports the source pages on which the scan found annotations. evaluateDocument() takes the list
 * from the scan statistics and lets pageListText() turn it into page numbers with a closing note;
 * one such page is enough for Error.
 */
#include "PDF/Preview/Preflight/IndicatorUnsupportedPDFElements.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Preview/Preflight/PageListText.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/Translate.h"

namespace pdf::preflight {

IndicatorUnsupportedPDFElements::IndicatorUnsupportedPDFElements()
    : IndicatorInputPDFIssue(
          translate("Preflight", "Unsupported PDF elements"),
          translate("Preflight", "Indicates whether source PDF contains unsupported elements (like annotations)"),
          QString(), {QStringLiteral("pdf::SourceManager::SourcePDFsChanged")})
{
}

QString IndicatorUnsupportedPDFElements::okText() const
{
    return translate("Preflight", "Source PDF contains no unsupported elements");
}

void IndicatorUnsupportedPDFElements::evaluateDocument(const IPDFDocumentPtr& document)
{
    // Read under the document's lock, which is held for the length of this call; the reference
    // must not be kept beyond it.
    const std::vector<ScanStats::Entry>& annotated = document->getScanStats().annotatedPages;
    if (annotated.empty()) {
        setStatus(OK, QString());
        return;
    }
    setStatus(Error, pageListText(translate("Preflight", "PDF annotations found at page(s) "), annotated,
                                  translate("Preflight", "These elements are not supported and will not be copied to "
                                                         "the output file.")));
}

} // namespace pdf::preflight
