#include "PDF/Preview/Preflight/IndicatorImposition.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/ModelReaders.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/BackgroundFailure.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "app/model/DocumentModel.h"
#include "basics/Translate.h"

#include <algorithm>
#include <utility>

namespace pdf::preflight {

namespace {

// 0 without a job service.
std::size_t sheetCount(const std::shared_ptr<ImpositionManager>& manager)
{
    return manager ? static_cast<std::size_t>(std::max(manager->sheetsCount(), 0)) : 0;
}

bool sourceScanPending()
{
    const IPDFDocumentPtr document = Services::sourceManager()->document();
    if (!document)
        return false;
    const DocumentLockPtr lock = DocumentLock::acquire(document->getMutex(), "IndicatorImposition::update()");
    return !document->isScanComplete();
}

// The trim box lies inside the content area, up to rounding.
bool holds(const RectTemplate<double>& area, const RectTemplate<double>& trim)
{
    const RectTemplate<double> both = area.united(trim);
    return nearlyEqual(both.x0, area.x0) && nearlyEqual(both.y0, area.y0) && nearlyEqual(both.width(), area.width()) &&
           nearlyEqual(both.height(), area.height());
}

// The content area is the sheet inside its margins, widened by a point on every
// side. The backs of duplex sheets are printed mirrored, so left and right trade
// places from one sheet to the next.
bool pagesInsideMargins(const std::vector<imposition::SheetPtr>& sheets, const RectTemplate<double>& margins,
                        bool duplex)
{
    double left = std::max(margins.x0, 0.0);
    double right = std::max(margins.x1, 0.0);
    const double bottom = std::max(margins.y0, 0.0);
    const double top = std::max(margins.y1, 0.0);
    for (const imposition::SheetPtr& sheet : sheets) {
        if (!sheet)
            continue;
        const RectTemplate<double> area{left - 1, bottom - 1, sheet->size.width - right + 1,
                                        sheet->size.height - top + 1};
        for (const imposition::sPlacedPage& page : sheet->pages)
            if (!holds(area, page.rcTrimTarget))
                return false;
        if (duplex)
            std::swap(left, right);
    }
    return true;
}

} // namespace

IndicatorImposition::IndicatorImposition()
    : Indicator(translate("Preflight", "Imposition validation"),
                translate("Preflight", "Shows whether imposition job has potential issues"), QString(),
                {QStringLiteral("ImpositionInvalidated")})
{
}

void IndicatorImposition::reset()
{
    {
        std::lock_guard<std::mutex> lock(m_sheetsMutex);
        m_fetchedSheets.clear();
        ++m_resets;
    }
    Indicator::reset();
}

QString IndicatorImposition::okText() const
{
    return translate("Preflight", "No errors found in imposition layout");
}

bool IndicatorImposition::update()
{
    if (sourceScanPending())
        return false;
    // Without a working document there is no job to check.
    const std::shared_ptr<app::model::DocumentModel> model = ServiceHooks::instance().currentModel();
    if (!model) {
        setStatus(OK, QString());
        return true;
    }
    const RectTemplate<double> margins = contentMargins(*model);
    const bool duplex = model->enableDuplexPrinter();

    try {
        if (!fetchSheets())
            return false;
    } catch (const std::exception&) {
        setStatus(Error, reportBackgroundFailure(TOOLBOX_CALLER));
        return true;
    }
    std::vector<imposition::SheetPtr> sheets;
    {
        std::lock_guard<std::mutex> lock(m_sheetsMutex);
        sheets = m_fetchedSheets;
    }
    if (pagesInsideMargins(sheets, margins, duplex))
        setStatus(OK, QString());
    else
        setStatus(Error, translate("Preflight", "Some imposed pages are out of the sheet margins"));
    return true;
}

// The manager is asked outside the sheets' lock, which ranks after the manager's:
// an invalidation on another thread runs `reset` meanwhile.
bool IndicatorImposition::fetchSheets()
{
    std::size_t fetched = 0;
    std::uint64_t resets = 0;
    {
        std::lock_guard<std::mutex> lock(m_sheetsMutex);
        fetched = m_fetchedSheets.size();
        resets = m_resets;
    }
    const std::shared_ptr<ImpositionManager> manager = Services::impositionManager();
    const std::size_t end =
        std::min(sheetCount(manager), fetched + static_cast<std::size_t>(Services::tuning().sheetsPerCheck) + 1);
    std::vector<imposition::SheetPtr> batch;
    for (std::size_t place = fetched; place < end; ++place)
        batch.push_back(manager->sheet(static_cast<int>(place), eImpositionType::ImpositionPreflight));
    const std::size_t count = sheetCount(manager);

    std::lock_guard<std::mutex> lock(m_sheetsMutex);
    // A reset meanwhile made the check due again; its sheets start afresh.
    if (resets != m_resets)
        return false;
    m_fetchedSheets.insert(m_fetchedSheets.end(), batch.begin(), batch.end());
    return m_fetchedSheets.size() >= count;
}

} // namespace pdf::preflight
