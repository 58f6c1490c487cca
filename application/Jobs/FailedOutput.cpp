/*
 * Renames a failed child's output to the first free ".failed" name in the target's folder and
 * tells what became of it.
 */
#include "application/Jobs/FailedOutput.h"

#include "basics/MoveWithoutReplacing.h"
#include "basics/NumberedName.h"
#include "basics/WriteTarget.h"

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FailedOutput setAsideFailedOutput(int from, const QByteArray& output, const aux::WriteTarget& target)
{
    struct stat status = {};
    // A default FailedOutput says NoneWritten.
    if (::fstatat(from, output.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    for (int n = 0; n < std::numeric_limits<int>::max(); ++n) {
        // "report.pdf.failed", then "report.pdf 1.failed" and so on.
        const QByteArray aside = aux::numberedName(target.name() + ".failed", n);
        if (aux::moveWithoutReplacing(from, output, target.folder(), aside))
            return {FailedOutput::MovedAside, target.pathOf(aside)};
        // EEXIST means the name is taken, so the next number is tried; another error ends the
        // search at once.
        if (errno != EEXIST)
            return {FailedOutput::Discarded, target.pathOf(aside)};
    }
    return {FailedOutput::Discarded, QString()};
}
