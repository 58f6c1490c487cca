/*
 * Pins the edge cases of the rectangle type: how close two edges may be before it counts as empty,
 * corners in reversed order, clipping, union and moving, and the difference between overlapping
 * and touching. The arguments are the two corners, x0, y0, x1, y1.
 */
#include "PDF/Types/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pdf::RectTemplate;

TEST(Geometry, RectangleIsEmptyWithinOneRelativeEpsilon)
{
    EXPECT_TRUE(RectTemplate<double>(0, 0, 0, 10).isEmpty());
    EXPECT_TRUE(RectTemplate<double>(0, 5, 10, 5).isEmpty());
    // The limit grows with the coordinates: near 1000 a relative epsilon is about 2.2e-13, so a
    // width of 1e-13 is empty and 1e-12 is not. Near 0 even 1e-15 is a real width.
    EXPECT_TRUE(RectTemplate<double>(1000, 0, 1000 + 1e-13, 10).isEmpty());
    EXPECT_FALSE(RectTemplate<double>(1000, 0, 1000 + 1e-12, 10).isEmpty());
    EXPECT_FALSE(RectTemplate<double>(0, 0, 1e-15, 1).isEmpty());
    EXPECT_TRUE(RectTemplate<double>().isEmpty());
    EXPECT_TRUE(RectTemplate<int>(3, 1, 3, 9).isEmpty());
}

TEST(Geometry, RectangleKeepsItsCornersAsGiven)
{
    const RectTemplate<double> turned(10, 20, 0, 0);
    EXPECT_EQ(turned.width(), -10);
    EXPECT_EQ(turned.height(), -20);
}

TEST(Geometry, ClipAndUnion)
{
    const RectTemplate<double> a(0, 0, 10, 10);
    const RectTemplate<double> b(5, -5, 20, 8);
    // The larger of the lower edges and the smaller of the upper ones remain; the union takes them
    // the other way round.
    EXPECT_EQ(a.clippedTo(b), RectTemplate<double>(5, 0, 10, 8));
    EXPECT_EQ(a.united(b), RectTemplate<double>(0, -5, 20, 10));
    EXPECT_EQ(a.translated(1, -2), RectTemplate<double>(1, -2, 11, 8));
}

TEST(Geometry, OverlapNeedsAreaTouchingAnEdgeIsEnough)
{
    const RectTemplate<double> a(0, 0, 10, 10);
    const RectTemplate<double> edge(10, 2, 20, 8);
    const RectTemplate<double> apart(10.5, 2, 20, 8);
    EXPECT_TRUE(a.overlaps(RectTemplate<double>(9, 9, 20, 20)));
    EXPECT_FALSE(a.overlaps(edge));
    EXPECT_TRUE(a.touches(edge));
    EXPECT_TRUE(edge.touches(a));
    EXPECT_FALSE(a.touches(apart));
    EXPECT_FALSE(a.overlaps(apart));

    // Only comparisons that hold separate; those with a value that is not a number do not.
    const double nan = std::nan("");
    EXPECT_TRUE(RectTemplate<double>(nan, 2, 30, 8).touches(a));
    EXPECT_FALSE(RectTemplate<double>(nan, 2, 30, 8).overlaps(a));
    EXPECT_FALSE(RectTemplate<double>(nan, 20, 30, 28).touches(a));
}

} // namespace
