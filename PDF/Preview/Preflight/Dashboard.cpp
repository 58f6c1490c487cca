/*
 * Runs the preflight checks in one of two ways and sums up their statuses. In interface mode the
 * constructor starts a loop that repeats `runCheckPass` and sleeps when a pass returns false,
 * until the dispatcher or the destructor stops it. A pass that finishes a check ends in
 * `refreshStatus`, which updates the overall status. `validate` instead drives every check in turn
 * on the caller's thread and returns a text report. `m_mutex` keeps passes, validation and summing
 * up from overlapping.
 */
#include "PDF/Preview/Preflight/Dashboard.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/BackgroundFailure.h"
#include "PDF/Preview/Preflight/IndicatorImposition.h"
#include "PDF/Preview/Preflight/IndicatorPDFStandard.h"
#include "PDF/Preview/Preflight/IndicatorPreprocessor.h"
#include "PDF/Preview/Preflight/IndicatorResources.h"
#include "PDF/Preview/Preflight/IndicatorUnsupportedPDFElements.h"
#include "PDF/Preview/Preflight/IndicatorVariativeTrimBoxes.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"

#include <QThread>

#include <algorithm>

namespace pdf::preflight {

namespace {

// The caller must take ownership of these; the constructor does so through `setParent`.
QList<Indicator*> standardIndicators()
{
    return {new IndicatorUnsupportedPDFElements,
            new IndicatorVariativeTrimBoxes,
            new IndicatorImposition,
            new IndicatorResources,
            new IndicatorPDFStandard,
            new IndicatorPreprocessor};
}

// The sheets of the job; none while the job cannot be built, which the imposition
// check reports itself.
int jobSheets()
{
    const std::shared_ptr<ImpositionManager> manager = Services::impositionManager();
    try {
        return manager ? manager->sheetsCount() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// How often `validate` runs a check that cannot finish yet: the imposition check
// takes one update per sheetsPerCheck + 1 sheets; two more leave room for an
// update that still finds the source being scanned.
int updatesPerCheck()
{
    const int sheetsPerUpdate = Services::tuning().sheetsPerCheck + 1;
    // Rounds up: with `sheetsPerCheck` at 9, an update takes 10 sheets, so 25 sheets need (25 + 9)
    // / 10 = 3 updates, plus 2 makes 5.
    return (jobSheets() + sheetsPerUpdate - 1) / sheetsPerUpdate + 2;
}

} // namespace

Dashboard::Dashboard()
    : Dashboard(standardIndicators())
{
}

Dashboard::Dashboard(const QList<Indicator*>& indicators)
    : m_status(OK)
{
    for (Indicator* indicator : indicators) {
        // Fills in the `okText`, which is virtual and so could not be asked for in the `Indicator`
        // constructor.
        indicator->setStatus(OK, QString());
        indicator->setParent(this);
        m_indicators.append(indicator);
    }
    if (!ServiceHooks::instance().isInterfaceMode())
        return;
    // Started last, because the loop walks `m_indicators` on another thread. It holds the
    // dispatcher by raw pointer and does not keep it alive.
    if (const std::shared_ptr<Dispatcher> dispatcher = Services::dispatcher())
        m_loop = dispatcher->startLoop([this, dispatcher = dispatcher.get()] { checkLoop(*dispatcher); });
}

Dashboard::~Dashboard()
{
    m_stopping = true;
    // The loop uses this object's members, so it must end before they are destroyed. Without a
    // loop the default future returns at once.
    m_loop.waitForFinished();
    std::lock_guard<std::mutex> loopEnd(m_loopEndMutex);
}

QList<QObject*> Dashboard::indicators() const
{
    QList<QObject*> objects;
    for (Indicator* indicator : m_indicators)
        objects.append(indicator);
    return objects;
}

QString Dashboard::validate()
{
    const int attempts = updatesPerCheck();
    std::lock_guard<std::mutex> lock(m_mutex);
    QString report;
    for (Indicator* indicator : std::as_const(m_indicators)) {
        bool finished = false;
        for (int attempt = 0; attempt < attempts && !finished; ++attempt)
            finished = indicator->runUpdate();
        if (!finished)
            report += QStringLiteral("Preflight indicator %1 failed to validate\n").arg(indicator->description());
        // A check that ran out of attempts while its status is not `OK` adds this line as well as
        // the one above.
        if (indicator->status() != OK)
            report += QStringLiteral("Preflight failure, %1: %2\n").arg(indicator->description(), indicator->details());
    }
    return report;
}

bool Dashboard::runCheckPass()
{
    bool pending = false;
    bool finished = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Indicator* indicator : std::as_const(m_indicators)) {
            if (indicator->pendingUpdates() <= 0)
                continue;
            // Set even after a check has finished, so that the checks still due bring the next
            // pass without a pause.
            pending = true;
            if (finished)
                continue;
            try {
                finished = indicator->runUpdate();
            } catch (...) {
                // One failing check must not stop the others.
                indicator->setStatus(Error, reportBackgroundFailure(TOOLBOX_CALLER));
                finished = true;
            }
        }
    }
    // `refreshStatus` locks `m_mutex` itself and the mutex is not recursive, so the call has to
    // wait until the block above has released it.
    if (finished)
        refreshStatus();
    // With a limit of 3, three busy passes return true and the fourth returns false and starts the
    // count over.
    const bool goOn = pending && m_busyPasses < Services::tuning().maxCheckPasses;
    m_busyPasses = goOn ? m_busyPasses + 1 : 0;
    return goOn;
}

void Dashboard::refreshStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int status = OK;
    bool checking = false;
    for (const Indicator* indicator : std::as_const(m_indicators)) {
        const int current = indicator->status();
        status = std::max(status, current);
        checking = checking || current == Checking;
    }
    // The new value is stored before the signal, so a slot that reads `status` already sees it.
    if (m_status.exchange(status) != status)
        emit statusChanged();
    if (m_isChecking.exchange(checking) != checking)
        emit isCheckingChanged();
}

void Dashboard::checkLoop(const Dispatcher& dispatcher)
{
    const auto pause = static_cast<unsigned long>(Services::tuning().idleSleepMs);
    while (!dispatcher.stopRequested() && !m_stopping) {
        if (!runCheckPass())
            QThread::msleep(pause);
    }
    std::lock_guard<std::mutex> loopEnd(m_loopEndMutex);
}

} // namespace pdf::preflight
