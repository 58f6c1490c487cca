#pragma once

#include "basics/FileDescriptor.h"

#include <QByteArray>
#include <QString>

namespace aux {

class WriteTarget;

// What putting a finished file in place did.
struct Placement
{
    enum Outcome {
        // The target stays as it was, and the finished file where it was.
        Refused,
        // Something had the target's name, which was not to be replaced;
        // the finished file is where it was.
        NameTaken,
        Placed,
        // In place, but the folder could not be flushed to the disk: a crash
        // of the system may still undo the rename.
        PlacedUnflushed,
    };
    Outcome outcome;
    // The system's reason; empty when Placed.
    QString reason;
};

// The one way a finished file, named `finished` in `folder` on the target's
// file system, takes its place: every byte flushed to the disk, the file
// closed, then renamed, as a share's client renames no open file (a rename
// refused just after the close is made again for a moment), and the folder
// flushed. `file`, when given, is the finished file open for writing and
// locked by its writer (TemporarySiblings); otherwise it is opened here.

// In the place of a target that may be replaced, with the replaced file's
// permissions and, for a writer running as root, its owner and group.
Placement replaceTarget(const WriteTarget& target, int folder, const QByteArray& finished,
                        FileDescriptor file = FileDescriptor());
// Under the name in the target's folder, only while nothing has it, a link
// there not followed (moveWithoutReplacing).
Placement placeWithoutReplacing(int folder, const QByteArray& finished, int targetFolder, const QByteArray& name);

} // namespace aux
