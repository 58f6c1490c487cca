#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/UserInterface/Fixture/SceneItems.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace interface_test {

QQuickItem* item(const QString& objectName)
{
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << objectName.toStdString();
    return found;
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
