// The command-line imposition test: a source PDF imposed with a preset and the
// sheets compared with a stored reference.
#include "application/Shell/CommandLineRuns.h"

#include "application/Shell/AppController.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/RunJob.h"
#include "basics/FileNames.h"
#include "toolbox/logger/log.h"
#include "tools/JobSnapshot.h"

#include <QFileInfo>

using toolbox::logger::error;
using toolbox::logger::info;

// Returns 0 only when the comparison succeeds and -1 for every failure, with the checks of the
// options done before the job is loaded.
int runImpositionTest(const ParametersParser& parser)
{
    info() << "Command-line imposition-test mode started";
    // Taken without a check, so the parser must hold at least one file name; later ones are
    // ignored.
    const QString source = QFileInfo(parser.filenames().first()).absoluteFilePath();
    if (!aux::hasSuffix(source, QStringLiteral("pdf"))) {
        error() << "There must be an input PDF file for --imposition-test command\n";
        return -1;
    }
    info() << "Source file: " << source;
    const std::optional<aux::OpenedFile> opened = sourceOfRun(parser, source);
    if (!opened)
        return -1;
    const std::optional<RunPreset> preset = presetOfRun(parser);
    if (!preset)
        return -1;
    // Nothing comes back both when the option is absent and when its path does not exist, so one
    // message covers both.
    const std::optional<QString> reference = existingFileOption(parser, QStringLiteral("reference"));
    if (!reference) {
        error() << "Error: XML reference file doesn't exist";
        return -1;
    }
    info() << "Using XML reference: " << *reference;

    // Must come before the comparison, which is given only the reference path and works on the job
    // loaded here.
    if (!loadRunJob(source, *opened, *preset))
        return -1;
    const test::SnapshotComparison comparison = AppController::instance().runImpositionTest(*reference);
    if (!comparison.ok) {
        error() << "Imposition test failed with error = '" << comparison.message << "'";
        return -1;
    }
    info() << "Imposition test succeeded";
    return 0;
}
