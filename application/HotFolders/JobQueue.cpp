/*
 * Guards a deque of waiting jobs with one mutex, and lets jobs that are dropped be destroyed only
 * after it is released.
 */
#include "application/HotFolders/JobQueue.h"

#include "application/HotFolders/HotFolderJob.h"

#include <algorithm>

void JobQueue::add(HotFolderJobPtr job)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_jobs.push_back(std::move(job));
}

void JobQueue::putFirst(HotFolderJobPtr job)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_jobs.push_front(std::move(job));
}

void JobQueue::clear()
{
    // Declared before the lock, so it is destroyed after the lock is released, and the jobs with
    // it.
    std::deque<HotFolderJobPtr> dropped;
    const std::lock_guard<std::mutex> hold(m_lock);
    dropped.swap(m_jobs);
}

std::vector<HotFolderJobPtr> JobQueue::due(const QDateTime& now) const
{
    std::vector<HotFolderJobPtr> due;
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const HotFolderJobPtr& job : m_jobs) {
        // The queue is in order of arrival, not of due time. With a first job due at 10:05 and a
        // second due at 10:01, nothing is returned at 10:02.
        if (job->due() > now)
            break;
        due.push_back(job);
    }
    return due;
}

void JobQueue::remove(const HotFolderJobPtr& job)
{
    // Outlives the lock in the same way as in clear. A job no longer queued is simply ignored.
    HotFolderJobPtr removed;
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto queued = std::find(m_jobs.begin(), m_jobs.end(), job);
    if (queued == m_jobs.end())
        return;
    removed = std::move(*queued);
    m_jobs.erase(queued);
}
