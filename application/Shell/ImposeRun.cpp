// The command-line imposition: a source PDF imposed with a preset into a
// destination PDF. Every check runs before anything is written, and the engine
// puts the output in place of an existing destination only once it is complete.
#include "application/Shell/CommandLineRuns.h"

#include "application/Shell/AppController.h"
#include "application/Shell/ImposeRunOutcome.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/RunJob.h"
#include "application/Shell/RunOutcomeRecord.h"
#include "application/Shell/TerminationCancels.h"
#include "basics/FileNames.h"
#include "basics/WriteTarget.h"
#include "toolbox/logger/log.h"

#include <QFileInfo>

using toolbox::logger::info;

namespace {

// The reason the imposition of the source into the destination cannot start;
// empty when it can. The destination is judged as the file writer judges it.
QString destinationProblem(const struct stat& source, const QString& destination)
{
    const aux::WriteTarget target(destination);
    // A batch name template can name the source itself, and a link or a
    // second name of it can too.
    if (target.existing() && aux::isSameInode(*target.existing(), source))
        return QStringLiteral("Error: destination file is the same as the source file");
    return aux::problemText(target.problem(), target.reason(), aux::FileRole::Target, aux::ProblemReader::CommandLine);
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
        logRunError(QStringLiteral("There must be input and output PDF files for --impose command\n"));
        return -1;
    }
    const QString sourcePath = QFileInfo(files[0]).absoluteFilePath();
    // Written as named: a relative name is reached through the working folder
    // itself, which a job's child holds, not through a path made of it.
    const QString& destination = files[1];
    info() << "Source file: " << sourcePath;
    info() << "Destination file: " << QFileInfo(destination).absoluteFilePath();
    const std::optional<aux::OpenedFile> source = sourceOfRun(parser, sourcePath);
    if (!source)
        return -1;
    if (const QString problem = destinationProblem(source->status, destination); !problem.isEmpty()) {
        logRunError(problem);
        return -1;
    }
    const std::optional<RunPreset> preset = presetOfRun(parser);
    if (!preset)
        return -1;
    if (!loadRunJob(sourcePath, *source, *preset))
        return -1;
    if (!jobBuildsSheets())
        return -1;
    // The job that started the run stops it so, and its earlier output stays.
    const TerminationCancels cancel;
    if (!AppController::instance().imposeWholeDocumentConsole(destination, &cancel.flag())) {
        noteRunCancelled();
        logRunError(QStringLiteral("Imposition cancelled: the destination file was not written"));
        return -1;
    }
    logImposeWarnings();
    info() << "File successfully imposed";
    return 0;
}
