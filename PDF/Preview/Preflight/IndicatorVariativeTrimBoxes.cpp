/*
 * Judges page sizes from two lists of the scan: pages in the first page's proportions but of
 * another size, and pages in other proportions. evaluateDocument() writes one block of text for
 * each list that is not empty, and the second block decides the status when both are present.
 */
#include "PDF/Preview/Preflight/IndicatorVariativeTrimBoxes.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Preview/Preflight/PageListText.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/Translate.h"

namespace pdf::preflight {

namespace {

// The page the others are compared with, counted from 1; a blank first entry of a
// preprocessed document is compared as the source's first page.
QString firstPageNumber(const IPDFDocumentPtr& document)
{
    // Indexes count from 0, so index 0 reads as page 1; a null page gives 1 as well.
    const IPDFPagePtr first = document->getPage(0);
    return QString::number(first ? first->getIndex() + 1 : 1);
}

} // namespace

IndicatorVariativeTrimBoxes::IndicatorVariativeTrimBoxes()
    : IndicatorInputPDFIssue(translate("Preflight", "Page size validation"),
                             translate("Preflight", "Checks if the source pages have the same trim box size"),
                             QString(), {QStringLiteral("pdf::SourceManager::SourcePDFsChanged")})
{
}

QString IndicatorVariativeTrimBoxes::okText() const
{
    return translate("Preflight", "All the source pages have the same size");
}

void IndicatorVariativeTrimBoxes::evaluateDocument(const IPDFDocumentPtr& document)
{
    const ScanStats& stats = document->getScanStats();
    int status = OK;
    QString details;
    if (!stats.sameProportionPages.empty()) {
        const QString prefix =
            translate("Preflight", "These pages are proportional to page %1, but have a different trim box size: ")
                .arg(firstPageNumber(document));
        details = pageListText(prefix, stats.sameProportionPages, QString());
        status = Warning;
    }
    // Must stay after the block above, since it overwrites the status: with both lists filled the
    // result is Error, while the reverse order would end in Warning.
    if (!stats.otherProportionPages.empty()) {
        const QString prefix =
            translate("Preflight", "These pages have a different trim box size compared to the page %1: ")
                .arg(firstPageNumber(document));
        // Appended, so the first block is kept; that one ends in a line break because its suffix
        // is empty, and this text therefore starts on a new line.
        details += pageListText(prefix, stats.otherProportionPages,
                                translate("Preflight", "They are scaled to fit the imposition grid."));
        status = Error;
    }
    setStatus(status, details);
}

} // namespace pdf::preflight
