// How the program waits on a step it handed its helper, against a helper that
// this test plays message by message over a socket pair: a step that asks
// its files for too long is set aside and starts its child only once taken
// up, a stop keeps its child from starting, a release waits for a handler
// under way and calls none after it, a helper that ends ends its steps, and
// one that is stopped is given up once a stopped step does not end.
#include "application/Steps/HandedStep.h"
#include "application/Steps/Nudge.h"
#include "application/Steps/StepWire.h"
#include "tests/application/Steps/EchoStep.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::Echo;

// The helper's end of the socket, read on a thread of its own. It answers
// the helper's own step at once, as a helper does, unless it plays one that
// is stopped.
class PlayedHelper
{
public:
    explicit PlayedHelper(int socket)
        : m_socket(socket)
        , m_wire(socket)
        , m_reading([this] {
            while (std::optional<StepMessage> message = m_wire.read()) {
                const std::optional<StepHanded> handed = fromStepBytes<StepHanded>(message->payload);
                if (message->type == StepMessage::Hand && handed && handed->kind == stepKindName<Nudge>()) {
                    if (!m_stopped)
                        send(StepMessage::Ended, message->step, 0, stepBytes(NoData()));
                    continue;
                }
                const std::lock_guard<std::mutex> hold(m_lock);
                m_read.push_back(*message);
                m_arrived.notify_all();
            }
            const std::lock_guard<std::mutex> hold(m_lock);
            m_ended = true;
            m_arrived.notify_all();
        })
    {
    }

    ~PlayedHelper()
    {
        end();
        m_reading.join();
        ::close(m_socket);
    }

    // The next message of the program's, once it has come; nothing within the limit.
    std::optional<StepMessage> next(std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (!m_arrived.wait_for(hold, limit, [this] { return !m_read.empty(); }))
            return std::nullopt;
        StepMessage message = m_read.front();
        m_read.pop_front();
        return message;
    }

    void send(StepMessage::Type type, quint64 step, quint8 kind = 0, const QByteArray& payload = {})
    {
        m_wire.write({type, step, kind, payload});
    }

    // As the helper's process ends: the program reads the end of the socket.
    void end() { ::shutdown(m_socket, SHUT_RDWR); }
    // As a helper that is stopped: it answers nothing from now.
    void stop() { m_stopped = true; }
    // True once the program has closed its end within the limit.
    bool endedByTheProgram(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_arrived.wait_for(hold, limit, [this] { return m_ended; });
    }

private:
    const int m_socket;
    StepWire m_wire;
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::deque<StepMessage> m_read;
    bool m_ended = false;
    std::atomic_bool m_stopped{false};
    std::thread m_reading;
};

class StepWaitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        int sockets[2];
        ASSERT_TRUE(StepWire::makeSocketPair(sockets));
        connection = StepConnection::attach(sockets[0]);
        helper = std::make_unique<PlayedHelper>(sockets[1]);
    }

    // Hands a step, and takes it in the helper: its number there.
    HandedStep<Echo> handed(StepHandlers<Echo> handlers = {})
    {
        HandedStep<Echo> step = hand<Echo>(*connection, {"hello"}, std::move(handlers));
        const std::optional<StepMessage> taken = helper->next();
        EXPECT_TRUE(taken && taken->type == StepMessage::Hand && taken->step == step->id());
        return step;
    }

    std::shared_ptr<StepConnection> connection;
    std::unique_ptr<PlayedHelper> helper;
};

TEST_F(StepWaitsTest, AStepSetAsideStartsItsChildOnlyOnceTakenUpAndEndsWithItsResult)
{
    const HandedStep<Echo> step = handed();
    EXPECT_EQ(step->await(50ms), Step::Wait::NotAnswering);
    EXPECT_FALSE(step->answered());

    helper->send(StepMessage::ChildStarts, step->id());
    for (int look = 0; look < 500 && !step->answered(); ++look)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(step->answered());
    // The child waits for its turn: the program tells nothing yet.
    EXPECT_FALSE(helper->next(200ms));
    step->takeUp();
    const std::optional<StepMessage> answer = helper->next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, StepMessage::ChildMayStart);

    // Its child's time is no time its files fail to answer, unless it waits on them.
    auto waited = std::async(std::launch::async, [&step] { return step->await(50ms); });
    helper->send(StepMessage::ChildWaits, step->id(), 1);
    EXPECT_EQ(waited.get(), Step::Wait::NotAnswering);
    helper->send(StepMessage::ChildWaits, step->id(), 0);
    helper->send(StepMessage::ChildEnded, step->id());
    helper->send(StepMessage::Ended, step->id(), 0, stepBytes(Echo::Result{"hello back"}));
    EXPECT_EQ(step->await(10s), Step::Wait::Ended);
    ASSERT_TRUE(step.result());
    EXPECT_EQ(step.result()->text, "hello back");
    EXPECT_EQ(step->ending(), Step::End::Result);
}

TEST_F(StepWaitsTest, AStoppedStepIsToldItsChildMayNotStartAndEndsWithoutAResult)
{
    const HandedStep<Echo> step = handed();
    EXPECT_EQ(step->await(20ms), Step::Wait::NotAnswering);
    helper->send(StepMessage::ChildStarts, step->id());
    step->stop();
    const std::optional<StepMessage> stop = helper->next();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->type, StepMessage::Stop);
    // Set aside, but stopped: its child never starts.
    const std::optional<StepMessage> answer = helper->next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, StepMessage::ChildMayNot);

    helper->send(StepMessage::Ended, step->id(), StepMessage::noResult);
    EXPECT_TRUE(step->awaitEnd(10s));
    EXPECT_FALSE(step.result());
    EXPECT_EQ(step->ending(), Step::End::NoResult);
}

TEST_F(StepWaitsTest, AReleaseWaitsForTheHandlerUnderWayAndNoHandlerIsCalledAfterIt)
{
    struct Calls
    {
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
        bool done = false;
        int reports = 0;
        int ends = 0;
    };
    const auto calls = std::make_shared<Calls>();
    StepHandlers<Echo> handlers;
    handlers.report = [calls](const Echo::Report&) {
        std::unique_lock<std::mutex> hold(calls->lock);
        ++calls->reports;
        calls->entered = true;
        calls->changed.notify_all();
        calls->changed.wait(hold, [&calls] { return calls->open; });
        calls->done = true;
    };
    QCoreApplication* application = QCoreApplication::instance();
    ASSERT_NE(application, nullptr);
    handlers.receiver = application;
    handlers.ended = [calls](const std::optional<Echo::Result>&) { ++calls->ends; };
    const HandedStep<Echo> step = handed(std::move(handlers));

    helper->send(StepMessage::Report, step->id(), 0, stepBytes(Echo::Report{1}));
    {
        std::unique_lock<std::mutex> hold(calls->lock);
        ASSERT_TRUE(calls->changed.wait_for(hold, 10s, [&calls] { return calls->entered; }));
    }
    auto released = std::async(std::launch::async, [&step, calls] {
        step->release();
        const std::lock_guard<std::mutex> hold(calls->lock);
        return calls->done;
    });
    // The release asks the helper to stop the step, and then waits.
    const std::optional<StepMessage> stop = helper->next();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->type, StepMessage::Stop);
    {
        const std::lock_guard<std::mutex> hold(calls->lock);
        calls->open = true;
        calls->changed.notify_all();
    }
    EXPECT_TRUE(released.get()) << "the release returned while its handler ran";

    // Read in order: once a later step has ended, these have been read.
    helper->send(StepMessage::Report, step->id(), 0, stepBytes(Echo::Report{2}));
    helper->send(StepMessage::Ended, step->id(), 0, stepBytes(Echo::Result{"late"}));
    const HandedStep<Echo> later = handed();
    helper->send(StepMessage::Ended, later->id(), 0, stepBytes(Echo::Result{}));
    ASSERT_TRUE(later->awaitEnd(10s));
    QCoreApplication::processEvents();
    EXPECT_TRUE(step->ended());
    const std::lock_guard<std::mutex> hold(calls->lock);
    EXPECT_EQ(calls->reports, 1);
    EXPECT_EQ(calls->ends, 0);
}

TEST_F(StepWaitsTest, AHelperThatEndsMidStepEndsItsStepsAndTheNextHandedEndsAtOnce)
{
    const HandedStep<Echo> asking = handed();
    const HandedStep<Echo> atChild = handed();
    helper->send(StepMessage::ChildStarts, atChild->id());
    ASSERT_TRUE(helper->next());
    auto waited = std::async(std::launch::async, [&atChild] { return atChild->await(10s); });

    helper->end();
    EXPECT_EQ(waited.get(), Step::Wait::Ended);
    EXPECT_EQ(asking->await(10s), Step::Wait::Ended);
    for (const HandedStep<Echo>* step : {&asking, &atChild}) {
        EXPECT_EQ((*step)->ending(), Step::End::HelperEnded);
        EXPECT_FALSE(step->result());
    }
    const HandedStep<Echo> after = hand<Echo>(*connection, {"anyone?"});
    EXPECT_EQ(after->ending(), Step::End::HelperEnded);
}

// The child runs as the helper stops answering, and the step is stopped: it
// does not end, and neither does the helper answer whether it runs. Where
// the helper answers, its files do not: the step is set aside.
TEST_F(StepWaitsTest, AStoppedStepWhoseHelperDoesNotAnswerEndsWithItsHelperGivenUp)
{
    const HandedStep<Echo> answering = handed();
    const HandedStep<Echo> atChild = handed();
    helper->send(StepMessage::ChildStarts, atChild->id());
    ASSERT_TRUE(helper->next());
    answering->stop();
    EXPECT_EQ(answering->await(50ms), Step::Wait::NotAnswering);
    EXPECT_EQ(answering->ending(), Step::End::Running);

    auto waited = std::async(std::launch::async, [&atChild] { return atChild->await(50ms); });
    helper->stop();
    atChild->stop();
    EXPECT_EQ(waited.get(), Step::Wait::Ended);
    EXPECT_EQ(atChild->ending(), Step::End::HelperGivenUp);
    EXPECT_EQ(answering->ending(), Step::End::HelperGivenUp);
    EXPECT_TRUE(helper->endedByTheProgram(10s));

    std::promise<void> gone;
    atChild->whenHelperGone([&gone] { gone.set_value(); });
    helper->end();
    EXPECT_EQ(gone.get_future().wait_for(10s), std::future_status::ready);
}

} // namespace
