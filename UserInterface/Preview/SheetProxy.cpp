/*
 * Holds the picture of one sheet and computes the overlay that belongs to it. The overlay getters
 * all go through updateMarks(), which rebuilds the whole overlay in one go when it is marked dirty
 * and otherwise leaves the cached values alone. A new picture marks it dirty, because the slot
 * marks are produced only for a sheet that has a picture of the renderer's current generation.
 * When the sheet or a current picture is lacking, a timer repeats the attempt.
 */
#include "UserInterface/Preview/SheetProxy.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"
#include "UserInterface/Preview/PreviewPresenter.h"
#include "UserInterface/ReportFrom.h"
#include "toolbox/error/event.h"

#include <QCoreApplication>
#include <QRectF>
#include <QTimer>

#include <cmath>
#include <exception>

namespace declarative {

namespace {

// The -1 given without a renderer is also the generation a proxy holds while it has no picture.
std::int32_t currentGeneration()
{
    const std::shared_ptr<pdf::Preview> renderer = pdf::Services::preview();
    return renderer ? renderer->generation() : -1;
}

// "3 pages" and the like; the number and its noun are not translated together.
QString counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QCoreApplication::translate("Main Window", count == 1 ? one : many));
}

// Turned by a half turn about the centre of a sheet of that size.
QRectF turnedOnSheet(const QRectF& rect, double sheetWidth, double sheetHeight)
{
    // On a 600 by 800 sheet, a 100 by 50 rectangle at (10, 20) moves to (490, 730).
    return QRectF(sheetWidth - rect.x() - rect.width(), sheetHeight - rect.y() - rect.height(), rect.width(),
                  rect.height());
}

// Turned by a quarter turn about its own centre: the sides exchange.
QRectF turnedInPlace(const QRectF& rect)
{
    // A 100 by 50 rectangle at (0, 0) has its centre at (50, 25) and becomes 50 by 100 at (25,
    // -25).
    const QPointF centre = rect.center();
    return QRectF(centre.x() - rect.height() / 2, centre.y() - rect.width() / 2, rect.height(), rect.width());
}

} // namespace

SheetProxy::SheetProxy(const PreviewPresenter& presenter, int index)
    : m_presenter(presenter)
    , m_index(index)
{
}

QVariantList SheetProxy::rects() const
{
    updateMarks();
    return m_rects;
}

QStringList SheetProxy::texts() const
{
    updateMarks();
    return m_texts;
}

QList<int> SheetProxy::angles() const
{
    updateMarks();
    return m_angles;
}

QStringList SheetProxy::hints() const
{
    updateMarks();
    return m_hints;
}

QString SheetProxy::pageNumberTemplate() const
{
    updateMarks();
    return m_pageNumberTemplate;
}

void SheetProxy::setPhaseImage(const std::shared_ptr<pdf::PhaseImage>& picture)
{
    QImage image;
    bool loading = true;
    std::int32_t generation = -1;
    if (picture) {
        generation = picture->generation();
        const auto [copy, thumbnail] = picture->image();
        image = copy;
        // A thumbnail counts as loading whatever its generation, since the full picture is still
        // to come.
        if (!thumbnail)
            loading = !picture->isCurrent();
    }
    // A change of the loading state goes on to publish the image even if it is the same. Only when
    // state, generation and image all match is nothing signalled, which keeps repeated refreshes
    // from rebuilding the overlay.
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    } else if (generation == m_imageGeneration && image == m_image) {
        return;
    }
    m_image = image;
    m_imageGeneration = generation;
    emit imageChanged();
    invalidateMarks();
}

void SheetProxy::clearImage()
{
    // The generation is left as it was: updateMarks() looks at it only while there is an image.
    m_image = QImage();
    m_loading = false;
    emit loadingChanged();
    emit imageChanged();
}

void SheetProxy::invalidateMarks()
{
    m_marksDirty = true;
    emit marksChanged();
}

void SheetProxy::reportSheetFailure(const char* message) const
{
    // The set lives as long as the proxy, so each distinct message is reported once per sheet.
    if (!m_reportedFailures.insert(message).second)
        return;
    reportFrom("void SheetProxy::updateMarks() const", QString::fromUtf8(message), message,
               toolbox::error::event::warning);
}

void SheetProxy::retryMarksLater() const
{
    // Passing this as the context cancels the call if the proxy is deleted before the timer fires.
    QTimer::singleShot(100, this, [this] {
        m_marksDirty = true;
        updateMarks();
    });
}

void SheetProxy::updateMarks() const
{
    if (!m_marksDirty)
        return;
    pdf::imposition::SheetPtr sheet;
    try {
        const std::shared_ptr<pdf::ImpositionManager> manager = pdf::Services::impositionManager();
        // A card beyond a job that has just become shorter, or closed, is no
        // failure: it waits for the presenter's next refresh, which drops it.
        if (manager && m_index < manager->sheetsCount())
            sheet = manager->sheet(m_index, pdf::eImpositionType::ImpositionPreview);
    } catch (const std::exception& failure) {
        reportSheetFailure(failure.what());
    }
    // A failure caught above also ends here, with a null sheet. The dirty flag is lowered first so
    // that reads during the wait return the old overlay instead of each starting another timer.
    if (!sheet || (!m_image.isNull() && m_imageGeneration != currentGeneration())) {
        m_marksDirty = false;
        retryMarksLater();
        return;
    }

    m_rects.clear();
    m_texts.clear();
    m_angles.clear();
    // Without a picture the three slot lists stay empty, while the page number template and the
    // hints are still filled.
    if (!m_image.isNull()) {
        const double width = m_presenter.sheetWidth();
        const double height = m_presenter.sheetHeight();
        const double scaleX = width / sheet->size.width;
        const double scaleY = height / sheet->size.height;
        for (const pdf::imposition::sPlacedPage& page : sheet->pages) {
            const pdf::RectTemplate<double>& slot = page.rcTrimTarget;
            // Slots are measured from the bottom of the sheet, the view's rectangles from the top:
            // on a sheet 800 high at scale 1, a slot from y 100 to 300 gets its top at 500.
            QRectF rect(slot.x0 * scaleX, (sheet->size.height - slot.y1) * scaleY, slot.width() * scaleX,
                        slot.height() * scaleY);
            if (sheet->flipped)
                rect = turnedOnSheet(rect, width, height);
            // The sides are exchanged so that turning the rectangle about its centre by the angle
            // appended below covers the slot again.
            if (page.angle == 90 || page.angle == 270)
                rect = turnedInPlace(rect);
            m_rects.append(rect);
            // Page indices count from 0 and a negative one is an empty slot. It still gets an
            // empty text, so the three lists keep matching entries.
            m_texts.append(page.nPage < 0 ? QString() : QString::number(page.nPage + 1));
            m_angles.append(((sheet->flipped ? 180 : 0) + page.angle) % 360);
        }
    }

    const std::uint64_t pageCount = pdf::Info().pageCount();
    // The number of digits in the highest page number: 250 pages give log10 + 1 = 3.4, cut to 3,
    // hence "000". Zero pages are handled apart because log10(0) is minus infinity.
    const int digits = pageCount == 0 ? 1 : std::max(1, static_cast<int>(std::log10(double(pageCount)) + 1));
    m_pageNumberTemplate = QString(digits, QLatin1Char('0'));

    const int slotCount = static_cast<int>(sheet->pages.size());
    // Empty slots count as slots but not as pages, so 8 slots with 2 empty read "6 pages, 8
    // slots".
    const int placedCount = static_cast<int>(
        std::count_if(sheet->pages.begin(), sheet->pages.end(), [](const auto& page) { return page.nPage >= 0; }));
    const QString placed =
        counted(placedCount, QT_TRANSLATE_NOOP("Main Window", "page"), QT_TRANSLATE_NOOP("Main Window", "pages"));
    const QString cells =
        counted(slotCount, QT_TRANSLATE_NOOP("Main Window", "slot"), QT_TRANSLATE_NOOP("Main Window", "slots"));
    m_hints.clear();
    m_hints.append(QCoreApplication::translate("Main Window", "Sheet %1").arg(m_index + 1));
    m_hints.append(QStringLiteral("%1, %2").arg(placed, cells));
    for (const std::string& info : sheet->infos)
        m_hints.append(QString::fromStdString(info));
    m_marksDirty = false;
}

} // namespace declarative
