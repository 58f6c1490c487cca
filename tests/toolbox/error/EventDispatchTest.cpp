/*
 * Follows reports through the process-wide dispatcher to its couriers. Deliveries registers three
 * that record into one list, which the tests drain and compare. An open event_context holds back
 * the events of its own thread and, on closing, passes them to the enclosing context or, without
 * one, to the couriers. The couriers point into the Deliveries object, so nothing may be reported
 * between its end and the dispatcher's reset.
 */
#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using toolbox::error::event;

struct Delivery
{
    std::string courier;
    std::string message;
    std::string function;
    int type;
};

// Three couriers recording what reached them; the test harness removes them
// before the next test.
class Deliveries
{
public:
    Deliveries()
    {
        for (const char* name : {"log", "console", "interface"})
            toolbox::error::dispatcher::instance().addCourier([this, name](const event& e) {
                // Reports may come from another thread, so the list is guarded here and in take().
                std::lock_guard<std::mutex> lock(m_mutex);
                m_list.push_back({name, e.message(), e.where().function, e.eventType()});
            });
    }

    std::vector<Delivery> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Delivery> taken;
        // Swapping empties the list under the lock, so a second take() returns only what arrived
        // since the first.
        taken.swap(m_list);
        return taken;
    }

    // Keeps the log courier's copies only, so an event counts once and not three times. It drains
    // the other couriers' entries as well.
    std::vector<std::string> messages()
    {
        std::vector<std::string> result;
        for (const Delivery& d : take())
            if (d.courier == "log")
                result.push_back(d.message);
        return result;
    }

private:
    std::mutex m_mutex;
    std::vector<Delivery> m_list;
};

void reportMessage(const std::string& message)
{
    // The recorded location is this helper, which is why the test that compares functions calls
    // report() itself.
    toolbox::error::report(message, "details", TOOLBOX_CALLER, event::show);
}

} // namespace

TEST(EventDispatch, WithoutCouriersAReportIsDropped)
{
    reportMessage("before any courier");
    Deliveries deliveries;
    reportMessage("after");
    EXPECT_EQ(deliveries.messages(), std::vector<std::string>{"after"});
}

TEST(EventDispatch, CouriersReceiveEveryEventInRegistrationOrder)
{
    Deliveries deliveries;
    toolbox::error::report("one", "d", TOOLBOX_CALLER, event::show | event::warning);
    const std::vector<Delivery> got = deliveries.take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].courier, "log");
    EXPECT_EQ(got[1].courier, "console");
    EXPECT_EQ(got[2].courier, "interface");
    for (const Delivery& d : got) {
        EXPECT_EQ(d.message, "one");
        // 9 is event::show | event::warning: the flags arrive combined, just as they were
        // reported.
        EXPECT_EQ(d.type, 9);
    }
}

TEST(EventDispatch, ContextHoldsEventsBackUntilItClosesAndKeepsTheirCaller)
{
    Deliveries deliveries;
    std::string reportingFunction;
    {
        toolbox::error::event_context context;
        toolbox::error::report("held", "d", TOOLBOX_CALLER, event::show);
        // Has to be read in the test body itself, where TOOLBOX_CALLER stands, to give the same
        // function text.
        reportingFunction = __PRETTY_FUNCTION__;
        EXPECT_TRUE(deliveries.take().empty());
        EXPECT_EQ(context.events().size(), 1u);
    }
    const std::vector<Delivery> got = deliveries.take();
    // One held event times three couriers; the take() inside the block had found nothing.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, "held");
    EXPECT_EQ(got[0].function, reportingFunction);
}

TEST(EventDispatch, InnerContextPassesItsEventsToTheOuterOne)
{
    Deliveries deliveries;
    {
        toolbox::error::event_context outer;
        {
            toolbox::error::event_context inner;
            reportMessage("first");
            reportMessage("second");
        }
        // The inner context has closed, yet nothing went out: both events now wait in the outer
        // one, in their order.
        EXPECT_TRUE(deliveries.take().empty());
        EXPECT_EQ(outer.events().size(), 2u);
    }
    EXPECT_EQ(deliveries.messages(), (std::vector<std::string>{"first", "second"}));
}

TEST(EventDispatch, EmptiedContextDeliversNothing)
{
    Deliveries deliveries;
    {
        toolbox::error::event_context context;
        reportMessage("discarded");
        // A context delivers what its list still holds when it closes, so clearing the list
        // discards the event for good.
        context.events().clear();
    }
    EXPECT_TRUE(deliveries.take().empty());
    reportMessage("later");
    EXPECT_EQ(deliveries.messages(), std::vector<std::string>{"later"});
}

TEST(EventDispatch, AnotherThreadsContextDoesNotCollectEvents)
{
    Deliveries deliveries;
    toolbox::error::event_context context;
    // The context is open on the main thread during this report, which still goes straight to the
    // couriers.
    std::thread other([] { reportMessage("from other thread"); });
    other.join();
    EXPECT_EQ(deliveries.messages(), std::vector<std::string>{"from other thread"});
    EXPECT_TRUE(context.events().empty());
}

TEST(EventDispatch, CourierMayReportInTurn)
{
    Deliveries deliveries;
    bool reentered = false;
    // Registered last, so the log courier has noted "outer" before "inner" is reported from here.
    // A dispatcher that held a plain mutex while calling couriers would hang at this point.
    toolbox::error::dispatcher::instance().addCourier([&reentered](const event& e) {
        if (e.message() == "outer" && !reentered) {
            reentered = true;
            reportMessage("inner");
        }
    });
    reportMessage("outer");
    EXPECT_EQ(deliveries.messages(), (std::vector<std::string>{"outer", "inner"}));
}

TEST(EventDispatch, ReportedExceptionIsShownAsFatalWhateverItsFlag)
{
    Deliveries deliveries;
    toolbox::error::reportException(toolbox::error::exception("broken", false), TOOLBOX_CALLER);
    const std::vector<Delivery> got = deliveries.take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].type, 3);
    EXPECT_EQ(got[0].message, "broken");
}

TEST(EventLogText, HasMessageLocationAndErrorLines)
{
    const toolbox::error::caller where("int main(int, char **)", std::this_thread::get_id());
    EXPECT_EQ(toolbox::error::eventLogText(event("Bad", "Why", where, event::show)),
              "Non-fatal event: Bad\n - Location = int main(int, char **)\n - Error    = Why");
    // 18 characters cover "Fatal event: " (13), "Bad" (3), the line break and one space of the
    // next line.
    EXPECT_EQ(toolbox::error::eventLogText(event("Bad", "Why", where, event::fatal)).substr(0, 18),
              "Fatal event: Bad\n ");
}
