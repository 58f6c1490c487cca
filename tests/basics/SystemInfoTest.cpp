/*
 * Compares what sSystemInfo reports with the same facts taken from Qt, from /proc/meminfo and from
 * the offscreen platform's fixed screen.
 */
#include "basics/SystemInfo.h"

#include <QFile>
#include <QRegularExpression>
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
    // The kernel's kB are 1024 bytes: 16000000 kB must be reported as 16384000000.
    EXPECT_EQ(info.physicalMemory, total.captured(1).toLongLong() * 1024);

    // The offscreen platform has one screen of 800 x 600 pixels at ratio 1 and 100 dpi.
    EXPECT_EQ(info.largestScreen, QSize(800, 600));
    EXPECT_DOUBLE_EQ(info.screenDpiX, 100.0);
    EXPECT_DOUBLE_EQ(info.screenDpiY, 100.0);
}
