#include "application/Batch/FailedOutput.h"

#include "application/Batch/TargetNames.h"

#include <QFile>

FailedOutput setAsideFailedOutput(const QString& target, const FileState& before)
{
    const FileState after = FileState::of(target);
    if (!after.exists || after == before)
        return {};
    QString aside = target + QStringLiteral(".failed");
    if (somethingAt(aside))
        aside = freeNumberedPath(aside);
    if (aside.isEmpty() || !QFile::rename(target, aside))
        return {FailedOutput::LeftInPlace, target};
    return {FailedOutput::MovedAside, aside};
}
