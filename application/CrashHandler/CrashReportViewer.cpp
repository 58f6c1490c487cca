#include "application/CrashHandler/BreakpadLib.h"

#include "basics/FileBrowser.h"
#include "basics/MsgBox.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BreakpadLib {

namespace {

// Where nobody can close the alert (a server, a container), the viewer would
// wait for ever: the report goes to the console and the end of the crashed
// run's log instead, after the copy, which stays as the run left it.
void writeReport(const QString& crashedRunLog, const QString& message, const QString& details)
{
    toolbox::logger::log::instance().initialize(crashedRunLog.toStdString(), toolbox::logger::log::appended);
    toolbox::logger::error().streamMultiline((message + QLatin1Char('\n') + details).toStdString());
}

} // namespace

void ShowErrorMessage(const QString& dumpPath, const QString& applicationName, const QString& logFile,
                      const QString& supportAddress)
{
    const QFileInfo dump(dumpPath);
    const QString folder = QDir::toNativeSeparators(dump.absolutePath());
    const QString crashedRunLog = QDir(folder).filePath(logFile);
    const QString logCopy = dump.completeBaseName() + QStringLiteral("_log.txt");
    // QFile::copy never replaces an existing copy.
    QFile::copy(crashedRunLog, QDir(folder).filePath(logCopy));

    const QString message = QStringLiteral("Something went wrong and %1 has crashed.").arg(applicationName);
    const QString details =
        QStringLiteral("Please open the folder:\n\n%1\n\nThen send the following files to %2:\n\n%3\n%4\n\n"
                       "Sorry about that.")
            .arg(folder, supportAddress, dump.fileName(), logCopy);
    if (!MsgBox::canBeSeen()) {
        writeReport(crashedRunLog, message, details);
        return;
    }
    aux::openFolder(folder);
    MsgBox::alert(QStringLiteral("Fatal Error"), message, details, nullptr);
}

} // namespace BreakpadLib
