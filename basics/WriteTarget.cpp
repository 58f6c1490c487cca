/*
 * Walks a path to its folder and final name, then judges whether what stands there may be
 * replaced. Construction and lookAgain() both go through follow(), which passes a file it finds to
 * inspect(). The outcome is kept either as a problem with its reason or, for a replaceable file,
 * as its mode and owner.
 */
#include "basics/WriteTarget.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

WriteTarget::WriteTarget(const QString& path)
    : WriteTarget(PathWalk(QFile::encodeName(path)))
{
}

WriteTarget::WriteTarget(PathWalk walk)
    : m_walk(std::move(walk))
{
    follow();
}

FileProblem WriteTarget::lookAgain()
{
    // Cleared first because follow() does not reset everything: a file removed since the last look
    // would otherwise still count as replaced.
    m_problem = FileProblem::None;
    m_reason.clear();
    m_replaced.reset();
    m_existing.reset();
    follow();
    return m_problem;
}

void WriteTarget::follow()
{
    std::optional<struct stat> found;
    if (m_walk.problem() == FileProblem::None && m_walk.followLinks(found)) {
        // Nothing there yet: the write makes the file.
        m_existing = found;
        if (found)
            inspect(*found);
        return;
    }
    fail(m_walk.problem(), m_walk.reason());
}

void WriteTarget::inspect(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return failWith(FileProblem::Folder, EISDIR);
    if (!S_ISREG(status.st_mode))
        return fail(FileProblem::NotRegularFile, QStringLiteral("Not a regular file"));
    // Tested apart from the access check below, which root passes even when the mode has no write
    // bit.
    if ((status.st_mode & S_IWUSR) == 0)
        return fail(FileProblem::Protected, QStringLiteral("Protected from writing by its owner"));
    if (::faccessat(folder(), name().constData(), W_OK, AT_EACCESS) != 0)
        return failWith(FileProblem::NotWritable, errno);
    m_replaced = Replaced{status.st_mode, status.st_uid, status.st_gid};
}

void WriteTarget::fail(FileProblem problem, const QString& reason)
{
    m_problem = problem;
    m_reason = reason;
}

void WriteTarget::failWith(FileProblem problem, int error)
{
    fail(problem, qt_error_string(error));
}

} // namespace aux
