#include "basics/RecentFiles.h"

#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/qt/mru/PathsToConvenientNames.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace aux {

namespace {

constexpr int maximumRecentFiles = 20;

// An export on a pool thread remembers its output while the interface reads.
struct LastUsedPath
{
    QMutex mutex;
    QString path;
};

LastUsedPath& lastUsed()
{
    static LastUsedPath last;
    return last;
}

} // namespace

QStringList recentFiles(const Settings& settings)
{
    const QVariant stored = settings.get(settings_keys::recentFiles, QStringList());
    if (stored.userType() == QMetaType::QStringList)
        return stored.toStringList();
    // The platform's settings file gives a list of one back as plain text.
    if (stored.userType() == QMetaType::QString && !stored.toString().isEmpty())
        return {stored.toString()};
    return {};
}

void addRecentFile(const QString& path, Settings& settings)
{
    toolbox::qt::mru::PathsToConvenientNames list(recentFiles(settings));
    list.addFile(QFileInfo(path).absoluteFilePath());
    list.clampTo(maximumRecentFiles);
    settings.set(settings_keys::recentFiles, list.paths());
}

void removeRecentFile(const QString& path, Settings& settings)
{
    toolbox::qt::mru::PathsToConvenientNames list(recentFiles(settings));
    list.removeFile(QFileInfo(path).absoluteFilePath());
    settings.set(settings_keys::recentFiles, list.paths());
}

QString lastUsedPath()
{
    LastUsedPath& last = lastUsed();
    QMutexLocker lock(&last.mutex);
    return last.path;
}

void rememberLastUsedPath(const QString& path)
{
    // Closing the source names no file to start from.
    if (path.isEmpty())
        return;
    LastUsedPath& last = lastUsed();
    QMutexLocker lock(&last.mutex);
    last.path = path;
}

} // namespace aux
