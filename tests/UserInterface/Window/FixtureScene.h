#pragma once

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"

#include <QQuickItem>
#include <QUrl>

namespace interface_test {

// The window's tests' own scene in place of the root view: a text field
// "field", a button "Press me" counting its presses in `presses`, and a drop
// area keeping the dropped URLs in `dropped`.
inline QQuickItem* showFixtureScene(MainWindow& window)
{
    window.qmlWidget()->setSource(QUrl::fromLocalFile(WINDOW_TEST_FOLDER "/qml/FixtureScene.qml"));
    return window.qmlWidget()->rootObject();
}

} // namespace interface_test
