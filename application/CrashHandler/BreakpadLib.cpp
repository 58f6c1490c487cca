/*
 * Works out the absolute dump folder and log path once and hands them to prepareHandler with the
 * program's own path. The folder kept in dumpFolder doubles as the mark that setup has run.
 */
#include "application/CrashHandler/BreakpadLib.h"

#include "application/CrashHandler/CrashSignalHandler.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace BreakpadLib {

namespace {

// Set once, before the handler that reads it is installed.
QString dumpFolder;

} // namespace

bool SetupHandler(const QString& folder)
{
    if (!dumpFolder.isEmpty())
        return false;
    const QString absolute = QDir(toolbox::platform::temporaryFolder()).absoluteFilePath(folder);
    dumpFolder = QDir::toNativeSeparators(QDir::cleanPath(absolute));

    std::filesystem::path logFile = toolbox::logger::log::instance().path();
    // The viewer takes a relative log path against the dump's folder, not this run's working
    // directory, so it is made absolute here.
    if (!logFile.empty())
        logFile = std::filesystem::absolute(logFile);
    prepareHandler(QFile::encodeName(dumpFolder).toStdString(),
                   QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(), logFile.string());
    return true;
}

} // namespace BreakpadLib
