// The command-line imposition: a source PDF imposed with a preset into a
// destination PDF. Every check runs before anything is written, and the engine
// puts the output in place of an existing destination only once it is complete.
#include "application/Shell/CommandLineRuns.h"

#include "application/Basics/FileNames.h"
#include "application/Basics/SameFile.h"
#include "application/Shell/AppController.h"
#include "application/Shell/ImposeRunOutcome.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/RunJob.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFileInfo>

using toolbox::logger::error;
using toolbox::logger::info;

namespace {

// A file its owner may not write is protected, even from a run with the
// rights to replace it anyway.
bool isReplaceable(const QFileInfo& file)
{
    return file.isFile() && file.isWritable() && file.permission(QFileDevice::WriteOwner);
}

// The reason the imposition of source into destination cannot start; null
// when it can.
const char* fileProblem(const QFileInfo& source, const QFileInfo& destination)
{
    if (!source.isFile())
        return "Error: source file doesn't exist";
    // A batch name template can name the source itself.
    if (aux::isSameFile(source.filePath(), destination.filePath()))
        return "Error: destination file is the same as the source file";
    if (!destination.absoluteDir().exists())
        return "Error: destination path doesn't exist";
    if (destination.isDir())
        return "Error: destination is a folder";
    if (destination.exists() && !isReplaceable(destination))
        return "Error: destination file already exists and protected from writing";
    return nullptr;
}

} // namespace

int runImposition(const ParametersParser& parser)
{
    info() << "Command-line imposition mode started";
    QStringList files;
    for (const QString& file : parser.filenames()) {
        if (aux::hasSuffix(file, QStringLiteral("pdf")))
            files.append(file);
    }
    if (files.size() != 2) {
        error() << "There must be input and output PDF files for --impose command\n";
        return -1;
    }
    const QFileInfo source(QFileInfo(files[0]).absoluteFilePath());
    const QFileInfo destination(QFileInfo(files[1]).absoluteFilePath());
    info() << "Source file: " << source.filePath();
    info() << "Destination file: " << destination.filePath();
    if (const char* problem = fileProblem(source, destination)) {
        error() << problem;
        return -1;
    }
    const std::optional<QString> preset = presetOfRun(parser);
    if (!preset)
        return -1;
    loadRunJob(source.filePath(), *preset);
    if (!jobBuildsSheets())
        return -1;
    AppController::instance().imposeWholeDocumentConsole(destination.filePath());
    logImposeWarnings();
    info() << "File successfully imposed";
    return 0;
}
