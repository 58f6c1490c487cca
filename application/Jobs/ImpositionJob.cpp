/*
 * Holds a job's status and log behind a mutex and decides what follows when the job's step ends.
 * The reporting methods change a value under the lock and emit their signal after releasing it.
 * takeStepEnd builds on them: it asks for one more run or fails the job, and arranges the sweep of
 * the output folder.
 */
#include "application/Jobs/ImpositionJob.h"

#include "application/Jobs/OutputSweep.h"
#include "application/Steps/HandedStep.h"
#include "basics/Translate.h"

#include <QFileInfo>

#include <stdexcept>

QString ImpositionJob::log() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

int ImpositionJob::status() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

void ImpositionJob::appendLog(const QString& text)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_log += text + QLatin1Char('\n');
    }
    // Emitted outside the lock, because a directly connected slot may call log(), which locks the
    // same non-recursive mutex.
    emit logChanged();
}

void ImpositionJob::setStatus(int status)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_status == status)
            return;
        m_status = status;
    }
    emit statusChanged();
}

void ImpositionJob::clearLog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_log.isEmpty())
            return;
        m_log.clear();
    }
    emit logChanged();
}

bool ImpositionJob::takeStepEnd(const Step& step, bool mayRunAgain)
{
    switch (step.ending()) {
    case Step::End::Running:
    case Step::End::Result:
        return false;
    case Step::End::NoResult:
        failWithoutHelper();
        return false;
    case Step::End::HelperEnded:
        // The flag is never reset, so a second HelperEnded fails the job instead of running it a
        // third time.
        if (mayRunAgain && !m_ranAgain) {
            // Not the job's own failure: its source, preset and target are as they were.
            m_ranAgain = true;
            setStatus(Waiting);
            appendLog(translate("Batch", "The program's helper process that ran the job ended before the job did; "
                                         "the job runs once more"));
            return true;
        }
        failWithoutHelper();
        break;
    case Step::End::HelperGivenUp:
        fail(translate("Batch", "The program's helper process that ran the job does not answer; it was ended, and "
                                "the job with it"));
        break;
    }
    // What the helper staged for the job stays once it has gone.
    step.whenHelperGone([folder = QFileInfo(target()).path()] {
        // The lambda holds its own copy of the folder's path and nothing of the job, so it does
        // not need the job to be alive.
        try {
            hand<SweepOutputFolder>({folder});
        } catch (const std::runtime_error&) {
            // The next job there, or the next start, sweeps it.
        }
    });
    return false;
}
