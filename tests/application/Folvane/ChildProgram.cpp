#include "tests/application/Folvane/ChildProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace program_test {

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    return environment;
}

ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessEnvironment(environmentWithoutDisplay());
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

ProgramRun runChild(const QStringList& arguments)
{
    return runWithoutDisplay(FOLVANE_PROGRAM, arguments);
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quillmoor/Folvane";
}

QString defaultLog()
{
    return dataFolder() + "/logs/application-3.txt";
}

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
