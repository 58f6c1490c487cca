#pragma once

#include "application/HotFolders/HotFolder.h"

#include <QDateTime>

#include <deque>
#include <mutex>
#include <vector>

// The jobs of a monitoring run that wait to run, in order of arrival: the
// interface thread adds them and empties the queue, the monitor worker takes
// them out as it runs them. A job that leaves the queue unrun goes once the
// lock is let go.
class JobQueue
{
public:
    void add(HotFolderJobPtr job);
    // The job goes before every other.
    void putFirst(HotFolderJobPtr job);
    // Drops every job not run.
    void clear();
    // The jobs due at the time, in order, from the first on: a job whose
    // folder's delay has not passed holds back the jobs behind it.
    std::vector<HotFolderJobPtr> due(const QDateTime& now) const;
    // The job leaves the queue, where it still is.
    void remove(const HotFolderJobPtr& job);

private:
    mutable std::mutex m_lock;
    std::deque<HotFolderJobPtr> m_jobs;
};
