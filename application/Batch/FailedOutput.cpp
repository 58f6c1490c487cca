/*
 * Moves a failed child's output to the first free ".failed" name in the target's folder and tells
 * what became of it. Names are tried in order by moves that never replace, so files kept from
 * earlier failures survive.
 */
#include "application/Batch/FailedOutput.h"

#include "application/Basics/MoveWithoutReplacing.h"
#include "application/Basics/WriteTarget.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "report.pdf.failed", then "report.pdf 1.failed" and so on, the target's
// name cut, at a whole character, where the folder would take no longer one.
QByteArray failedName(const QByteArray& target, int n)
{
    const QByteArray ending = n == 0 ? QByteArray(".failed") : ' ' + QByteArray::number(n) + ".failed";
    QByteArray stem = target;
    // With a NAME_MAX of 255, ".failed" leaves 248 bytes. If byte 248 continues a UTF-8 character
    // begun at 247, the cut steps back to 247 and drops that character whole.
    int cut = NAME_MAX - ending.size();
    if (stem.size() > cut) {
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xc0) == 0x80)
            --cut;
        stem.truncate(cut);
    }
    return stem + ending;
}

} // namespace

FailedOutput setAsideFailedOutput(int from, const QByteArray& output, const aux::WriteTarget& target)
{
    struct stat status = {};
    if (::fstatat(from, output.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    for (int n = 0; n < std::numeric_limits<int>::max(); ++n) {
        const QByteArray aside = failedName(target.name(), n);
        if (aux::moveWithoutReplacing(from, output, target.folder(), aside))
            return {FailedOutput::MovedAside, target.pathOf(aside)};
        // Only a taken name is worth another number; any other error ends the search.
        if (errno != EEXIST)
            return {FailedOutput::Discarded, target.pathOf(aside)};
    }
    return {FailedOutput::Discarded, QString()};
}
