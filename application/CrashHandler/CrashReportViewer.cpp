#include "application/CrashHandler/BreakpadLib.h"

#include "application/Basics/FileBrowser.h"
#include "application/Basics/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BreakpadLib {

void ShowErrorMessage(const QString& dumpPath, const QString& applicationName, const QString& logFile,
                      const QString& supportAddress)
{
    const QFileInfo dump(dumpPath);
    const QString folder = QDir::toNativeSeparators(dump.absolutePath());
    const QString logCopy = dump.completeBaseName() + QStringLiteral("_log.txt");
    // QFile::copy never replaces an existing copy.
    QFile::copy(QDir(folder).filePath(logFile), QDir(folder).filePath(logCopy));

    aux::openFolder(folder);
    MsgBox::alert(QStringLiteral("Fatal Error"),
                  QStringLiteral("Something went wrong and %1 has crashed.").arg(applicationName),
                  QStringLiteral("Please open the folder:\n\n%1\n\nThen send the following files to %2:\n\n%3\n%4\n\n"
                                 "Sorry about that.")
                      .arg(folder, supportAddress, dump.fileName(), logCopy),
                  nullptr);
}

} // namespace BreakpadLib
