/*
 * Chains each thread's nested work through m_outer from a thread-local head; objects must be
 * destroyed on their own thread, in reverse order of construction.
 */
#include "toolbox/qt/ui/ThreadWork.h"

namespace toolbox::qt::ui {

namespace {

thread_local const ThreadWork* t_innermost = nullptr;

} // namespace

ThreadWork::ThreadWork(GivenUp givenUp)
    : m_givenUp(std::move(givenUp))
    , m_outer(t_innermost)
{
    t_innermost = this;
}

ThreadWork::~ThreadWork()
{
    t_innermost = m_outer;
}

bool ThreadWork::givenUp()
{
    for (const ThreadWork* work = t_innermost; work; work = work->m_outer)
        if (work->m_givenUp && work->m_givenUp())
            return true;
    return false;
}

} // namespace toolbox::qt::ui
