#pragma once

// The open source's checks in a window test: waited for, or their results set
// by the test itself.
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/Indicator.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "UserInterface/QMLController.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace interface_test {

inline pdf::preflight::Dashboard& preflightDashboard()
{
    return *declarative::QMLController::instance().preflightDashboard();
}

inline pdf::preflight::Indicator& preflightCheck(int place)
{
    return *qobject_cast<pdf::preflight::Indicator*>(preflightDashboard().indicators().at(place));
}

// Until every check has run to its result.
inline void waitForChecks()
{
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QList<QObject*> indicators = preflightDashboard().indicators();
            return std::all_of(indicators.begin(), indicators.end(), [](QObject* object) {
                const auto* indicator = qobject_cast<pdf::preflight::Indicator*>(object);
                return indicator->pendingUpdates() <= 0 && indicator->status() != pdf::preflight::Checking;
            });
        },
        20000));
}

// The checks' loop stopped, so that the results the test sets stay: a check
// set running would otherwise be run to its end.
inline void stopChecking()
{
    waitForChecks();
    pdf::Services::dispatcher()->stop();
}

// The first check reports the status, as a check of the open source would.
inline void setCheck(int status)
{
    preflightCheck(0).setStatus(status, {});
    preflightDashboard().refreshStatus();
}

} // namespace interface_test
