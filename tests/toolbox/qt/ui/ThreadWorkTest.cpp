#include "toolbox/qt/ui/ThreadWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

using toolbox::qt::ui::ThreadWork;

namespace {

ThreadWork::GivenUp flag(const std::atomic<bool>& given)
{
    return [&given] { return given.load(); };
}

} // namespace

// Inner work runs for the work around it: given up with it. An inner scope left
// by an exception hands the thread back to the outer one, and none is left after.
TEST(ThreadWork, InnerWorkIsGivenUpWithTheOuterAndEndingHandsTheThreadBack)
{
    EXPECT_FALSE(ThreadWork::givenUp());
    std::atomic<bool> outerGiven{false};
    std::atomic<bool> innerGiven{true};
    {
        const ThreadWork outer(flag(outerGiven));
        EXPECT_FALSE(ThreadWork::givenUp());
        try {
            const ThreadWork inner(flag(innerGiven));
            EXPECT_TRUE(ThreadWork::givenUp());
            innerGiven = false;
            EXPECT_FALSE(ThreadWork::givenUp());
            outerGiven = true;
            EXPECT_TRUE(ThreadWork::givenUp());
            outerGiven = false;
            innerGiven = true;
            throw std::runtime_error("the inner work failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(ThreadWork::givenUp());
        outerGiven = true;
        EXPECT_TRUE(ThreadWork::givenUp());
    }
    EXPECT_FALSE(ThreadWork::givenUp());
}

TEST(ThreadWork, AnotherThreadsWorkIsNotThisOnes)
{
    const std::atomic<bool> given{true};
    const ThreadWork work(flag(given));
    EXPECT_TRUE(ThreadWork::givenUp());
    EXPECT_FALSE(std::async(std::launch::async, [] { return ThreadWork::givenUp(); }).get());
}
