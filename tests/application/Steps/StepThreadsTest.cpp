// The threads that run the steps helper's steps: a fixed few, and a
// step that never comes back holds only its own.
#include "application/Steps/StepThreads.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

int threadsOfProcess()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A gate that tasks wait at until it opens, and a count of tasks done.
struct Gate
{
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    int done = 0;

    void pass()
    {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [this] { return open; });
    }
    void finish()
    {
        const std::lock_guard<std::mutex> hold(lock);
        ++done;
        changed.notify_all();
    }
    bool waitForDone(int count, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, limit, [this, count] { return done >= count; });
    }
    void openUp()
    {
        const std::lock_guard<std::mutex> hold(lock);
        open = true;
        changed.notify_all();
    }
};

TEST(StepThreadsTest, ListingsOneAfterAnotherMakeNoThreadBeyondTheFew)
{
    StepThreads threads(2, 1s);
    const auto gate = std::make_shared<Gate>();
    gate->openUp();
    threads.run([gate] { gate->finish(); });
    ASSERT_TRUE(gate->waitForDone(1, 10s));
    const int before = threadsOfProcess();
    for (int i = 2; i <= 200; ++i) {
        threads.run([gate] { gate->finish(); });
        ASSERT_TRUE(gate->waitForDone(i, 10s));
    }
    EXPECT_LE(threadsOfProcess(), before + 1);
}

TEST(StepThreadsTest, ListingsThatNeverComeBackHoldOnlyTheirOwnThreads)
{
    StepThreads threads(2, 100ms);
    const auto stuck = std::make_shared<Gate>();
    const auto others = std::make_shared<Gate>();
    others->openUp();
    for (int i = 0; i < 3; ++i)
        threads.run([stuck] { stuck->pass(); });
    // Each waiting listing's monitor nudges the threads once it has waited long.
    for (int i = 1; i <= 5; ++i) {
        threads.run([others] { others->finish(); });
        bool done = false;
        for (int look = 0; look < 100 && !done; ++look) {
            done = others->waitForDone(i, 100ms);
            threads.nudge();
        }
        EXPECT_TRUE(done);
    }
    const int whileStuck = threadsOfProcess();
    // Back, the threads that took their place are too many: they end.
    stuck->openUp();
    threads.run([others] { others->finish(); });
    EXPECT_TRUE(others->waitForDone(6, 10s));
    for (int look = 0; look < 500 && threadsOfProcess() > whileStuck - 2; ++look)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(threadsOfProcess(), whileStuck - 2);
}

} // namespace
