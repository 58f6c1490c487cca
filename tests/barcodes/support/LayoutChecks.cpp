/*
 * Turns the rectangles a layout drew, and the encoded row it should have drawn, into strings with
 * one character per module, so that a test can compare them and a mismatch shows its column.
 * drawnAt compares a recorded text with its expected place in the same spirit, naming both in its
 * failure message.
 */
#include "tests/barcodes/support/LayoutChecks.h"

#include <cmath>

namespace BarcodesTest {

namespace {

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

std::string drawnProfile(const std::vector<FilledRect>& rects, double left, double top, double moduleWidth, int modules,
                         const BarHeights& heights)
{
    std::string profile(modules, '.');
    for (const FilledRect& rect : rects) {
        if (!near(rect.y, top))
            continue;
        // The guard height is tried first, so bars are marked 'G' when both heights are equal.
        const char mark = near(rect.height, heights.guard) ? 'G' : near(rect.height, heights.data) ? 'D' : '?';
        // Both edges snap to the nearest module: with left 5 and modules of 0.33, an x of 5.66 is
        // column 2. Columns outside the profile are skipped below, and a later rectangle
        // overwrites an earlier one.
        const long first = std::lround((rect.x - left) / moduleWidth);
        const long end = std::lround((rect.x + rect.width - left) / moduleWidth);
        for (long j = first; j < end; ++j) {
            if (j >= 0 && j < modules)
                profile[j] = mark;
        }
    }
    return profile;
}

std::string expectedProfile(const std::vector<bool>& row, std::initializer_list<std::pair<int, int>> guards)
{
    std::string profile;
    for (int j = 0; j < static_cast<int>(row.size()); ++j) {
        bool guard = false;
        for (const auto& [first, end] : guards)
            guard = guard || (j >= first && j < end);
        // A light module stays '.' even inside a guard range: the row 1, 0, 1, 1 with the guard
        // {0, 3} gives "G.GD".
        profile += !row[j] ? '.' : guard ? 'G' : 'D';
    }
    return profile;
}

::testing::AssertionResult drawnAt(const DrawnText& drawn, const std::string& text, const BarcodesLib::Point& at,
                                   double boxWidth, int alignment)
{
    if (drawn.text == text && near(drawn.position.x, at.x) && near(drawn.position.y, at.y) &&
        near(drawn.boxWidth, boxWidth) && drawn.alignment == alignment)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drew \"" << drawn.text << "\" at (" << drawn.position.x << ", "
                                         << drawn.position.y << ") in " << drawn.boxWidth << " aligned "
                                         << drawn.alignment << ", expected \"" << text << "\" at (" << at.x << ", "
                                         << at.y << ") in " << boxWidth << " aligned " << alignment;
}

} // namespace BarcodesTest
