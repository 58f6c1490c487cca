#include "application/Batch/FailedOutput.h"

#include "application/Batch/TargetNames.h"

#include <QFile>

FailedOutput setAsideFailedOutput(const QString& output, const QString& target)
{
    if (!somethingAt(output))
        return {};
    QString aside = target + QStringLiteral(".failed");
    if (somethingAt(aside))
        aside = freeNumberedPath(aside);
    // QFile::rename never replaces what is there.
    if (aside.isEmpty() || !QFile::rename(output, aside))
        return {FailedOutput::Discarded, aside};
    return {FailedOutput::MovedAside, aside};
}
