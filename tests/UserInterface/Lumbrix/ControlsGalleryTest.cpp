/*
 * Loads one QML scene into a widget, draws it, checks the picture by its size and number of
 * colours, and saves it. The warnings handler is connected before the source is set, so that it
 * hears what the loading reports.
 */
#include "UserInterface/Lumbrix/QmlWidget.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQmlError>
#include <QSet>

#include <gtest/gtest.h>

// Renders every control offscreen and keeps the picture for review.
TEST(ControlsGallery, DrawsEveryControlWithoutWarnings)
{
    QWidget window;
    auto* widget = new QmlWidget(&window, &window);
    QStringList warnings;
    QObject::connect(widget->engine(), &QQmlEngine::warnings, [&](const QList<QQmlError>& reported) {
        for (const QQmlError& warning : reported)
            warnings.append(warning.toString());
    });
    // The widget takes the root item's size, which is where the 580 by 460 below comes from.
    widget->setResizeMode(QQuickWidget::SizeViewToRootObject);
    widget->setSource(QUrl::fromLocalFile(LUMBRIX_TEST_FOLDER "/ControlsGallery.qml"));
    window.show();
    const QImage image = widget->grabFramebuffer();

    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    ASSERT_EQ(image.size(), QSize(580, 460));
    QSet<QRgb> colours;
    // Every second pixel both ways gives 290 by 230 samples; a blank picture would yield a single
    // colour.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 50) << "text, frames and fills are drawn";

    ASSERT_TRUE(QDir().mkpath(LUMBRIX_REVIEW_FOLDER));
    EXPECT_TRUE(image.save(LUMBRIX_REVIEW_FOLDER "/lumbrix-controls.png"));
}
