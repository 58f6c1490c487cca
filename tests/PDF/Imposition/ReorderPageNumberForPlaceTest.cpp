/*
 * Checks which side of a job is taken for each output place. Places and sides count from 0, and
 * even sides are fronts, odd ones backs. order asks for every place in turn, so one comparison
 * shows a whole sequence.
 */
#include "PDF/Imposition/ReorderPageNumberForPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pdf::imposition::eReorderMode;
using pdf::imposition::ReorderPageNumberForPlace;

std::vector<std::uint64_t> order(eReorderMode mode, std::uint64_t count)
{
    std::vector<std::uint64_t> sides;
    for (std::uint64_t place = 0; place < count; ++place)
        sides.push_back(ReorderPageNumberForPlace(mode, place, count));
    return sides;
}

using Sides = std::vector<std::uint64_t>;

TEST(ReorderPageNumberForPlace, SheetOrders)
{
    EXPECT_EQ(order(eReorderMode::None, 6), (Sides{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(order(eReorderMode::Reverse, 6), (Sides{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(order(eReorderMode::FrontsFirst, 6), (Sides{0, 2, 4, 1, 3, 5}));
    EXPECT_EQ(order(eReorderMode::FrontsFirstBacksReversed, 6), (Sides{0, 2, 4, 5, 3, 1}));
    // With an odd count the last front has no back: 5 sides give three fronts and two backs, so
    // the backs begin at place 3.
    EXPECT_EQ(order(eReorderMode::FrontsFirst, 5), (Sides{0, 2, 4, 1, 3}));
    EXPECT_EQ(order(eReorderMode::FrontsFirstBacksReversed, 5), (Sides{0, 2, 4, 3, 1}));
}

TEST(ReorderPageNumberForPlace, SingleSideAndUnknownMode)
{
    for (int mode = 0; mode <= 4; ++mode)
        EXPECT_EQ(ReorderPageNumberForPlace(static_cast<eReorderMode>(mode), 0, 1), 0u) << mode;
    // A mode outside the known values falls back to the plain order.
    EXPECT_EQ(order(static_cast<eReorderMode>(9), 3), (Sides{0, 1, 2}));
}

} // namespace
