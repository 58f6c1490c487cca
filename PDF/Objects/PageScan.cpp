// The page scan of PDFDocumentBase: annotations and trim boxes that differ from the first page's.
#include "PDF/Objects/PDFDocumentBase.h"

#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageBoxes.h"

#include <cmath>

namespace pdf {

namespace {

// Largest difference, in box units, at which two sizes still count as equal.
constexpr double kTolerance = 0.01;

} // namespace

bool PDFDocumentBase::scanNextNPages(std::int32_t count)
{
    if (isScanComplete())
        return true;
    // A negative count asks for the whole document.
    std::int64_t remaining = count < 0 ? std::int64_t(getPageCount()) : count;
    if (remaining <= 0)
        return true;

    // Page 0 exists here, since an empty document already counts as complete.
    const RectTemplate<double> reference = effectivePageBoxes(*getPage(0)).first;
    while (remaining-- > 0 && !isScanComplete()) {
        // The counter outlives the call, so the next batch resumes at the first unscanned page.
        const std::uint64_t position = std::uint64_t(m_scanCounter);
        scanPage(position, m_scanStats, getPage(position), reference);
        ++m_scanCounter;
    }
    return isScanComplete();
}

void PDFDocumentBase::scanPage(std::uint64_t position, ScanStats& stats, const IPDFPageConstPtr& page,
                               const RectTemplate<double>& referenceTrimBox)
{
    if (page->hasAnnotations())
        stats.annotatedPages.emplace_back(page->getIndex(), position);

    const RectTemplate<double> trim = effectivePageBoxes(*page).first;
    const double referenceHeight = referenceTrimBox.height();
    const double height = trim.height();
    // Without a height there are no proportions to compare, and the division below needs a nonzero
    // reference. Annotations have been recorded by this point.
    if (referenceHeight == 0 || height == 0)
        return;
    const double referenceWidth = referenceTrimBox.width();
    const double width = trim.width();
    // Pages of the reference size enter neither proportion list.
    if (std::fabs(height - referenceHeight) < kTolerance && std::fabs(width - referenceWidth) < kTolerance)
        return;

    // The page's width against the width it would have in the reference proportions.
    const double difference = std::fabs(height * (referenceWidth / referenceHeight) - width);
    if (difference < kTolerance)
        stats.sameProportionPages.emplace_back(page->getIndex(), position);
    else
        stats.otherProportionPages.emplace_back(page->getIndex(), position);
}

} // namespace pdf
