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

} // namespace aux
