/*
 * Keeps one proxy per imposed sheet and hands each visible one its picture from the renderer.
 * Changes of zoom, visible range or imposition raise a shared flag, and refresh() does the work
 * while that flag is set. A zoom change only raises the flag, so its new pictures are asked for
 * when visibleRangeHint() is next called. Repeating that call also polls for pictures still
 * loading, because refresh() lowers the flag only after a pass in which nothing was pending.
 */
#include "UserInterface/Preview/PreviewPresenter.h"

#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"
#include "UserInterface/Preview/SheetProxy.h"
#include "application/Shell/AppController.h"
#include "basics/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace declarative {

namespace {

// The native window handle may be null until the window has been created, hence the fallback to
// the primary screen. The result can still be null when there is no screen at all, and callers
// must check it.
const QScreen* mainWindowScreen()
{
    const QWidget* window = AppController::mainWindow();
    if (window && window->window()->windowHandle() && window->window()->windowHandle()->screen())
        return window->window()->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

// Equal within a relative 1e-12: 595 and 595 + 1e-10 give 100 <= 595 and match. Zero matches only
// zero, since the smaller magnitude is then 0.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

PreviewPresenter::PreviewPresenter(QObject* parent)
    : QObject(parent)
{
    connect(&Settings::instance(), &Settings::parameterChanged, this, &PreviewPresenter::onSettingsParameterChanged);
    connect(&MessageDispatcher::instance(), &MessageDispatcher::messageReceived, this, &PreviewPresenter::onInvalidate);
    readOverlayOptions();
    rebuild(true);
}

PreviewPresenter::~PreviewPresenter()
{
    // The proxies have no QObject parent and hold a reference to this presenter, so they are
    // deleted here, before its members go.
    setSheetCount(0);
}

QList<QObject*> PreviewPresenter::sheets() const
{
    QList<QObject*> sheets;
    for (SheetProxy* proxy : m_sheets)
        sheets.append(proxy);
    return sheets;
}

void PreviewPresenter::setZoom(float zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_needsUpdate = true;
    emit zoomChanged();
}

void PreviewPresenter::visibleRangeHint(int from, int to)
{
    // An unchanged range still reaches refresh() below, which is what moves loading sheets forward
    // on repeated calls.
    if (std::make_pair(from, to) != m_visibleRange) {
        m_visibleRange = {from, to};
        m_needsUpdate = true;
        if (const std::shared_ptr<pdf::Preview> renderer = pdf::Services::preview())
            renderer->visibleRangeHint(from, to);
    }
    refresh();
}

void PreviewPresenter::onInvalidate(MessageDispatcher::Subject subj, MessageDispatcher::SenderPtr, QVariant data)
{
    if (subj != QLatin1String("ImpositionInvalidated"))
        return;
    // The generation must advance before rebuild(), whose refresh() compares each picture's
    // generation with the renderer's to find the stale ones.
    if (const std::shared_ptr<pdf::Preview> renderer = pdf::Services::preview())
        renderer->nextGeneration();
    rebuild(data.toBool());
}

void PreviewPresenter::onSettingsParameterChanged(QString param)
{
    static const QStringList overlayKeys{"showpagenumbers", "showpageframes", "showpagetops", "showpagepreviews"};
    if (overlayKeys.contains(param))
        readOverlayOptions();
}

void PreviewPresenter::readOverlayOptions()
{
    const Settings& settings = Settings::instance();
    m_showPageNumbers = settings.showPageNumbers();
    m_showPageFrames = settings.showPageFrames();
    m_showPageTops = settings.showPageTops();
    emit pageFrameOptionsChanged();
}

void PreviewPresenter::rebuild(bool sizeChanged)
{
    m_needsUpdate = true;
    // With an unchanged, known size only the flag is raised and the renderer is not cleared, so
    // old pictures can stay up until new ones come. The initial size of -1 by -1 fails this test,
    // which lets the first call through.
    if (!sizeChanged && m_sheetSize.width() > 0 && m_sheetSize.height() > 0)
        return;
    if (const std::shared_ptr<pdf::Preview> renderer = pdf::Services::preview())
        renderer->clear();
    const pdf::SizeTemplate<double> size = pdf::Info().sheetSize();
    if (!fuzzyEqual(size.width, m_sheetSize.width()) || !fuzzyEqual(size.height, m_sheetSize.height())) {
        const QSizeF old = m_sheetSize;
        // Stored before the signals, so that their handlers read the new size.
        m_sheetSize = QSizeF(size.width, size.height);
        if (size.width != old.width())
            emit sheetWidthChanged();
        if (size.height != old.height())
            emit sheetHeightChanged();
    }
    refresh();
}

// Converts points to device pixels: at zoom 1, a width of 595 on a 96 dpi screen with pixel ratio
// 2 gives 595 * 96 / 72 * 2, cut to 1586. Without a screen one point becomes one pixel.
QSize PreviewPresenter::requestedPixels() const
{
    const QScreen* screen = mainWindowScreen();
    const pdf::SizeTemplate<double> size = pdf::Info().sheetSize();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const double dpiX = screen ? screen->physicalDotsPerInchX() : 72.0;
    const double dpiY = screen ? screen->physicalDotsPerInchY() : 72.0;
    return QSize(static_cast<int>(m_zoom * size.width * dpiX / 72 * ratio),
                 static_cast<int>(m_zoom * size.height * dpiY / 72 * ratio));
}

void PreviewPresenter::refresh()
{
    const pdf::Info info;
    if (!info.hasDocument() || !m_needsUpdate)
        return;
    bool busy = false;
    const int count = info.sheetsCount();
    // A changed count marks the pass as busy, so at least one more pass follows even if no sheet
    // is loading.
    if (count != m_sheets.size()) {
        setSheetCount(count);
        busy = true;
    }
    const std::shared_ptr<pdf::Preview> renderer = pdf::Services::preview();
    const QSize pixels = requestedPixels();
    for (SheetProxy* proxy : m_sheets) {
        const int index = proxy->index();
        // Both ends of the range are visible. The initial range of 0 to 0 covers just the first
        // sheet.
        if (index < m_visibleRange.first || index > m_visibleRange.second || !renderer) {
            proxy->clearImage();
            continue;
        }
        pdf::Preview::Request request;
        request.index = index;
        request.width = pixels.width();
        request.height = pixels.height();
        std::shared_ptr<pdf::PhaseImage> picture = renderer->requestSheet(request);
        // A stale picture of another shape would show the pages distorted.
        if (picture && picture->generation() != renderer->generation() && pixels.height() > 0 &&
            !picture->fullSize().isEmpty()) {
            // Compares the proportions: 800 by 600 asked against 600 by 800 held gives |1 - 1.33 /
            // 0.75| = 0.78, above 0.1, so the picture is dropped and the proxy goes on loading. A
            // mere zoom change keeps the proportions, and the stale picture stays as a stand-by.
            const double asked = double(pixels.width()) / pixels.height();
            const double held = double(picture->fullSize().width()) / picture->fullSize().height();
            if (std::abs(1 - asked / held) > 0.1)
                picture.reset();
        }
        proxy->setPhaseImage(picture);
        busy = busy || proxy->loading();
    }
    if (!busy)
        m_needsUpdate = false;
}

// Reuses the proxies whose index remains: going from 5 sheets to 3 keeps 0 to 2 and deletes 3 and
// 4. The new list is in place before sheetsChanged, and the surplus proxies die only after it, so
// views can let go of them first.
void PreviewPresenter::setSheetCount(int count)
{
    if (count == m_sheets.size())
        return;
    QList<SheetProxy*> sheets;
    for (int index = 0; index < count; ++index)
        sheets.append(index < m_sheets.size() ? m_sheets[index] : new SheetProxy(*this, index));
    for (SheetProxy* proxy : sheets)
        proxy->invalidateMarks();
    const QList<SheetProxy*> old = std::exchange(m_sheets, sheets);
    emit sheetsChanged();
    for (int index = count; index < old.size(); ++index)
        delete old[index];
}

} // namespace declarative
