/*
 * Keeps the recent files in the settings alone: each change loads the stored list, edits it and
 * stores it whole, with nothing cached between calls.
 */
#include "application/Basics/RecentFiles.h"

#include "application/Basics/Settings.h"
#include "application/Basics/SettingsKeys.h"
#include "toolbox/qt/mru/PathsToConvenientNames.h"

#include <QFileInfo>

namespace aux {

namespace {

constexpr int maximumRecentFiles = 20;

} // namespace

QStringList recentFiles(const Settings& settings)
{
    const QVariant stored = settings.get(settings_keys::recentFiles, QStringList());
    if (stored.userType() == QMetaType::QStringList)
        return stored.toStringList();
    // The platform's settings file gives a list of one back as plain text.
    if (stored.userType() == QMetaType::QString && !stored.toString().isEmpty())
        return {stored.toString()};
    // An empty string or a value of another type ends here, giving no entries instead of one blank
    // path.
    return {};
}

void addRecentFile(const QString& path, Settings& settings)
{
    toolbox::qt::mru::PathsToConvenientNames list(recentFiles(settings));
    list.addFile(QFileInfo(path).absoluteFilePath());
    // Cut after adding: 20 stored entries and a new path make 21, brought back to 20.
    list.clampTo(maximumRecentFiles);
    settings.set(settings_keys::recentFiles, list.paths());
}

void removeRecentFile(const QString& path, Settings& settings)
{
    toolbox::qt::mru::PathsToConvenientNames list(recentFiles(settings));
    // Made absolute as addRecentFile does, so a relative path matches its stored entry.
    list.removeFile(QFileInfo(path).absoluteFilePath());
    settings.set(settings_keys::recentFiles, list.paths());
}

} // namespace aux
