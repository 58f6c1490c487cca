/*
 * Turns a file problem into the one line its reader gets. problemText returns nothing for no
 * problem and otherwise hands over to one of two helpers: the job log's lines go through
 * translate, the command line's are fixed English. Both helpers choose by role first and then by
 * problem, and cases without wording of their own fall to a default that ends with the reason.
 */
#include "basics/FileProblem.h"

#include "basics/Translate.h"

namespace aux {

namespace {

QString inJobLog(FileProblem problem, const QString& reason, FileRole role)
{
    // Source and preset return from every inner case, so only a target gets past this switch to
    // the second one below.
    switch (role) {
    case FileRole::Source:
        switch (problem) {
        case FileProblem::Missing:
            return translate("Batch", "Source file does not exist");
        case FileProblem::NotRegularFile:
            return translate("Batch", "Source file is not a regular file");
        default:
            return translate("Batch", "Source file can't be read: %1").arg(reason);
        }
    case FileRole::Preset:
        switch (problem) {
        case FileProblem::Missing:
            return translate("Batch", "Preset file does not exist");
        case FileProblem::NotRegularFile:
            return translate("Batch", "Preset file is not a regular file");
        default:
            return translate("Batch", "Preset file can't be read: %1").arg(reason);
        }
    case FileRole::Target:
        break;
    }
    switch (problem) {
    case FileProblem::Missing:
    case FileProblem::Unreachable:
        return translate("Batch", "Can't make a folder for the output beside the target file: %1").arg(reason);
    case FileProblem::Refused:
        return translate("Batch", "Target file can't be written: %1").arg(reason);
    case FileProblem::Protected:
        return translate("Batch", "Target file already exists and is protected from writing");
    // Folder, NotRegularFile and NotWritable arrive here, told apart only by the reason.
    default:
        return translate("Batch", "The output could not take the target file's place: %1").arg(reason);
    }
}

QString onCommandLine(FileProblem problem, const QString& reason, FileRole role, const QString& path)
{
    if (role == FileRole::Target) {
        // NotRegularFile has no case for a target, so a FIFO there reads "destination file can't
        // be written: " and the reason.
        switch (problem) {
        case FileProblem::Missing:
            return QStringLiteral("Error: destination path doesn't exist");
        case FileProblem::Folder:
            return QStringLiteral("Error: destination is a folder");
        case FileProblem::Protected:
            return QStringLiteral("Error: destination file already exists and protected from writing");
        default:
            return QStringLiteral("Error: destination file can't be written: ") + reason;
        }
    }
    // Only the preset's line names its path. The reason is appended later with + and not through
    // arg, so a "%1" inside the path stays as it is.
    const QString file = role == FileRole::Source ? QStringLiteral("Error: source file")
                                                  : QStringLiteral("Error: preset file '%1'").arg(path);
    switch (problem) {
    case FileProblem::Missing:
        return file + QStringLiteral(" doesn't exist");
    // The reason names what it is: "a FIFO", "a folder".
    case FileProblem::NotRegularFile:
        return file + QStringLiteral(" is ") + reason;
    default:
        return file + QStringLiteral(" can't be read: ") + reason;
    }
}

} // namespace

QString problemText(FileProblem problem, const QString& reason, FileRole role, ProblemReader reader,
                    const QString& path)
{
    if (problem == FileProblem::None)
        return QString();
    return reader == ProblemReader::JobLog ? inJobLog(problem, reason, role)
                                           : onCommandLine(problem, reason, role, path);
}

} // namespace aux
