/*
 * Checks the size of a NativeWindow on a screen with two device pixels to each logical one.
 */
#include "plugin/WorkingModalDialog/NativeWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TEST(NativeWindow, TheWindowIsTheImageInTheScreensDevicePixels)
{
    // The expected size holds only at this ratio: 600 by 200 image pixels halved are 300 by 100.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    const NativeWindow window("Work in progress...", QImage(600, 200, QImage::Format_ARGB32));
    EXPECT_EQ(window.getHandle()->size(), QSize(300, 100));
}
