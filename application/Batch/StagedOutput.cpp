#include "application/Batch/StagedOutput.h"

#include "application/Basics/AbandonedFolders.h"
#include "application/Basics/OwnFolder.h"
#include "application/Basics/SafeFileWriter.h"
#include "application/Basics/Translate.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using aux::FileDescriptor;
using aux::WriteTarget;

namespace {

// The folders' mode, which the removal of abandoned ones looks for.
constexpr mode_t folderMode = 0700;
const QByteArray folderSuffix = QByteArrayLiteral(".part");

// Named after the target, so that whoever finds one knows what it is; short
// enough for any target's name. Another job may be writing the same target:
// each takes a folder of its own.
QByteArray folderStem(const QByteArray& destination)
{
    return QFile::encodeName(QLatin1Char('.') + QFile::decodeName(destination).left(64));
}

bool isOwnName(const char* name)
{
    static const QRegularExpression ownName(QStringLiteral("^\\..+\\.part$"));
    return ownName.match(QFile::decodeName(name)).hasMatch();
}

// Empties the folder held through its descriptor, then removes it from the
// parent while the name is still the folder's: nothing is reached through a
// name that someone may have given something else. A folder that holds
// folders is no job's and stays whole.
void removeFolder(int parent, const QByteArray& name, int folder)
{
    QList<QByteArray> entries;
    bool onlyFiles = true;
    aux::forEachEntry(folder, [&](const char* entry) {
        struct stat status = {};
        onlyFiles =
            onlyFiles && ::fstatat(folder, entry, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode);
        entries.append(entry);
    });
    if (!onlyFiles)
        return;
    for (const QByteArray& entry : qAsConst(entries))
        ::unlinkat(folder, entry.constData(), 0);
    aux::removeHeldFolder(parent, name, folder);
}

// What a killed job leaves: nothing, before its child began, or what the
// child wrote, its log among it. A user's own hidden folder that happens to be
// named so holds no such log and stays.
bool holdsWhatAJobLeft(int folder)
{
    bool empty = true;
    bool childLog = false;
    aux::forEachEntry(folder, [&](const char* entry) {
        empty = false;
        childLog = childLog || QFile::decodeName(entry) == childLogName;
    });
    return empty || childLog;
}

void removeAbandonedIn(int parent)
{
    aux::forEachEntry(parent, [parent](const char* entry) {
        if (!isOwnName(entry))
            return;
        // A job under way holds its folder's lock.
        const FileDescriptor left = aux::openAbandonedFolder(parent, entry, folderMode);
        if (left && holdsWhatAJobLeft(left.get()))
            removeFolder(parent, entry, left.get());
    });
}

QString cannotTakeThePlace(const QString& reason)
{
    return translate("Batch", "The output could not take the target file's place: %1").arg(reason);
}

QString cannotMakeTheFolder(const QString& reason)
{
    return translate("Batch", "Can't make a folder for the output beside the target file: %1").arg(reason);
}

StagedOutput::Commit committed(const aux::SafeFileWriter::Replacement& replacement)
{
    switch (replacement.outcome) {
    case aux::SafeFileWriter::Replacement::Refused:
        return {cannotTakeThePlace(replacement.reason), {}};
    case aux::SafeFileWriter::Replacement::NameTaken:
        return {{}, {}, true};
    case aux::SafeFileWriter::Replacement::ReplacedUnflushed:
        return {{},
                translate("Batch", "The output took the target file's place, but its folder could not be flushed "
                                   "to the disk: %1")
                    .arg(replacement.reason)};
    case aux::SafeFileWriter::Replacement::Replaced:
        break;
    }
    return {};
}

} // namespace

StagedOutput::StagedOutput(const QString& target)
    : StagedOutput(aux::PathWalk(QFile::encodeName(target)))
{
}

StagedOutput::StagedOutput(aux::PathWalk target)
    : m_name(QFile::decodeName(target.name()))
    , m_destination(std::move(target))
{
    switch (m_destination.problem()) {
    case aux::FileProblem::Missing:
    case aux::FileProblem::Unreachable:
        m_problem = cannotMakeTheFolder(m_destination.reason());
        return;
    case aux::FileProblem::Refused:
        m_problem = translate("Batch", "Target file can't be written: %1").arg(m_destination.reason());
        return;
    default:
        // What is at the target now is judged when the output is to take its place.
        break;
    }
    const int parent = m_destination.folder();
    removeAbandonedIn(parent);
    // Locked while the job holds it, so that a later job in the folder tells
    // a folder a killed program left from one in use.
    const QByteArray stem = folderStem(m_destination.name());
    m_folder = aux::makeOwnFolder(parent, stem + folderSuffix, stem + '-', folderSuffix, folderMode, m_folderName);
    if (!m_folder)
        m_problem = cannotMakeTheFolder(qt_error_string(errno));
}

StagedOutput::~StagedOutput()
{
    if (m_folder)
        removeFolder(m_destination.folder(), m_folderName, m_folder.get());
}

FileDescriptor StagedOutput::openOutput() const
{
    FileDescriptor output(::openat(m_folder.get(), QFile::encodeName(m_name).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (output && (::fstat(output.get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        output.reset();
        errno = EINVAL;
    }
    return output;
}

QString StagedOutput::replacedProblem() const
{
    if (!m_folder)
        return m_problem;
    if (aux::isHeldAt(m_destination.folder(), m_folderName, m_folder.get()))
        return QString();
    return translate("Batch", "The folder of the output was moved or replaced during the imposition: the output is "
                              "not used");
}

StagedOutput::Commit StagedOutput::commit()
{
    if (const QString replaced = replacedProblem(); !replaced.isEmpty())
        return {replaced, {}};
    switch (m_destination.lookAgain()) {
    case aux::FileProblem::None:
        break;
    case aux::FileProblem::Protected:
        return {translate("Batch", "Target file already exists and is protected from writing"), {}};
    default:
        return {cannotTakeThePlace(m_destination.reason()), {}};
    }
    return committed(aux::SafeFileWriter::replaceWith(m_destination, m_folder.get(), QFile::encodeName(m_name)));
}

StagedOutput::Commit StagedOutput::commitWithoutReplacing(const QByteArray& name)
{
    if (const QString replaced = replacedProblem(); !replaced.isEmpty())
        return {replaced, {}};
    return committed(aux::SafeFileWriter::placeWithoutReplacing(m_folder.get(), QFile::encodeName(m_name),
                                                                m_destination.folder(), name));
}

FailedOutput StagedOutput::setAside() const
{
    if (!m_folder)
        return {};
    return setAsideFailedOutput(m_folder.get(), QFile::encodeName(m_name), m_destination);
}

void StagedOutput::removeAbandoned(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // The folder itself, reached as its jobs reach it.
    const aux::PathWalk walk(QFile::encodeName(folder) + '/');
    if (walk.problem() == aux::FileProblem::None)
        removeAbandonedIn(walk.folder());
}
