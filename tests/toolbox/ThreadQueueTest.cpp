/*
 * Checks how call() hands a function to the main thread: with true it returns after the function
 * has run, with false it leaves the function to the main thread's event loop. The workers post a
 * final call that quits the loop, so exec() returns after the earlier calls were served.
 */
#include "toolbox/ThreadQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using toolbox::ThreadQueue;

namespace {

bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Notes the thread it is destroyed on.
struct Witness
{
    bool* destroyedOnMain;
    ~Witness() { *destroyedOnMain = onMainThread(); }
};

} // namespace

TEST(ThreadQueue, SyncOnTheMainThreadRunsAtOnce)
{
    bool ran = false;
    ThreadQueue().call([&] { ran = true; }, true);
    EXPECT_TRUE(ran);
}

TEST(ThreadQueue, SyncFromAnotherThreadWaitsForTheMainThread)
{
    QEventLoop loop;
    bool ranOnMain = false;
    bool sawResult = false;
    std::thread worker([&] {
        ThreadQueue().call([&] { ranOnMain = onMainThread(); }, true);
        sawResult = ranOnMain;
        ThreadQueue().call([&] { loop.quit(); }, false);
    });
    // The loop must run before the join: the worker waits for the main thread, and joining first
    // would deadlock.
    loop.exec();
    worker.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(sawResult) << "the caller goes on only after the function has run";
}

TEST(ThreadQueue, AsyncRunsLaterInOrderAndLetsGoOnTheMainThread)
{
    QEventLoop loop;
    std::vector<int> order;
    bool destroyedOnMain = false;
    std::thread worker([&] {
        std::shared_ptr<Witness> witness(new Witness{&destroyedOnMain});
        ThreadQueue().call([&order, witness] { order.push_back(1); }, false);
        // Drops the worker's own reference, so the queued function holds the last one and decides
        // where Witness dies.
        witness.reset();
        ThreadQueue().call([&] { order.push_back(2); }, false);
        ThreadQueue().call([&] { loop.quit(); }, false);
    });
    // None of these calls waits, so the worker can be joined before the loop runs.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the main thread serves its queue";
    loop.exec();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(destroyedOnMain);
}
