#pragma once

#include <QString>
#include <QStringList>

class Settings;

namespace aux {

// The recently opened files kept in the settings store, most recent first.
QStringList recentFiles(const Settings& settings);
// Puts the file's absolute path first, keeping at most 20 entries.
void addRecentFile(const QString& path, Settings& settings);
void removeRecentFile(const QString& path, Settings& settings);

// The file the user opened or wrote last in this run, for the next file
// dialog to start from; empty until one is remembered. Any thread.
QString lastUsedPath();
// An empty path keeps the one remembered before.
void rememberLastUsedPath(const QString& path);

} // namespace aux
