#include "application/Jobs/StagedOutput.h"

#include "basics/Placement.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QFile>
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
aux::OwnFolder::Kind folderKind(const QByteArray& destination)
{
    const QByteArray stem = QFile::encodeName(QLatin1Char('.') + QFile::decodeName(destination).left(64));
    return {stem + folderSuffix, stem + '-', folderSuffix, folderMode};
}

bool isOwnName(const QByteArray& name)
{
    static const QRegularExpression ownName(QStringLiteral("^\\..+\\.part$"));
    return ownName.match(QFile::decodeName(name)).hasMatch();
}

// What a killed job leaves: nothing, before its child began, or what the
// child wrote, its log among it. A user's own hidden folder that happens to be
// named so holds no such log and stays.
bool holdsWhatAJobLeft(const aux::OwnFolder& folder)
{
    const QList<QByteArray> entries = folder.entries();
    return entries.isEmpty() || entries.contains(QFile::encodeName(childLogName));
}

void removeAbandonedIn(int parent)
{
    // A job under way holds its folder's lock.
    aux::OwnFolder::takeAbandoned(parent, folderMode, isOwnName, [](aux::OwnFolder& left) {
        if (holdsWhatAJobLeft(left))
            left.removeWithFiles();
    });
}

StagedOutput::Commit committed(const aux::Placement& placement)
{
    switch (placement.outcome) {
    case aux::Placement::Refused:
        return {aux::problemText(aux::FileProblem::NotWritable, placement.reason, aux::FileRole::Target,
                                 aux::ProblemReader::JobLog),
                {}};
    case aux::Placement::NameTaken:
        return {{}, {}, true};
    case aux::Placement::PlacedUnflushed:
        return {{},
                translate("Batch", "The output took the target file's place, but its folder could not be flushed "
                                   "to the disk: %1")
                    .arg(placement.reason)};
    case aux::Placement::Placed:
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
    case aux::FileProblem::Refused:
        m_problem = aux::problemText(m_destination.problem(), m_destination.reason(), aux::FileRole::Target,
                                     aux::ProblemReader::JobLog);
        return;
    default:
        // What is at the target now is judged when the output is to take its place.
        break;
    }
    const int parent = m_destination.folder();
    removeAbandonedIn(parent);
    // Locked while the job holds it, so that a later job in the folder tells
    // a folder a killed program left from one in use.
    m_folder = aux::OwnFolder::make(parent, folderKind(m_destination.name()));
    if (!m_folder)
        m_problem = aux::problemText(aux::FileProblem::Unreachable, qt_error_string(errno), aux::FileRole::Target,
                                     aux::ProblemReader::JobLog);
}

StagedOutput::~StagedOutput()
{
    if (!m_folder)
        return;
    if (!m_settled)
        toolbox::logger::warn() << "The output for " << m_destination.path()
                                << " was dropped without being committed or abandoned";
    m_folder.removeWithFiles();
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
    if (m_folder.isHeld())
        return QString();
    return translate("Batch", "The folder of the output was moved or replaced during the imposition: the output is "
                              "not used");
}

StagedOutput::Commit StagedOutput::commit()
{
    if (const QString replaced = replacedProblem(); !replaced.isEmpty())
        return {replaced, {}};
    if (const aux::FileProblem problem = m_destination.lookAgain(); problem != aux::FileProblem::None)
        return {aux::problemText(problem, m_destination.reason(), aux::FileRole::Target, aux::ProblemReader::JobLog),
                {}};
    return settled(committed(aux::replaceTarget(m_destination, m_folder.get(), QFile::encodeName(m_name))));
}

StagedOutput::Commit StagedOutput::commitWithoutReplacing(const QByteArray& name)
{
    if (const QString replaced = replacedProblem(); !replaced.isEmpty())
        return {replaced, {}};
    return settled(
        committed(aux::placeWithoutReplacing(m_folder.get(), QFile::encodeName(m_name), m_destination.folder(), name)));
}

StagedOutput::Commit StagedOutput::settled(const Commit& committed)
{
    m_settled = committed.problem.isEmpty() && !committed.nameTaken;
    return committed;
}

FailedOutput StagedOutput::abandon()
{
    m_settled = true;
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
