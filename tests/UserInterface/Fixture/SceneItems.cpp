/*
 * Finds items in the main window's QML scene and sends them mouse and key input. Searches start
 * from the content item of the quick window and share one recursive walk that differs only in its
 * test. Mouse events go to the widget that shows the scene, while key events go to the quick
 * window, which passes them to the item with focus.
 */
#include "tests/UserInterface/Fixture/SceneItems.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace interface_test {

namespace {

// Tests each child before that child's own descendants, and finishes one branch before its next
// sibling. The starting item itself is not tested.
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

// Sent where the window system's events arrive: the widget that shows the
// scene, which hands them on to the scene as it does for a user.
void sendMouse(QQuickItem* item, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The window is not checked for null: the item has to come from the scene of a main window
    // that still exists.
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    QWidget* view = window->qmlWidget();
    // The scene position doubles as the position in the view. An unscaled item of 100 by 20 at
    // (10, 40) in the scene is hit at (60, 50).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent event(type, centre, view->mapToGlobal(centre.toPoint()), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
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
        // The validity check keeps items without a "text" property from matching when the text
        // sought is empty. An item inside a hidden parent counts as hidden.
        return item->isVisible() && shown.isValid() && shown.toString() == text;
    });
}

QQuickItem* findItemBelow(QQuickItem* top, const QString& objectName)
{
    return findBelow(top, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

void rightClickItem(QQuickItem* item)
{
    sendMouse(item, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    // The held buttons are those left after the event, hence none on a release.
    sendMouse(item, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
}

void doubleClickItem(QQuickItem* item)
{
    sendMouse(item, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(item, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The second press arrives as the double-click event itself, so no separate press is sent
    // before it.
    sendMouse(item, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    sendMouse(item, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void hoverItem(QQuickItem* item)
{
    sendMouse(item, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void pressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QQuickItem* top = sceneTop();
    if (!top)
        return;
    // Without a scene the key is dropped silently. Otherwise press and release are both delivered
    // before the function returns, but effects that the program defers still need a wait.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(top->window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(top->window(), &release);
}

} // namespace interface_test
