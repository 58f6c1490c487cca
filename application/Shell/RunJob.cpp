/*
 * Brings a command-line run from its parameters to a loaded job in three steps: sourceOfRun opens
 * the source, presetOfRun reads the preset into memory, and loadRunJob hands both to the
 * AppController. Input comes from a path or from an already open descriptor named by an option. A
 * failure detected here is logged through logRunError before nothing or false is returned, so the
 * return value itself carries no reason.
 */
#include "application/Shell/RunJob.h"

#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/AppController.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/PresetLookup.h"
#include "application/Shell/RunOutcomeRecord.h"
#include "basics/InheritedFiles.h"
#include "basics/WholeFile.h"
#include "toolbox/logger/log.h"

#include <cstdint>
#include <stdexcept>

namespace {

// The file handed down open at the option, else the file at the path.
// Nothing, with the error logged, when the option names no descriptor that the
// program was handed when it started: any other is one of its own files.
std::optional<aux::OpenedFile> openInput(const ParametersParser& parser, const QString& option, const QString& path)
{
    const std::optional<QString> value = parser.arg(option);
    if (!value)
        return aux::openToRead(path);
    bool isNumber = false;
    const int descriptor = value->toInt(&isNumber, 10);
    // Base 10 only: "7" is descriptor 7, while "0x7" or "abc" fails the conversion and
    // takeInheritedFile is not asked.
    if (!isNumber || !takeInheritedFile(descriptor)) {
        logRunError(QStringLiteral("Error: --%1=%2 names no file the program was started with").arg(option, *value));
        return std::nullopt;
    }
    return aux::adoptToRead(descriptor);
}

std::uint64_t missingSourceObjects()
{
    const pdf::IPDFDocumentPtr source = pdf::required(pdf::Services::sourceManager())->sourceDocument();
    // The count is read under the document's lock, which is released before the source pointer
    // declared above it.
    const pdf::DocumentLockPtr lock = pdf::DocumentLock::acquire(source->getMutex(), "loadRunJob()");
    return source->missingObjects();
}

} // namespace

std::optional<aux::OpenedFile> sourceOfRun(const ParametersParser& parser, const QString& path)
{
    std::optional<aux::OpenedFile> source = openInput(parser, sourceDescriptorOption, path);
    // An empty optional means openInput has logged the error; a value that tests false holds a
    // problem still to be logged.
    if (source && !*source) {
        logRunError(
            aux::problemText(source->problem, source->reason, aux::FileRole::Source, aux::ProblemReader::CommandLine));
        return std::nullopt;
    }
    return source;
}

std::optional<RunPreset> presetOfRun(const ParametersParser& parser)
{
    // The path is looked up even when a descriptor supplies the bytes: messages and the returned
    // RunPreset still name it.
    const PresetLookup preset = findPreset(parser);
    const std::optional<aux::OpenedFile> opened = openInput(parser, presetDescriptorOption, preset.path);
    if (!opened)
        return std::nullopt;
    const aux::OpenedFile& file = *opened;
    if (!file) {
        logRunError(aux::problemText(file.problem, file.reason, aux::FileRole::Preset, aux::ProblemReader::CommandLine,
                                     preset.path));
        return std::nullopt;
    }
    QByteArray content;
    try {
        // Only std::runtime_error becomes a logged failure here; other exceptions pass on to the
        // caller.
        content = aux::readWholeFile(file.descriptor.get(), preset.path);
    } catch (const std::runtime_error& failure) {
        logRunError(QStringLiteral("Error: ") + QString::fromUtf8(failure.what()));
        return std::nullopt;
    }
    // Loading it would put the default settings in its place.
    if (!isFolvanePreset(content)) {
        logRunError(QStringLiteral("Error: '%1' is not a Folvane preset").arg(preset.path));
        return std::nullopt;
    }
    toolbox::logger::info() << "Using preset: " << preset.name << " (" << preset.path << ")";
    return RunPreset{preset.path, content};
}

bool loadRunJob(const QString& sourcePath, const aux::OpenedFile& source, const RunPreset& preset)
{
    AppController& controller = AppController::instance();
    // get() lends the descriptor; the caller's OpenedFile goes on owning it.
    controller.openSourceDocument(sourcePath, source.descriptor.get());
    // A damaged source ends the job before the preset is loaded. A count of 1 reads "1 object its
    // pages use is missing", a count of 3 "3 objects its pages use are missing".
    if (const std::uint64_t missing = missingSourceObjects()) {
        const bool one = missing == 1;
        logRunError(QStringLiteral("Error: source file '%1' is damaged: %2 %3 its pages use %4 missing")
                        .arg(sourcePath, QString::number(missing),
                             one ? QStringLiteral("object") : QStringLiteral("objects"),
                             one ? QStringLiteral("is") : QStringLiteral("are")));
        return false;
    }
    toolbox::logger::info() << "Source PDF loaded.";
    // Its defaults would impose another job than the preset's, as if it were.
    if (const toolbox::qt::model::UnreadProperties unread = controller.loadPreset(preset.path, preset.content);
        !unread.isEmpty()) {
        // One message names the unread settings together, separated by commas, instead of stopping
        // at the first.
        logRunError(QStringLiteral("Error: preset '%1' has settings that cannot be read: %2")
                        .arg(preset.path, unreadSettingLines(unread).join(QStringLiteral(", "))));
        return false;
    }
    toolbox::logger::info() << "Source preset loaded";
    return true;
}
