#pragma once

#include <QString>
#include <QVariantList>

// The installer modes of the program; each result is the process exit code:
// 0 every entry done, 1 some entry failed, 2 no readable plan.

// Whether an installer mode may write its log at the path: never through a
// symbolic link, which the privileged run would follow to any file. Start-up
// asks before the log's first entry.
bool installerLogAccepted(const QString& logPath);

// Carries out the plan file that the interface wrote.
int installPluginsFromPlan(const QString& planPath);
// Removes the plug-in link of every Acrobat installation found.
int uninstallAllPlugins();
// Makes and removes the plan's links, logging each step; 0 or 1.
int executeInstallationPlan(const QVariantList& plan);
