/*
 * Compares a newly built sSystemInfo with the same figures read directly from Qt and
 * /proc/meminfo, so no value of a particular machine is written down.
 */
#include "application/Basics/SystemInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

TEST(SystemInfo, DescribesThisMachine)
{
    const sSystemInfo info;
    EXPECT_EQ(info.idealThreadCount, QThread::idealThreadCount());

    QFile meminfo("/proc/meminfo");
    ASSERT_TRUE(meminfo.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch total =
        QRegularExpression(R"(MemTotal:\s+(\d+) kB)").match(QString::fromLatin1(meminfo.readAll()));
    ASSERT_TRUE(total.hasMatch());
    // The kernel's kB are units of 1024 bytes: 16384 kB are 16777216 bytes.
    EXPECT_EQ(info.physicalMemory, total.captured(1).toLongLong() * 1024);

    // The offscreen platform has one screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the geometry in device-independent pixels; a width of 800 at ratio 1.5 is 1200 real
    // pixels.
    const qreal ratio = screen->devicePixelRatio();
    EXPECT_EQ(info.largestScreen, QSize(qRound(screen->geometry().width() * ratio),
                                        qRound(screen->geometry().height() * ratio)));
    EXPECT_DOUBLE_EQ(info.screenDpiX, screen->physicalDotsPerInchX() * ratio);
    EXPECT_DOUBLE_EQ(info.screenDpiY, screen->physicalDotsPerInchY() * ratio);
}
