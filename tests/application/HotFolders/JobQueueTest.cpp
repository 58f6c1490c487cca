// The queue of a monitoring run's jobs: a job not due yet holds back the jobs
// behind it, and jobs added and dropped on the interface thread while the
// worker takes them out are taken once each, in order of arrival.
#include "application/HotFolders/JobQueue.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/Jobs/InterfaceObject.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Each call makes a separate job, so jobs sharing the default source are still told apart by their
// pointers.
HotFolderJobPtr jobDue(const QDateTime& due, const QString& source = "a.pdf")
{
    HotFolderJobSetup setup;
    setup.source = source;
    setup.due = due;
    return makeInterfaceObject<HotFolderJob>(std::move(setup));
}

TEST(JobQueueTest, AJobNotDueYetHoldsBackTheJobsBehindIt)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const HotFolderJobPtr first = jobDue(now.addSecs(-1));
    const HotFolderJobPtr delayed = jobDue(now.addSecs(60));
    const HotFolderJobPtr behind = jobDue(now.addSecs(-1));
    JobQueue queue;
    for (const HotFolderJobPtr& job : {first, delayed, behind})
        queue.add(job);

    // The second job is due 60 s from now, so the list stops there, although the third has been
    // due for a second.
    EXPECT_EQ(queue.due(now), std::vector<HotFolderJobPtr>{first});
    // Asking for due jobs takes none out: the first is returned again. At 61 s the delayed job is
    // due too and no longer blocks the third.
    EXPECT_EQ(queue.due(now.addSecs(61)), std::vector<HotFolderJobPtr>({first, delayed, behind}));
    queue.remove(delayed);
    // Removing a job that is no longer queued changes nothing.
    queue.remove(delayed);
    EXPECT_EQ(queue.due(now), std::vector<HotFolderJobPtr>({first, behind}));
    queue.clear();
    EXPECT_TRUE(queue.due(now.addSecs(61)).empty());
}

TEST(JobQueueTest, JobsAddedAndDroppedWhileTheWorkerTakesThemAreTakenOnceEachInOrder)
{
    constexpr int count = 400;
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    std::vector<HotFolderJobPtr> jobs;
    for (int i = 0; i < count; ++i)
        jobs.push_back(jobDue(past, QString::number(i)));

    JobQueue queue;
    std::atomic_bool allAdded{false};
    std::vector<int> taken;
    std::thread worker([&] {
        for (;;) {
            // Read before the queue is asked. Read after an empty answer, the flag could have been
            // set by jobs added in between, and the worker would return with them still queued.
            const bool last = allAdded;
            const std::vector<HotFolderJobPtr> due = queue.due(QDateTime::currentDateTimeUtc());
            if (due.empty() && last)
                return;
            for (const HotFolderJobPtr& job : due) {
                queue.remove(job);
                taken.push_back(job->source().toInt());
            }
        }
    });
    for (int i = 0; i < count; ++i) {
        queue.add(jobs[size_t(i)]);
        // Drops whatever of jobs 0 to 200 the worker has not taken yet, so the numbers taken may
        // have a gap. Jobs 201 to 399 come after it, so the last one taken must still be 399.
        if (i == count / 2)
            queue.clear();
    }
    allAdded = true;
    worker.join();

    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back(), count - 1);
    for (size_t i = 1; i < taken.size(); ++i)
        EXPECT_LT(taken[i - 1], taken[i]) << "taken twice or out of order";
    // The vector keeps its pointers until the worker is joined, and lets go of them on this thread
    // before the pending events are processed.
    jobs.clear();
    QCoreApplication::processEvents();
}

} // namespace
