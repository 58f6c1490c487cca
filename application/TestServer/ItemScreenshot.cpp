#include "application/TestServer/ItemScreenshot.h"

#include "application/TestServer/ItemPath.h"
#include "basics/SafeFileWriter.h"

#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>

#include <stdexcept>

namespace spix {

namespace {

// The host's rendered content, in device pixels.
QImage grabHost(const LocatedItem& located)
{
    if (located.widget)
        return located.widget->grabFramebuffer();
    // A platform whose backing store cannot hand out its image (the offscreen
    // one) grabs nothing, but the grab has rendered the scene into the backing
    // store, which the screen hands out.
    const QImage grabbed = located.window->grabWindow();
    if (!grabbed.isNull() || !located.window->screen())
        return grabbed;
    return located.window->screen()->grabWindow(located.window->winId()).toImage();
}

[[noreturn]] void cannotWrite(const QString& file, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("cannot write '%1': %2").arg(file, reason).toStdString());
}

} // namespace

void saveItemScreenshot(const LocatedItem& located, const QString& file)
{
    const QImage window = grabHost(located);
    if (window.isNull())
        throw std::runtime_error("the window could not be grabbed");

    // The window's path means all of it (its root item's size may lag behind the window's).
    QRect pixels = window.rect();
    if (located.item != located.window->contentItem()) {
        const QRectF area = located.item->mapRectToScene(QRectF(0, 0, located.item->width(), located.item->height()));
        const qreal scale = window.devicePixelRatio();
        pixels &= QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
    }
    if (pixels.isEmpty())
        throw std::runtime_error("the item covers no part of its window");

    aux::SafeFileWriter out(file);
    if (!out.open())
        cannotWrite(file, out.errorString());
    if (!window.copy(pixels).save(&out, "PNG"))
        cannotWrite(file,
                    out.errorString().isEmpty() ? QStringLiteral("the image could not be encoded") : out.errorString());
    if (!out.commit())
        cannotWrite(file, out.errorString());
}

} // namespace spix
