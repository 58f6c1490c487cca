#pragma once

#include "application/Jobs/JobReport.h"
#include "application/Steps/StepServer.h"
#include "application/Steps/StepWire.h"

// A job's reports as its step in the steps helper sends them to the program.
class ForwardedJobReport : public JobReport
{
public:
    explicit ForwardedJobReport(StepContext& context)
        : m_context(context)
    {
    }

    void appendLog(const QString& text) override { m_context.report(LogKind, packed(text)); }
    void setStatus(int status) override { m_context.report(StatusKind, packed(qint32(status))); }
    void clearLog() override { m_context.report(ClearLogKind, {}); }

private:
    StepContext& m_context;
};
