/*
 * Drives a Dashboard over checks with scripted results and reads a shared log to see which of them
 * ran and in what order. The pass tests reset the checks they want due and call runCheckPass by
 * hand, so each step can be inspected without threads. validate is exercised apart from that, as
 * the route that turns the checks into a text report. The last test switches to interface mode and
 * lets the loop on the dispatcher's pool make the passes.
 */
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "toolbox/error/event.h"

#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Preview/ScriptedCheck.h"
#include "tests/support/QStringPrinting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace pdf::preflight;
using pdf::test::finishWith;
using pdf::test::neverFinishes;
using pdf::test::ScriptedCheck;
using Log = std::vector<QString>;

// Dashboards over scripted checks; no loop runs unless a test asks for the interface.
class DashboardTest : public ::testing::Test
{
protected:
    // Hands out a bare pointer because the dashboard built from it becomes the check's Qt parent,
    // which deletes it. A check made here must therefore be passed to a dashboard.
    ScriptedCheck* make(const QString& name, ScriptedCheck::Run run)
    {
        return new ScriptedCheck(name, std::move(run), log);
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
};

// Building the dashboard wipes the Error set before it: the check reads OK with its default text
// again.
TEST_F(DashboardTest, ChecksStartOkAndKeepTheirOrder)
{
    ScriptedCheck* a = make("A", finishWith(OK));
    a->setStatus(Error, QStringLiteral("x"));
    Dashboard dashboard({a, make("B", finishWith(OK))});
    ASSERT_EQ(dashboard.indicators().size(), 2);
    EXPECT_EQ(dashboard.indicators()[0], a);
    EXPECT_EQ(a->status(), OK);
    EXPECT_EQ(a->details(), QStringLiteral("fine"));
    EXPECT_EQ(a->parent(), &dashboard);
    EXPECT_EQ(dashboard.status(), OK);
    EXPECT_FALSE(dashboard.isChecking());
}

// A check in progress does not hide a worse one: with Error, Checking and OK side by side the
// status is Error while isChecking is true. The second refresh finds nothing new, so each signal
// stays at one emission.
TEST_F(DashboardTest, StatusIsTheWorstAndCheckingIsShown)
{
    ScriptedCheck* error = make("E", finishWith(OK));
    ScriptedCheck* checking = make("C", finishWith(OK));
    Dashboard dashboard({error, checking, make("O", finishWith(OK))});
    QSignalSpy statusSpy(&dashboard, &Dashboard::statusChanged);
    QSignalSpy checkingSpy(&dashboard, &Dashboard::isCheckingChanged);
    error->setStatus(Error, QStringLiteral("bad"));
    checking->reset();
    dashboard.refreshStatus();
    dashboard.refreshStatus();
    EXPECT_EQ(dashboard.status(), Error);
    EXPECT_TRUE(dashboard.isChecking());
    EXPECT_EQ(statusSpy.count(), 1);
    EXPECT_EQ(checkingSpy.count(), 1);
}

TEST_F(DashboardTest, APassFinishesOneCheckAndRefreshesTheStatus)
{
    ScriptedCheck* a = make("A", finishWith(Error, "bad"));
    // Records the status the dashboard shows while the second pass is under way. The 3 it logs is
    // the value of Error, so the status was refreshed after A failed and before B ran.
    ScriptedCheck* b = make("B", [this](ScriptedCheck& self) {
        log->push_back(QStringLiteral("status %1").arg(qobject_cast<Dashboard*>(self.parent())->status()));
        return true;
    });
    Dashboard dashboard({a, b, make("C", finishWith(OK))});
    a->reset();
    b->reset();

    EXPECT_TRUE(dashboard.runCheckPass());
    EXPECT_EQ(*log, (Log{"A"}));
    EXPECT_TRUE(dashboard.runCheckPass());
    EXPECT_EQ(*log, (Log{"A", "B", "status 3"}));
    // C was never reset, so it is not due and the third pass has nothing to run.
    EXPECT_FALSE(dashboard.runCheckPass());
    EXPECT_EQ(log->size(), 3u);
}

// An unfinished check does not use up the pass: A returns false and keeps its one pending update,
// and the same call goes on to B, which finishes and drops to 0.
TEST_F(DashboardTest, ACheckThatCannotFinishLetsTheNextRunInTheSamePass)
{
    ScriptedCheck* a = make("A", neverFinishes);
    ScriptedCheck* b = make("B", finishWith(OK));
    Dashboard dashboard({a, b});
    a->reset();
    b->reset();
    EXPECT_TRUE(dashboard.runCheckPass());
    EXPECT_EQ(*log, (Log{"A", "B"}));
    EXPECT_EQ(b->pendingUpdates(), 0);
    EXPECT_EQ(a->pendingUpdates(), 1);
}

TEST_F(DashboardTest, ElevenBusyPassesThenAPause)
{
    ScriptedCheck* a = make("A", neverFinishes);
    Dashboard dashboard({a});
    a->reset();
    for (int round = 0; round < 2; ++round) {
        for (int pass = 0; pass < 10; ++pass)
            EXPECT_TRUE(dashboard.runCheckPass()) << "pass " << pass;
        // The eleventh pass still runs the check but returns false. The count then starts over, so
        // two rounds log 2 x 11 = 22 runs.
        EXPECT_FALSE(dashboard.runCheckPass());
    }
    EXPECT_EQ(log->size(), 22u);
}

// An exception finishes the check: it ends in Error, uses up one pass and is not due again, so
// three passes cover S, U and L. The thrown int stands for exceptions that do not derive from
// std::exception and so carry no text.
TEST_F(DashboardTest, ThrowingCheckEndsInErrorAndTheNextStillRuns)
{
    ScriptedCheck* standard = make("S", [](ScriptedCheck&) -> bool { throw std::runtime_error("broken file"); });
    ScriptedCheck* unknown = make("U", [](ScriptedCheck&) -> bool { throw 42; });
    ScriptedCheck* last = make("L", finishWith(OK));
    Dashboard dashboard({standard, unknown, last});
    for (ScriptedCheck* check : {standard, unknown, last})
        check->reset();

    toolbox::error::event_context reports;
    for (int pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(dashboard.runCheckPass());
    EXPECT_FALSE(dashboard.runCheckPass());
    EXPECT_EQ(*log, (Log{"S", "U", "L"}));
    EXPECT_EQ(standard->status(), Error);
    EXPECT_EQ(standard->details(), QStringLiteral("broken file"));
    EXPECT_EQ(unknown->details(), QStringLiteral("Unknown fatal error"));
    EXPECT_EQ(dashboard.status(), Error);

    ASSERT_EQ(reports.events().size(), 2u);
    const toolbox::error::event& warning = reports.events()[0];
    EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
    EXPECT_EQ(warning.message(), "broken file");
    EXPECT_EQ(warning.description(), "broken file");
    // This is the function's full signature, so a change to the name, return type or parameters of
    // runCheckPass has to be repeated here.
    EXPECT_EQ(warning.where().function, "bool pdf::preflight::Dashboard::runCheckPass()");
    const toolbox::error::event& fatal = reports.events()[1];
    EXPECT_EQ(fatal.eventType(), toolbox::error::event::show | toolbox::error::event::fatal);
    EXPECT_EQ(fatal.message(), "Unknown fatal error");
    EXPECT_EQ(fatal.description(), "An uncaught exception");
}

TEST_F(DashboardTest, ValidateReportsWhatDidNotFinishOrPass)
{
    Dashboard passing({make("A", finishWith(OK)), make("B", finishWith(OK, "own words"))});
    EXPECT_EQ(passing.validate(), QString());

    ScriptedCheck* waiting = make("W", [](ScriptedCheck& self) {
        self.setStatus(Checking, QStringLiteral("still scanning"));
        return false;
    });
    Dashboard failing(
        {make("A", finishWith(OK)), waiting, make("N", neverFinishes), make("X", finishWith(Warning, "look here"))});
    // W gives two lines, one for not finishing and one for a status other than OK. N leaves its
    // status at OK and gets only the first; X finishes with a Warning and gets only the second.
    EXPECT_EQ(failing.validate(), QStringLiteral("Preflight indicator W check failed to validate\n"
                                                 "Preflight failure, W check: still scanning\n"
                                                 "Preflight indicator N check failed to validate\n"
                                                 "Preflight failure, X check: look here\n"));
    // The overall status is the loop's business.
    EXPECT_EQ(failing.status(), OK);
    EXPECT_FALSE(failing.isChecking());
}

TEST_F(DashboardTest, ValidateRepeatsACheckThatCannotFinishYet)
{
    int updates = 0;
    Dashboard dashboard({make("A", [&updates](ScriptedCheck& self) {
        self.setStatus(OK, QString());
        // False on the first run and true on the second, so the empty report shows that validate
        // tried again.
        return ++updates == 2;
    })});
    EXPECT_EQ(dashboard.validate(), QString());
    EXPECT_EQ(updates, 2);
}

TEST_F(DashboardTest, NoLoopRunsOutsideTheInterface)
{
    Dashboard dashboard({make("A", finishWith(OK))});
    EXPECT_EQ(pdf::Services::dispatcher()->pool.maxThreadCount(), 0);
}

TEST_F(DashboardTest, InTheInterfaceTheLoopRunsDueChecksUntilThePoolStops)
{
    // Has to be set before the dashboard is built, since building it decides whether a loop gets a
    // thread: the pool's maximum is 0 outside the interface and 1 here.
    pdf::ServiceHooks::instance().runMode = pdf::ServiceHooks::eRunMode::Interface;
    ScriptedCheck* throwing = make("T", [](ScriptedCheck&) -> bool { throw std::runtime_error("broken"); });
    ScriptedCheck* warning = make("W", finishWith(Warning, "look here"));
    Dashboard dashboard({throwing, warning});
    EXPECT_EQ(pdf::Services::dispatcher()->pool.maxThreadCount(), 1);
    throwing->reset();
    warning->reset();

    // Error alone is not enough to wait for, because it can show once T has thrown while W is
    // still due.
    EXPECT_TRUE(pdf::test::eventually([&] { return dashboard.status() == Error && !dashboard.isChecking(); }));
    EXPECT_EQ(throwing->details(), QStringLiteral("broken"));
    EXPECT_EQ(warning->status(), Warning);

    // A throw did not end the loop.
    throwing->reset();
    EXPECT_TRUE(pdf::test::eventually([&] { return throwing->pendingUpdates() == 0; }));
    // Stops the loop while the dashboard it works on still exists.
    pdf::Services::dispatcher()->stop();
}

} // namespace
