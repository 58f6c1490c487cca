#pragma once

#include "application/Jobs/JobReport.h"

#include <QByteArray>

// What a hot-folder job's steps and the job they report to share: the kinds
// of the steps, and the reports of the job's own.
namespace hotFolderJobSteps {

inline const QByteArray lookKind = QByteArrayLiteral("hot-folder-look");
inline const QByteArray runKind = QByteArrayLiteral("hot-folder-run");
// The helper lets go of what it holds of a job's source.
inline const QByteArray forgetKind = QByteArrayLiteral("hot-folder-forget");

enum Report : quint8 {
    // The new target.
    TargetRenamed = JobReport::FirstOwnKind,
    // As MonitorNotes has them.
    PendingOutput,
    OutputDone,
    JobBegun,
    SourcePutBack,
};

// What a look tells of the source.
enum Verdict : qint32 {
    // Look again at a later pass.
    Waiting,
    // The job may run: it imposes the source, or fails saying why.
    MayRun,
};

void registerKinds();

} // namespace hotFolderJobSteps
