#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

class BatchModeController;

namespace interface_test {

// The item of the scene by its object name; a missing one fails the test.
QQuickItem* item(const QString& objectName);

// Chooses the entry of a combo box of the scene as a click on it does.
void chooseEntry(const QString& comboBox, int index);

// The controller of the batch view shown.
BatchModeController& batchController();

// The sources dropped on the batch view, its first preset and an output
// folder chosen, started.
void startBatchJobs(const QStringList& sources);

// The file name of the state icon in the row of a job list, as
// "task-done-u.png"; empty when the row is missing.
QString taskIconOf(int row);

} // namespace interface_test
