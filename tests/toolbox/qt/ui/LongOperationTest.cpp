/*
 * Checks background operations that run a task on the global thread pool, and the manager that
 * lists them. An operation is built with a task, started, and ends when the task returns or
 * throws; its result, progress and cancel flag are shared between the pool thread and the test
 * thread. Tests therefore poll, or count signals atomically, before they look at the outcome.
 * Canceling is cooperative: a task has to ask canceled() or ThreadWork::givenUp() and return by
 * itself. Destroying an operation or its manager cancels and waits for a running task.
 */
#include "toolbox/qt/ui/LongOperation.h"
#include "toolbox/qt/ui/OperationManager.h"

#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"

#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using toolbox::qt::ui::LongOperation;
using toolbox::qt::ui::OperationManager;
using toolbox::qt::ui::OperationResult;
using toolbox::qt::ui::OperationResultPtr;
using toolbox::qt::ui::ThreadWork;

namespace {

// A default-built result counts as success: ok() is true and code() is -1.
OperationResultPtr success()
{
    return std::make_shared<OperationResult>();
}

// Polls until the condition holds; a generous limit only keeps a broken build
// from hanging.
template <typename Condition>
bool eventually(Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < limit)
        QThread::msleep(1);
    // Asks once more after the loop, so a condition that came true just as the limit passed still
    // counts.
    return condition();
}

// Polls the operation's state rather than waiting for a signal, so the test thread needs no
// running event loop.
void waitForResult(const LongOperation& operation)
{
    ASSERT_TRUE(eventually([&operation] { return operation.isFinished(); }));
}

// Counts a signal that the pool thread may emit. QSignalSpy is not safe there:
// it appends from the emitting thread while the test thread reads.
class SignalCount
{
public:
    template <typename Signal>
    SignalCount(LongOperation* operation, Signal signal)
    {
        // The direct connection runs the lambda in the emitting thread. An automatic one would
        // queue the call for the thread of m_context, where no event loop runs to deliver it, and
        // the count would stay 0.
        QObject::connect(
            operation, signal, &m_context, [this] { ++m_count; }, Qt::DirectConnection);
    }

    int count() const { return m_count; }
    bool waitForFirst() const
    {
        return eventually([this] { return m_count > 0; });
    }

private:
    // Declared before m_context and therefore destroyed after it: the connection is cut while the
    // counter still exists.
    std::atomic<int> m_count{0};
    QObject m_context;
};

// A task that runs until it is canceled.
OperationResultPtr runUntilCanceled(LongOperation* operation)
{
    while (!operation->canceled())
        QThread::msleep(1);
    // Code 1 makes ok() false, so tests can tell this ending from success().
    return std::make_shared<OperationResult>(1, "Canceled", "The user stopped it.");
}

} // namespace

TEST(LongOperation, StartedTwiceRunsItsTaskOnce)
{
    // Declared before the operation, as are the other variables that tasks capture by reference,
    // so it outlives the task.
    std::atomic<int> runs{0};
    LongOperation operation(
        [&runs](LongOperation*) {
            ++runs;
            return success();
        },
        "Exporting PDF", false);
    EXPECT_FALSE(operation.isStarted());
    EXPECT_FALSE(operation.isRunning());

    operation.start();
    // The second start must be ignored whether the task is still queued, running or already done.
    operation.start();
    waitForResult(operation);

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(operation.isStarted());
    EXPECT_FALSE(operation.isRunning());
    ASSERT_NE(operation.result(), nullptr);
    EXPECT_TRUE(operation.result()->ok());
    EXPECT_EQ(operation.result()->code(), -1);
}

TEST(LongOperation, ProgressIsClampedAndAnnouncedOnlyWhenItChanges)
{
    // Progress can be set without a task or a start. All signals then come from the test thread,
    // so QSignalSpy is usable here.
    LongOperation operation(nullptr, "t", true);
    QSignalSpy progress(&operation, &LongOperation::progressChanged);
    QSignalSpy remaining(&operation, &LongOperation::timeToCompleteChanged);
    // -1 means that no estimate exists yet.
    EXPECT_EQ(operation.timeToComplete(), -1.0);

    // 1.7 is clamped to 1.0 with 0 time left, and -0.2 to 0.0 with the estimate back at -1. The
    // final 0.0 changes nothing, so each signal is counted twice and not three times.
    operation.setProgress(1.7);
    EXPECT_EQ(operation.progress(), 1.0);
    EXPECT_EQ(operation.timeToComplete(), 0.0);
    operation.setProgress(-0.2);
    EXPECT_EQ(operation.progress(), 0.0);
    EXPECT_EQ(operation.timeToComplete(), -1.0);
    operation.setProgress(0.0);

    EXPECT_EQ(progress.count(), 2);
    EXPECT_EQ(remaining.count(), 2);
}

TEST(LongOperation, CancelSetsTheFlagOnceAndDoesNotWaitForAnUnstartedTask)
{
    std::atomic<bool> sawCancel{false};
    LongOperation operation(
        [&sawCancel](LongOperation* op) {
            sawCancel = op->canceled();
            return success();
        },
        "t", false);
    QSignalSpy canceled(&operation, &LongOperation::canceledChanged);

    // true asks cancel() to wait for the task. Nothing has been started, so it must return at once
    // instead of waiting forever.
    operation.cancel(true);
    operation.cancel(false);
    EXPECT_TRUE(operation.canceled());
    EXPECT_EQ(canceled.count(), 1);

    // A canceled operation still runs its task, which sees the flag.
    operation.start();
    waitForResult(operation);
    EXPECT_TRUE(sawCancel);
}

TEST(LongOperation, SyncCancelStopsARunningTaskThatPollsTheFlag)
{
    LongOperation operation(runUntilCanceled, "t", true);
    operation.start();
    // Returns after the task has ended, which is why isFinished() is checked directly with no
    // polling.
    operation.cancel(true);

    ASSERT_TRUE(operation.isFinished());
    EXPECT_FALSE(operation.result()->ok());
    EXPECT_EQ(operation.result()->title(), "Canceled");
}

TEST(LongOperation, AFinishedOperationIgnoresCancelAndEverySetter)
{
    LongOperation operation([](LongOperation*) { return success(); }, "Before", false);
    operation.start();
    waitForResult(operation);
    // Kept to compare identity: a late setResult() must leave this very object in place.
    OperationResult* first = operation.result();

    QSignalSpy anything(&operation, &LongOperation::canceledChanged);
    operation.cancel(true);
    operation.setTitle("After");
    operation.setContinuous(true);
    operation.setProgress(0.5);
    operation.setResult(std::make_shared<OperationResult>(1, "x", "y"));

    EXPECT_FALSE(operation.canceled());
    EXPECT_EQ(anything.count(), 0);
    EXPECT_EQ(operation.title(), "Before");
    EXPECT_FALSE(operation.continuous());
    EXPECT_EQ(operation.progress(), 0.0);
    EXPECT_EQ(operation.result(), first);
}

TEST(LongOperation, AResultSetByTheTaskWinsOverTheReturnedOne)
{
    LongOperation operation(
        [](LongOperation* op) {
            op->setResult(std::make_shared<OperationResult>(1, "first", ""));
            return std::make_shared<OperationResult>(1, "second", "");
        },
        "t", false);
    // Both signals can come from the pool thread, hence SignalCount. One announcement is expected
    // although two results are offered.
    SignalCount results(&operation, &LongOperation::resultChanged);
    SignalCount finished(&operation, &LongOperation::finished);
    operation.start();
    // The returned result is dropped after the first one is announced, before finished.
    ASSERT_TRUE(finished.waitForFirst());

    EXPECT_EQ(operation.result()->title(), "first");
    EXPECT_EQ(results.count(), 1);
}

TEST(LongOperation, AThrowingTaskEndsWithAFailedResultAndAWarning)
{
    std::mutex eventsMutex;
    std::vector<toolbox::error::event> events;
    // The courier can be called on the pool thread while the test thread reads the vector, so both
    // sides take the mutex.
    toolbox::error::dispatcher::instance().addCourier([&](const toolbox::error::event& e) {
        std::lock_guard<std::mutex> lock(eventsMutex);
        events.push_back(e);
    });
    LongOperation operation(
        [](LongOperation*) -> OperationResultPtr { throw toolbox::error::exception("Disk full", false); }, "t", false);
    operation.start();
    // The event count is checked as soon as the result is visible, so the warning has to be sent
    // before the result is set.
    waitForResult(operation);

    const OperationResult* result = operation.result();
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->code(), 1);
    // The exception's text serves as both title and description, and any thrown exception of this
    // kind gives code 1.
    EXPECT_EQ(result->title(), "Disk full");
    EXPECT_EQ(result->description(), "Disk full");
    std::lock_guard<std::mutex> lock(eventsMutex);
    // Exactly one event is expected. eventType() is a set of bits, so warning and fatal are tested
    // with a mask.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message(), "Disk full");
    EXPECT_TRUE(events[0].eventType() & toolbox::error::event::warning);
    EXPECT_FALSE(events[0].eventType() & toolbox::error::event::fatal);
}

TEST(LongOperation, ATaskWithoutResultStillFinishesButKeepsRunning)
{
    OperationManager manager;
    LongOperation* operation =
        manager.prepareOperation([](LongOperation*) { return OperationResultPtr(); }, "t", false);
    SignalCount finished(operation, &LongOperation::finished);
    operation->start();
    // The null result leaves isRunning() true, so the test waits for the finished signal instead.
    // The operation leaves the manager's list all the same.
    ASSERT_TRUE(finished.waitForFirst());

    EXPECT_TRUE(operation->isRunning());
    EXPECT_EQ(operation->result(), nullptr);
    EXPECT_TRUE(manager.operations().isEmpty());
    // The manager lists operations but does not own them; whoever prepared one deletes it.
    delete operation;
}

TEST(LongOperation, DestroyingARunningOperationCancelsAndWaitsForItsTask)
{
    std::atomic<bool> ended{false};
    auto* operation = new LongOperation(
        [&ended](LongOperation* op) {
            auto result = runUntilCanceled(op);
            ended = true;
            return result;
        },
        "t", false);
    operation->start();
    // The task cannot end without a cancel, and ended is set after its loop. So the destructor
    // must both cancel and wait, or the test would hang or find ended still false.
    delete operation;
    EXPECT_TRUE(ended);
}

// Runs the test's body with the global pool down to one thread, as busy as a
// full pool: an operation started from a task waits for that thread.
class OnePoolThread
{
public:
    OnePoolThread()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~OnePoolThread() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }

    // Whether work on the pool's thread, after everything before it, is given up.
    static bool laterWorkGivenUp()
    {
        return QtConcurrent::run([] { return ThreadWork::givenUp(); }).result();
    }

private:
    // The limit found at construction. The pool is shared by the whole process, so it has to be
    // put back for later tests.
    const int m_threads;
};

// Code deep inside a task, waiting for another party, asks whether its work is
// given up; later work on the same pool thread is not the canceled task's.
TEST(LongOperation, ItsTaskIsGivenUpOnceTheOperationIsCanceledAndNothingAfterIt)
{
    const OnePoolThread pool;
    // Both flags start opposite to what is expected, so a task that never ran would fail the
    // checks.
    std::atomic<bool> before{true};
    std::atomic<bool> after{false};
    {
        LongOperation operation(
            [&](LongOperation* self) {
                before = ThreadWork::givenUp();
                // Called from inside the task itself, so this must not wait for the task to end;
                // it would be waiting for itself.
                self->cancel();
                after = ThreadWork::givenUp();
                return success();
            },
            "t", false);
        operation.start();
        waitForResult(operation);
        EXPECT_TRUE(operation.canceled());
    }
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    // The test thread never had the work, so the cancel must not show here either.
    EXPECT_FALSE(ThreadWork::givenUp());
    EXPECT_FALSE(OnePoolThread::laterWorkGivenUp());
}

// A task that waits for an operation nobody has run yet runs it in place, on
// its own thread. However the inner task ends, the outer one's cancel is seen
// after it, and nothing of either is left on the thread.
TEST(LongOperation, AnOperationRunInPlaceInsideAnotherHandsTheThreadBackToTheOuterOne)
{
    const OnePoolThread pool;
    // The inner task ends once by returning and once by throwing, since both ways must restore the
    // outer work on the thread.
    for (const bool innerThrows : {false, true}) {
        std::atomic<bool> ranInPlace{false};
        std::atomic<bool> outerCancelSeen{false};
        LongOperation outer(
            [&](LongOperation* self) {
                const std::thread::id outerThread = std::this_thread::get_id();
                {
                    LongOperation inner(
                        [&](LongOperation*) -> OperationResultPtr {
                            ranInPlace = std::this_thread::get_id() == outerThread;
                            if (innerThrows)
                                throw toolbox::error::exception("Disk full", false);
                            return success();
                        },
                        "inner", false);
                    // Leaving the block destroys inner, which cancels it before it had a thread. A
                    // canceled operation still runs its task, so ranInPlace is set and the outer
                    // task does not block.
                    inner.start();
                    // Going, it waits for its task: the pool's one thread is this one.
                }
                // Canceled after inner has gone: if inner's end had left the thread without the
                // outer work, givenUp() would now say false.
                self->cancel();
                outerCancelSeen = ThreadWork::givenUp();
                return success();
            },
            "outer", false);
        outer.start();
        waitForResult(outer);
        EXPECT_TRUE(ranInPlace) << "inner task throws: " << innerThrows;
        EXPECT_TRUE(outerCancelSeen) << "inner task throws: " << innerThrows;
        EXPECT_FALSE(OnePoolThread::laterWorkGivenUp()) << "inner task throws: " << innerThrows;
    }
}

TEST(OperationManager, ListsOperationsUntilTheyFinishOrGo)
{
    OperationManager manager;
    LongOperation* waiting = manager.prepareOperation(runUntilCanceled, "Waiting", false);
    LongOperation* quick = manager.prepareOperation([](LongOperation*) { return success(); }, "Quick", false);
    // Never started, so this one has to leave the list by being deleted rather than by finishing.
    LongOperation* dropped = manager.prepareOperation(nullptr, "Dropped", false);

    auto records = manager.operations();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].title, "Waiting");
    EXPECT_FALSE(records[0].running);
    EXPECT_EQ(records[0].operation, waiting);

    waiting->start();
    // Connected before the start, because a quick task could otherwise finish before anyone
    // counts.
    SignalCount quickFinished(quick, &LongOperation::finished);
    quick->start();
    ASSERT_TRUE(quickFinished.waitForFirst());
    delete dropped;

    // Quick left by finishing and Dropped by deletion, which leaves Waiting, now marked as
    // running.
    records = manager.operations();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].title, "Waiting");
    EXPECT_TRUE(records[0].running);

    // Waits for the task to end, so the list must be empty as soon as the call returns.
    waiting->cancel(true);
    EXPECT_TRUE(manager.operations().isEmpty());
    delete waiting;
    delete quick;
}

TEST(OperationManager, DestroyedFirstStopsItsOperationsAndLeavesNoCallbackBehind)
{
    auto manager = std::make_unique<OperationManager>();
    LongOperation* running = manager->prepareOperation(runUntilCanceled, "Running", false);
    LongOperation* unstarted = manager->prepareOperation([](LongOperation*) { return success(); }, "Later", false);
    running->start();

    // Destroying the manager cancels the running operation and waits for it, so the next checks
    // need no polling. The operation objects survive and are deleted by the test.
    manager.reset();
    EXPECT_TRUE(running->canceled());
    EXPECT_TRUE(running->isFinished());

    // Ending and destroying after the manager has gone reach no freed manager.
    unstarted->start();
    waitForResult(*unstarted);
    delete unstarted;
    delete running;
}
