#pragma once

#include "application/Batch/ImpositionJob.h"

#include <QString>

#include <atomic>

// One source file of a batch: imposed into its target by a child process when
// the batch worker runs it, with a status and a log for the batch view. Made
// on the interface thread; run on the worker.
class BatchJob : public ImpositionJob
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)

public:
    BatchJob(const QString& source, const QString& target, const QString& presetPath);

    QString source() const { return m_source; }
    QString target() const { return m_target; }
    // The preset's file name without its last suffix.
    QString presetName() const;

    // Checks the job's files, runs the child and records the outcome; returns
    // when the child has ended, which `stop` ends at once. The target changes
    // only when the job succeeds; a failed child's output is kept beside it.
    // Throws nothing.
    void run(const std::atomic_bool* stop = nullptr);

private:
    const QString m_source;
    const QString m_target;
    const QString m_presetPath;
};
