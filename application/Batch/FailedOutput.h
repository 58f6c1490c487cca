#pragma once

#include "application/Batch/FileState.h"

#include <QString>

// What became of the file that a failed child left under its target name.
struct FailedOutput
{
    enum Fate {
        // The child wrote nothing there: the target is as it was before.
        NoneWritten,
        // Now at `path`.
        MovedAside,
        // Still under the target name: moving it failed.
        LeftInPlace,
    };

    Fate fate = NoneWritten;
    QString path;
};

// Moves what a failed child wrote at the target to "<target>.failed" (or
// the first free numbered form of it), so that nothing that watches for the
// target takes it for a result. `before` is the target as it was when the
// child started. Throws nothing.
FailedOutput setAsideFailedOutput(const QString& target, const FileState& before);
