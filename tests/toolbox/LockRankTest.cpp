/*
 * Exercises RankedMutex with legal nestings run in the test process itself and illegal ones run
 * inside EXPECT_DEATH, where the abort ends a child process and its message is matched. Each mutex
 * carries a rank and a name, and the expected messages show both for the lock being taken and the
 * one already held. The patterns are regular expressions, hence the escaped full stops.
 */
#include "toolbox/LockRank.h"

#include "tests/support/LockOrderChecks.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using toolbox::LockRank;
using toolbox::RankedMutex;

class LockRankTest : public folvane::test::LockOrderChecks
{ };

TEST_F(LockRankTest, LocksTakenInRankOrderAndLetGoInAnyOrderPass)
{
    RankedMutex<std::mutex> files(LockRank::FileManager, "FileManager");
    RankedMutex<std::mutex> colors(LockRank::ColorManager, "ColorManager");
    RankedMutex<std::recursive_mutex> scanner(LockRank::ScannerQueue, "Scanner");
    {
        const std::lock_guard outer(scanner);
        // The same recursive mutex may be taken again by its holder, although an equal rank is
        // already held.
        const std::lock_guard again(scanner);
        files.lock();
        colors.lock();
        // files was taken before colors and also goes first, so held locks cannot be tracked as a
        // strict stack.
        files.unlock();
        colors.unlock();
    }
    // Nothing is held any more: the highest rank first is fine.
    const std::lock_guard first(colors);
    // With colors held, a blocking lock() of files would break the order. No guard owns files
    // here, so it is unlocked by hand.
    ASSERT_TRUE(files.try_lock()) << "a try never waits, so it is not checked";
    files.unlock();
}

TEST_F(LockRankTest, ALockTakenWhileALaterRankIsHeldAbortsNamingBoth)
{
    EXPECT_DEATH(
        {
            RankedMutex<std::mutex> files(LockRank::FileManager, "FileManager");
            RankedMutex<std::mutex> cache(LockRank::RasterCache, "RasterCache");
            const std::lock_guard held(cache);
            const std::lock_guard taken(files);
        },
        "Lock order violated: FileManager takes the file manager lock while this thread holds the raster cache "
        "lock for RasterCache, which ranks after it\\.");
}

TEST_F(LockRankTest, APlainMutexTakenAgainAbortsWhereItWouldHang)
{
    // Relocking a std::mutex on its own thread is undefined and usually hangs, so the check has to
    // come before the wait.
    EXPECT_DEATH(
        {
            RankedMutex<std::mutex> cache(LockRank::PreviewCache, "Preview");
            const std::lock_guard held(cache);
            const std::lock_guard again(cache);
        },
        "Lock order violated: Preview takes a preview cache lock that this thread already holds for Preview\\.");
}

// The lowest rank, and so the one most often reported as held after.
TEST_F(LockRankTest, TheImpositionManagersRankIsNamed)
{
    EXPECT_DEATH(
        {
            RankedMutex<std::recursive_mutex> manager(LockRank::ImpositionManager, "ImpositionManager");
            RankedMutex<std::mutex> scanner(LockRank::ScannerQueue, "Scanner");
            const std::lock_guard held(scanner);
            const std::lock_guard taken(manager);
        },
        "ImpositionManager takes the imposition manager lock while this thread holds the scanner queue lock for "
        "Scanner, which ranks after it\\.");
}

TEST_F(LockRankTest, TwoLocksOfOneRankDoNotNest)
{
    // Two separate mutexes share rank and name, so the message speaks of equal rank and not of a
    // lock already held.
    EXPECT_DEATH(
        {
            RankedMutex<std::mutex> first(LockRank::PreviewPicture, "PhaseImage");
            RankedMutex<std::mutex> second(LockRank::PreviewPicture, "PhaseImage");
            const std::lock_guard held(first);
            const std::lock_guard taken(second);
        },
        "PhaseImage takes the preview picture lock while this thread holds the preview picture lock for PhaseImage, "
        "which is of the same rank\\.");
}

} // namespace
