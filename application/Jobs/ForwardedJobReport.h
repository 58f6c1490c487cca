#pragma once

#include "application/Jobs/JobReport.h"
#include "application/Steps/ServedStep.h"

// A job's reports as its step of the kind in the steps helper sends them to
// the program: the kind's reports hold every job's (JobReports).
template <class Kind>
class ForwardedJobReport : public JobReport
{
public:
    explicit ForwardedJobReport(ServedStep<Kind>& step)
        : m_step(step)
    {
    }

    void appendLog(const QString& text) override { m_step.report(LogAppended{text}); }
    void setStatus(int status) override { m_step.report(StatusSet{qint32(status)}); }
    void clearLog() override { m_step.report(LogCleared{}); }

private:
    ServedStep<Kind>& m_step;
};
