#include "tests/UserInterface/Fixture/SceneItems.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

void pressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QQuickItem* top = sceneTop();
    if (!top)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(top->window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(top->window(), &release);
}

} // namespace interface_test
