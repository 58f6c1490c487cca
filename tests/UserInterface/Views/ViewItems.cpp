#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/UserInterface/Fixture/SceneItems.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

namespace interface_test {

QQuickItem* item(const QString& objectName)
{
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << objectName.toStdString();
    return found;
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

void chooseEntry(const QString& comboBox, int index)
{
    QQuickItem* combo = item(comboBox);
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

QString taskIconOf(int row)
{
    QQuickItem* job = findItem("job" + QString::number(row));
    QQuickItem* icon = job ? findItemBelow(job, "taskIcon") : nullptr;
    return icon ? icon->property("source").toUrl().fileName() : QString();
}

} // namespace interface_test
