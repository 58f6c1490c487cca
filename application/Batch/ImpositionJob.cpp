/*
 * Keeps a job's status and log behind one mutex and builds the log's framed parts from single
 * appends. Each change is made under the lock and signalled after its release, because a slot run
 * directly by the signal may read the value back and would deadlock on the held mutex.
 */
#include "application/Batch/ImpositionJob.h"

#include "application/Basics/Translate.h"
#include "application/Batch/StagedOutput.h"

#include <QMutexLocker>

const QString ImpositionJob::blankLines = QStringLiteral("\n\n");

QString ImpositionJob::log() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

int ImpositionJob::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void ImpositionJob::appendLog(const QString& text)
{
    {
        QMutexLocker lock(&m_mutex);
        m_log += text + QLatin1Char('\n');
    }
    emit logChanged();
}

void ImpositionJob::setStatus(int status)
{
    {
        QMutexLocker lock(&m_mutex);
        // An unchanged status returns early and sends no signal.
        if (m_status == status)
            return;
        m_status = status;
    }
    emit statusChanged();
}

void ImpositionJob::clearLog()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_log.isEmpty())
            return;
        m_log.clear();
    }
    emit logChanged();
}

void ImpositionJob::fail(const QString& message)
{
    // The status goes first, so a slot on its change may find the log still without the message.
    setStatus(Failed);
    appendLog(message);
}

void ImpositionJob::appendWarnings(const QString& title, const QStringList& warnings)
{
    QStringList given = warnings;
    // A null string equals an empty one in Qt, so this removes both.
    given.removeAll(QString());
    if (given.isEmpty())
        return;
    appendLog(banner(title));
    for (const QString& warning : qAsConst(given))
        appendLog(warning);
    // The two line feeds here and the one appendLog adds make the three empty lines.
    appendLog(blankLines);
}

void ImpositionJob::keepFailedOutput(StagedOutput& output)
{
    const FailedOutput failed = output.abandon();
    switch (failed.fate) {
    case FailedOutput::NoneWritten:
        // Nothing was written, so the log gets neither a message nor empty lines.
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

QString ImpositionJob::banner(const QString& title)
{
    return QStringLiteral("======================================\n%1\n======================================")
        .arg(title);
}
