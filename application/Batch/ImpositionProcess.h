#pragma once

#include <QString>

// The outcome of one imposition run in a child process.
struct ImpositionProcessResult
{
    // The child ran and ended with exit code 0: the target was written.
    bool ok = false;
    // Empty when ok; otherwise the text to show as the job's errors.
    QString errors;
    // Everything the child printed, standard output and error as read; empty
    // when the process itself failed.
    QString output;
};

// Imposes the source with the preset into the target through the command-line
// imposition of the program (programPath), run as a child process. Blocks the
// calling thread until the child has ended, so never call it on the interface
// thread. Throws nothing.
ImpositionProcessResult runImpositionSubprocess(const QString& source, const QString& preset, const QString& target);
