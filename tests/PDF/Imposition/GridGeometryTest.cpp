/*
 * Checks the arithmetic beneath grid layouts: the total size, the trim box of a cell and the bleed
 * box around it. Columns run to the right and rows downwards from the origin, so y values turn
 * negative. Gaps repeat cyclically along each direction.
 */
#include "PDF/Imposition/GridGeometry.h"

#include <gtest/gtest.h>

namespace {

using pdf::RectTemplate;
using pdf::imposition::GapsList;
namespace grid = pdf::imposition::grid;

TEST(GridGeometry, SizeAddsTheGapsBetweenCells)
{
    const GapsList gapsH("10 20");
    const GapsList gapsV("5");
    // Three columns have two gaps, 300 + 10 + 20 = 330, and two rows one, 100 + 5 = 105.
    EXPECT_EQ(grid::size(3, 2, {100, 50}, gapsH, gapsV), (pdf::SizeTemplate<double>{330, 105}));
    EXPECT_EQ(grid::size(1, 1, {100, 50}, gapsH, gapsV), (pdf::SizeTemplate<double>{100, 50}));
}

TEST(GridGeometry, TrimBoxesStandFromTheTopLeftCorner)
{
    const GapsList gapsH("10 20");
    const GapsList gapsV("5");
    EXPECT_EQ(grid::cellTrimBox(0, 0, {0, 0}, {100, 50}, gapsH, gapsV), (RectTemplate<double>{0, -50, 100, 0}));
    // Column 2 starts after two cells and both gaps, 200 + 30 = 230; row 1 has its top at -(50 +
    // 5).
    EXPECT_EQ(grid::cellTrimBox(2, 1, {0, 0}, {100, 50}, gapsH, gapsV), (RectTemplate<double>{230, -105, 330, -55}));
    EXPECT_EQ(grid::cellTrimBox(1, 0, {1.5, -2}, {100, 50}, gapsH, gapsV),
              (RectTemplate<double>{111.5, -52, 211.5, -2}));
}

TEST(GridGeometry, BleedReachesHalfwayIntoGapsAndOutToTheLimit)
{
    const GapsList gapsH("10 20");
    const GapsList gapsV("6");
    const RectTemplate<double> limit(-300, -400, 700, 300);
    // The middle cell of the top row of a 3 x 2 grid.
    const RectTemplate<double> trim(110, -50, 210, 0);
    // Left goes half of 10 outwards, right half of 20, bottom half of 6. The top has no neighbour
    // and reaches the limit.
    EXPECT_EQ(grid::cellBleedBox(1, 0, 3, 2, trim, limit, gapsH, gapsV), (RectTemplate<double>{105, -53, 220, 300}));

    // A single cell bleeds up to the limit on every side.
    const RectTemplate<double> single(0, -50, 100, 0);
    EXPECT_EQ(grid::cellBleedBox(0, 0, 1, 1, single, limit, gapsH, gapsV), limit);

    // A cell that misses the limit keeps its whole bleed.
    const RectTemplate<double> away(0, 0, 10, 10);
    const RectTemplate<double> narrowLimit(100, 100, 110, 110);
    // Cell and limit do not overlap, so there is no common area to cut the bleed to, and it stays
    // 10 wide on each side.
    EXPECT_EQ(grid::cellBleedBox(0, 0, 1, 1, away, narrowLimit, gapsH, gapsV),
              (RectTemplate<double>{-10, -10, 20, 20}));
}

} // namespace
