#pragma once

#include "application/Jobs/ImpositionJob.h"
#include "application/Jobs/JobStepData.h"
#include "application/Steps/HandedStep.h"

#include <QString>

#include <tuple>

// A batch job as a step of the steps helper, which checks its files, runs the
// child and reports the job as it goes.
struct RunBatchJob
{
    static constexpr std::string_view name = "batch-job";
    struct Request
    {
        QString source;
        QString target;
        QString presetPath;
        ChildProgram child;

        static constexpr auto fields = [](auto& s) { return std::tie(s.source, s.target, s.presetPath, s.child); };
    };
    using Report = JobReports;
    using Result = ImpositionProcessResult;
    static Result serve(ServedStep<RunBatchJob>& step, const Request& request);
};

// One source file of a batch: imposed into its target by a child process when
// the batch worker hands it to the steps helper, with a status and a log for
// the batch view. Made on the interface thread.
class BatchJob : public ImpositionJob
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)

public:
    BatchJob(const QString& source, const QString& target, const QString& presetPath);

    QString source() const { return m_source; }
    QString target() const override { return m_target; }
    // The preset's file name without its last suffix.
    QString presetName() const;

    // Hands the job to the steps helper, which checks its files, runs the
    // child and records the outcome here as it goes; the step ends when the
    // child has, which stopping the step ends at once. The target changes only
    // when the job succeeds; a failed child's output is kept beside it.
    // Throws std::runtime_error when no helper can be had.
    HandedStep<RunBatchJob> hand();

private:
    const QString m_source;
    const QString m_target;
    const QString m_presetPath;
};
