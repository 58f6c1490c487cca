#include "tests/UserInterface/Fixture/SceneItems.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace interface_test {

namespace {

QQuickItem* findBelow(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
{
    for (QQuickItem* child : item->childItems()) {
        if (wanted(child))
            return child;
        if (QQuickItem* found = findBelow(child, wanted))
            return found;
    }
    return nullptr;
}

// The top of the scene: the root view and the popups' layer above it.
QQuickItem* sceneTop()
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    return window && window->qmlWidget() ? window->qmlWidget()->quickWindow()->contentItem() : nullptr;
}

QQuickItem* findInScene(const std::function<bool(QQuickItem*)>& wanted)
{
    QQuickItem* top = sceneTop();
    return top ? findBelow(top, wanted) : nullptr;
}

} // namespace

QQuickItem* findItem(const QString& objectName)
{
    return findInScene([&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* findItemShowing(const QString& text)
{
    return findInScene([&](QQuickItem* item) {
        const QVariant shown = item->property("text");
        return item->isVisible() && shown.isValid() && shown.toString() == text;
    });
}

QQuickItem* findItemBelow(QQuickItem* top, const QString& objectName)
{
    return findBelow(top, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

void rightClickItem(QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint global = item->window()->mapToGlobal(centre.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &release);
}

} // namespace interface_test
