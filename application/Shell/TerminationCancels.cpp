#include "application/Shell/TerminationCancels.h"

#include <csignal>

namespace {

// Set by the handler, which may only touch what needs no lock.
std::atomic<bool> terminationAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction earlierAction = {};

void askTermination(int)
{
    terminationAsked.store(true);
}

} // namespace

TerminationCancels::TerminationCancels()
{
    terminationAsked.store(false);
    struct sigaction action = {};
    action.sa_handler = askTermination;
    sigemptyset(&action.sa_mask);
    // A write under way goes on, and the next one hears the cancel.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &earlierAction);
}

TerminationCancels::~TerminationCancels()
{
    ::sigaction(SIGTERM, &earlierAction, nullptr);
}

const std::atomic<bool>& TerminationCancels::flag() const
{
    return terminationAsked;
}
