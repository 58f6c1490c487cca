// What the folder's monitor does and knows, and where its files are.
#include "application/HotFolders/HotFolder.h"

#include "application/HotFolders/HotFolderMonitor.h"

#include <QDir>

// QDir returns an absolute fileName unchanged, without the source folder in front, so callers pass
// names relative to that folder.
QString HotFolder::sourcePath(const QString& fileName) const
{
    return QDir::toNativeSeparators(QDir(m_settings.sourceFolder).absoluteFilePath(fileName));
}

QString HotFolder::sourceProblem() const
{
    return m_monitor->sourceProblem();
}

// The deadline starts to run here, for this folder alone. HotFoldersController::start uses the
// other overload, to share one deadline among its folders.
void HotFolder::startMonitoring(const MonitorTiming& timing)
{
    startMonitoring(timing, QDeadlineTimer(timing.notAnswering));
}

void HotFolder::startMonitoring(const MonitorTiming& timing, const QDeadlineTimer& firstListing)
{
    m_monitor->start(timing, firstListing);
}

void HotFolder::scan()
{
    m_monitor->scan();
}

void HotFolder::stopMonitoring()
{
    m_monitor->stop();
}

void HotFolder::showJobsAnswering(bool answering)
{
    m_monitor->showJobsAnswering(answering);
}

// Gives a sorted copy, which later listings do not change.
QStringList HotFolder::knownFiles() const
{
    return m_monitor->knownFiles().names();
}
