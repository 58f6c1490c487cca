/*
 * Runs one system program synchronously and reduces its outcome to a string for the caller to
 * show.
 */
#include "tests/support/SystemCommand.h"

#include <QProcess>
#include <QStandardPaths>

namespace folvane::test {

namespace {

// In milliseconds, for the wait on the program's end.
constexpr int commandLimit = 60000;

} // namespace

QString systemProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

QString runSystemCommand(const QString& program, const QStringList& arguments, QString* output, const QByteArray& input)
{
    const QString found = systemProgram(program);
    if (found.isEmpty())
        return program + " is not installed here";
    QProcess process;
    process.start(found, arguments);
    process.write(input);
    // Without the closed channel, a program that reads its input to the end would wait until the
    // limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(commandLimit)) {
        process.kill();
        process.waitForFinished();
        return program + " did not end";
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Set for a failed run too, but left untouched when the program is not found or does not end
    // in time.
    if (output)
        *output = said;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return (said + QString::fromLocal8Bit(process.readAllStandardError())).trimmed();
    return QString();
}

} // namespace folvane::test
