/*
 * Runs the built program, or another one, as a child process and collects its exit code and
 * output, and finds what tests need around it: an environment without a display, an X display that
 * nobody serves, the log's entries and the test server's port. The port is found by reading the
 * default log until the server's start is announced there.
 */
#include "tests/application/Folvane/ChildProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

namespace program_test {

// Without these variables a child can neither reach the desktop of whoever runs the tests nor take
// over the Qt platform chosen for them.
QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    return environment;
}

namespace {

ProgramRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    // A child that times out or crashes fails the test, but the run is still returned with
    // whatever was collected.
    EXPECT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

} // namespace

ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment)
{
    return run(program, arguments, environment);
}

ProgramRun runChild(const QStringList& arguments, const QProcessEnvironment& environment)
{
    return run(FOLVANE_PROGRAM, arguments, environment);
}

// Finds a display number without a socket file, a listed Unix socket or an answer on TCP. For :99
// these are /tmp/.X11-unix/X99 and port 6099.
QString staleXDisplay()
{
    QFile listeningSockets("/proc/net/unix");
    listeningSockets.open(QIODevice::ReadOnly);
    const QByteArray listening = listeningSockets.readAll();
    for (int number = 99; number < 200; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (QFile::exists(socket) || listening.contains(socket.toUtf8()))
            continue;
        QTcpSocket tcp;
        tcp.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(6000 + number));
        if (!tcp.waitForConnected(1000))
            return QStringLiteral(":%1").arg(number);
    }
    ADD_FAILURE() << "every X display from :99 to :199 answers";
    return QString();
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quillmoor/Folvane";
}

QString defaultLog()
{
    return dataFolder() + "/logs/application-3.txt";
}

// Gives each entry's first line without its nine leading characters. Lines that begin with a blank
// continue an entry and are dropped. A log that doesn't exist yet gives an empty list, so callers
// can poll.
QStringList logEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(' '))
            entries.append(line.mid(9).trimmed());
    }
    return entries;
}

// Polls for up to a minute and returns -1 if no server was announced. The first matching entry in
// the log decides.
int testServerPort()
{
    static const QRegularExpression started("^INFORMATION: Spix server started on port (\\d+)$");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        for (const QString& entry : logEntries(defaultLog())) {
            const QRegularExpressionMatch match = started.match(entry);
            if (match.hasMatch())
                return match.captured(1).toInt();
        }
        QThread::msleep(20);
    }
    return -1;
}

} // namespace program_test
