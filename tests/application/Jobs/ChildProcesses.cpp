#include "tests/application/Jobs/ChildProcesses.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <functional>

namespace folvane::test {

namespace {

struct ProcessState
{
    char state = 0;
    qint64 parent = -1;
};

// From /proc/<pid>/stat; the command name before the fields may hold blanks
// and parentheses, so they are counted from its end. Nothing when the process
// is gone.
ProcessState stateOf(const QString& process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields[0].isEmpty())
        return {};
    return {fields[0][0], fields[1].toLongLong()};
}

// The processes /proc lists for which the test holds.
QList<qint64> processesWhere(const std::function<bool(const QString& process)>& test)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 process = entry.toLongLong(&isPid);
        if (isPid && test(entry))
            found.append(process);
    }
    return found;
}

} // namespace

QList<qint64> childProcessesOf(qint64 parent)
{
    return processesWhere([parent](const QString& process) {
        const ProcessState state = stateOf(process);
        return state.parent == parent && state.state != 'Z';
    });
}

QList<qint64> processesWithEnvironment(const QByteArray& entry)
{
    // A zombie's environment reads empty.
    return processesWhere([&entry](const QString& process) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(process));
        return environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(entry);
    });
}

bool hasEnded(qint64 process)
{
    const char state = stateOf(QString::number(process)).state;
    return state == 0 || state == 'Z';
}

bool endsWithin(qint64 process, std::chrono::milliseconds limit)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (hasEnded(process))
            return true;
        if (waited.elapsed() >= limit.count())
            return false;
        QThread::msleep(10);
    }
}

} // namespace folvane::test
