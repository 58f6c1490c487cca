/*
 * Turns what happens to a job into log text and status changes, all through the virtual appendLog,
 * setStatus and clearLog. The two failures without a message of the job's own end in fail, while
 * keepFailedOutput only adds to the log and leaves the status alone.
 */
#include "application/Jobs/JobReport.h"

#include "application/Jobs/StagedOutput.h"
#include "basics/Translate.h"

const QString JobReport::blankLines = QStringLiteral("\n\n");

void JobReport::fail(const QString& message)
{
    // The reason is in the log before the job shows as ended.
    appendLog(message);
    setStatus(Failed);
}

void JobReport::appendWarnings(const QString& title, const QStringList& warnings)
{
    QStringList given = warnings;
    // A null QString equals an empty one, so both go: "", "a", "" logs the banner, "a" and the
    // blank lines.
    given.removeAll(QString());
    if (given.isEmpty())
        return;
    appendLog(banner(title));
    for (const QString& warning : qAsConst(given))
        appendLog(warning);
    appendLog(blankLines);
}

void JobReport::keepFailedOutput(StagedOutput& output)
{
    const FailedOutput failed = output.abandon();
    switch (failed.fate) {
    case FailedOutput::NoneWritten:
        return;
    case FailedOutput::MovedAside:
        appendLog(translate("Batch", "The output of the failed imposition was moved aside to: %1").arg(failed.path));
        break;
    case FailedOutput::Discarded:
        appendLog(translate("Batch", "ERROR MOVING THE OUTPUT OF THE FAILED IMPOSITION ASIDE: %1").arg(failed.path));
        break;
    }
    appendLog(blankLines);
}

void JobReport::failStopped()
{
    fail(translate("Batch", "The job was stopped while its files did not answer"));
}

void JobReport::failWithoutHelper(const QString& reason)
{
    fail(reason.isEmpty() ? translate("Batch", "The program's helper process that ran the job ended before the job did")
                          : reason);
}

QString JobReport::banner(const QString& title)
{
    return QStringLiteral("======================================\n%1\n======================================")
        .arg(title);
}

void JobReport::take(const JobReports& report)
{
    // Each alternative of JobReports needs its own take overload: one without it would convert
    // back to the variant and call this method again without end.
    std::visit([this](const auto& given) { take(given); }, report);
}
