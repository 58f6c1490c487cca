#pragma once

#include <QByteArray>
#include <QString>

namespace aux {
class WriteTarget;
}

// What became of the output of a failed child.
struct FailedOutput
{
    enum Fate {
        // The child wrote none.
        NoneWritten,
        // Now at `path`.
        MovedAside,
        // Moving it failed; it goes with the job's temporary folder.
        Discarded,
    };

    Fate fate = NoneWritten;
    QString path;
};

// Moves what a failed child wrote, the file `output` in the folder `from`, to
// "<target>.failed" (or the first free numbered form of it) beside the
// target, which stays as it was: nothing that watches for the target takes it
// for a result, and whoever looks into the failure finds it. A name too long
// for the folder is cut to fit. Throws nothing.
FailedOutput setAsideFailedOutput(int from, const QByteArray& output, const aux::WriteTarget& target);
