#include "PDF/Imposition/DashPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using pdf::LineParameters;
using pdf::imposition::setupDashedLine;
using pdf::imposition::setupDottedLine;

LineParameters lineOfLength(double length)
{
    LineParameters line;
    line.pt1 = {10, 20};
    line.pt2 = {10, 20 + length};
    return line;
}

using Dashes = std::vector<float>;

TEST(DashPatterns, DashesFillTheLineExactly)
{
    LineParameters line = lineOfLength(100);
    setupDashedLine(line, 1); // d0 = 3, 17 dashes and 16 gaps
    EXPECT_EQ(line.dashes, (Dashes{static_cast<float>(100.0 / 33), static_cast<float>(100.0 / 33)}));

    LineParameters tiny = lineOfLength(0.4);
    setupDashedLine(tiny, 0.1); // d0 = 1 at least: one dash over the whole line
    EXPECT_EQ(tiny.dashes, (Dashes{0.4f, 0.4f}));

    LineParameters diagonal;
    diagonal.pt2 = {30, 40}; // 50 long; d0 = 6, n = 5
    setupDashedLine(diagonal, 2);
    EXPECT_EQ(diagonal.dashes, (Dashes{static_cast<float>(50.0 / 9), static_cast<float>(50.0 / 9)}));
}

TEST(DashPatterns, DotsAsLongAsTheLineIsWide)
{
    LineParameters line = lineOfLength(100);
    setupDottedLine(line, 0.5);
    EXPECT_EQ(line.dashes, (Dashes{0.5f, 0.5f}));

    LineParameters shortLine = lineOfLength(2);
    setupDottedLine(shortLine, 1); // too short for dots: two dashes and one gap
    EXPECT_EQ(shortLine.dashes, (Dashes{static_cast<float>(2.0 / 3), static_cast<float>(2.0 / 3)}));
}

// A dash array of zeros is not allowed in PDF, and 0 is the thinnest width a mark may have.
TEST(DashPatterns, HairlineDotsFallBackToDashes)
{
    LineParameters line = lineOfLength(100);
    setupDottedLine(line, 0); // d0 = 1, 51 dashes and 50 gaps
    EXPECT_EQ(line.dashes, (Dashes{static_cast<float>(100.0 / 101), static_cast<float>(100.0 / 101)}));
}

TEST(DashPatterns, LineOfNoFiniteLengthStaysSolid)
{
    const double infinity = std::numeric_limits<double>::infinity();
    for (double end : {infinity, std::nan("")}) {
        LineParameters line = lineOfLength(0);
        line.pt2.y = end;
        setupDashedLine(line, 1);
        EXPECT_TRUE(line.dashes.empty()) << end;
    }
}

TEST(DashPatterns, ZeroLengthLineStaysSolid)
{
    LineParameters dashed = lineOfLength(0);
    setupDashedLine(dashed, 1);
    EXPECT_TRUE(dashed.dashes.empty());
    LineParameters dotted = lineOfLength(0);
    setupDottedLine(dotted, 0);
    EXPECT_TRUE(dotted.dashes.empty());
}

} // namespace
