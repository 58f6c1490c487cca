#pragma once

#include <atomic>

// While it lives, SIGTERM, which the job that started a run sends to stop it,
// cancels the run instead of ending the process: the flag is set, and what
// the run writes hears it and leaves the destination as it was. Before and
// after, SIGTERM ends the process as it does by default. One at a time, on
// the main thread.
class TerminationCancels
{
public:
    TerminationCancels();
    ~TerminationCancels();

    TerminationCancels(const TerminationCancels&) = delete;
    TerminationCancels& operator=(const TerminationCancels&) = delete;

    const std::atomic<bool>& flag() const;
};
