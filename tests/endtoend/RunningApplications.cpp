/*
 * Finds processes by walking /proc and keeps those whose executable and HOME entry both match, so
 * an application running under another home is neither listed nor killed. The listing of the built
 * application and the killing both rest on runningProcesses.
 */
#include "tests/endtoend/RunningApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace endtoend_test {
namespace {

QList<QByteArray> zeroSeparated(const QString& file)
{
    QFile content(file);
    // A process can end after the folder listing; its file then no longer opens, and the empty
    // list makes the caller skip it for want of a HOME entry.
    if (!content.open(QIODevice::ReadOnly))
        return {};
    // A zero byte ends each entry, so "a\0b\0" splits into "a", "b" and an empty part. Only that
    // last part goes; an empty argument further forward keeps its place.
    QList<QByteArray> parts = content.readAll().split('\0');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

} // namespace

std::vector<RunningApplication> runningApplications()
{
    return runningProcesses(FOLVANE_PROGRAM);
}

std::vector<RunningApplication> runningProcesses(const QString& executable)
{
    // The exe link names the resolved file, so a path that leads through a symbolic link would
    // match no process.
    const QString program = QFileInfo(executable).canonicalFilePath();
    const QByteArray home = "HOME=" + qgetenv("HOME");
    std::vector<RunningApplication> found;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const int pid = entry.toInt(&isProcess);
        if (!isProcess || QFileInfo("/proc/" + entry + "/exe").symLinkTarget() != program)
            continue;
        if (!zeroSeparated("/proc/" + entry + "/environ").contains(home))
            continue;
        RunningApplication application{pid, {}};
        const QList<QByteArray> arguments = zeroSeparated("/proc/" + entry + "/cmdline");
        for (int at = 1; at < arguments.size(); ++at)
            application.arguments.push_back(arguments[at].toStdString());
        found.push_back(application);
    }
    return found;
}

void killRunningApplications()
{
    for (const RunningApplication& application : runningApplications())
        ::kill(application.pid, SIGKILL);
}

} // namespace endtoend_test
