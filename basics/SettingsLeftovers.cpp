#include "basics/SettingsLeftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>

namespace aux {

namespace {

constexpr int temporaryPartLength = 6;

bool isTemporaryPart(const QString& text)
{
    if (text.size() != temporaryPartLength)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

// Only a process known to be gone: another machine's, or a number that is
// now someone else's, keeps its lock.
bool ownerIsGone(const QLockFile& lock)
{
    qint64 process = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&process, &host, &application) || host != QSysInfo::machineHostName() || process <= 0)
        return false;
    return ::kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

} // namespace

void removeSettingsLeftovers(const QString& file)
{
    const QFileInfo settings(file);
    const QFileInfo lockFile(file + QStringLiteral(".lock"));
    if (!lockFile.exists())
        return;
    const QDateTime lockedAt = lockFile.lastModified();
    QLockFile lock(lockFile.filePath());
    // Taken, the lock keeps any other process's QSettings from writing meanwhile.
    if (!ownerIsGone(lock) || !lock.tryLock(0))
        return;
    const QString prefix = settings.fileName() + QLatin1Char('.');
    const QFileInfoList candidates =
        settings.dir().entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (isTemporaryPart(candidate.fileName().mid(prefix.size())) && candidate.lastModified() >= lockedAt)
            QFile::remove(candidate.filePath());
    }
}

} // namespace aux
