/*
 * Gathers processor, memory and screen facts in the constructor; with no screen listed, the size
 * stays -1 by -1 and both densities 0.
 */
#include "basics/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <sys/sysinfo.h>

namespace {

std::int64_t installedMemory()
{
    struct sysinfo info
    { };
    if (sysinfo(&info) != 0)
        return 0;
    // totalram counts blocks of mem_unit bytes; widening first keeps the product from overflowing
    // a 32-bit long.
    return static_cast<std::int64_t>(info.totalram) * info.mem_unit;
}

} // namespace

sSystemInfo::sSystemInfo()
    : idealThreadCount(QThread::idealThreadCount())
    , physicalMemory(installedMemory())
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        // Geometry is in logical pixels: 1440 x 900 at ratio 2 becomes 2880 x 1800.
        const QSize pixels(qRound(screen->geometry().width() * ratio), qRound(screen->geometry().height() * ratio));
        if (pixels.width() + pixels.height() > largestScreen.width() + largestScreen.height()) {
            largestScreen = pixels;
            screenDpiX = screen->physicalDotsPerInchX() * ratio;
            screenDpiY = screen->physicalDotsPerInchY() * ratio;
        }
    }
}
