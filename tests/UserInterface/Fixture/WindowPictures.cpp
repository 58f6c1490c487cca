#include "tests/UserInterface/Fixture/WindowPictures.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace interface_test {

namespace {

// How many open popups lie under this one: a submenu is drawn over its menu.
int popupDepth(const QWidget* popup)
{
    int depth = 0;
    for (const QWidget* above = popup->parentWidget(); above; above = above->parentWidget())
        depth += above->windowType() == Qt::Popup ? 1 : 0;
    return depth;
}

QList<QWidget*> openPopups()
{
    QList<QWidget*> popups;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup)
            popups.append(widget);
    }
    std::stable_sort(popups.begin(), popups.end(),
                     [](const QWidget* a, const QWidget* b) { return popupDepth(a) < popupDepth(b); });
    return popups;
}

} // namespace

QImage grabWindow()
{
    QWidget* window = AppController::mainWindow();
    if (!window)
        return {};
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    // The widget paints the scene's last frame; a grab renders it as it is now.
    if (auto* mainWindow = qobject_cast<MainWindow*>(window); mainWindow && mainWindow->qmlWidget()) {
        QmlWidget* scene = mainWindow->qmlWidget();
        painter.drawImage(scene->mapTo(window, QPoint(0, 0)), scene->grabFramebuffer());
    }
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget* popup : openPopups())
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    return picture;
}

} // namespace interface_test
