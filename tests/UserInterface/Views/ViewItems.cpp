/*
 * Finds scene items by object name and works the batch view through them. Starting jobs goes
 * through a drop, the preset box, the controller and a click, in that order.
 */
#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/UserInterface/Fixture/FileDrops.h"
#include "tests/UserInterface/Fixture/SceneItems.h"

#include "application/Batch/BatchModeController.h"
#include "application/TestServer/ItemInput.h"

#include <QDir>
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
    // Setting the index does not emit "activated", which a user's choice does, so the signal is
    // sent separately.
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

BatchModeController& batchController()
{
    return *qvariant_cast<BatchModeController*>(item("batchView")->property("batchModeController"));
}

void startBatchJobs(const QStringList& sources)
{
    EXPECT_TRUE(dropFiles(sources));
    chooseEntry("batchPreset", 0);
    batchController().setOutputFolder(QDir::temp().filePath("imposed"));
    spix::clickItem(item("batchStart"));
}

QString taskIconOf(int row)
{
    QQuickItem* job = findItem("job" + QString::number(row));
    // Searched below the row, since each row has an icon of the same name.
    QQuickItem* icon = job ? findItemBelow(job, "taskIcon") : nullptr;
    return icon ? icon->property("source").toUrl().fileName() : QString();
}

} // namespace interface_test
