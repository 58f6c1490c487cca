#pragma once

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Checks of what an EAN/UPC layout drew: the bars of one row as a line of
// characters, one per module, which shows the bars that reach down to the
// guard height, and the place of each text.
namespace BarcodesTest {

struct BarHeights
{
    double guard = 0;
    double data = 0;
};

// The modules from `left` on of the rectangles whose top is `top`: '.' where
// nothing is drawn, 'G' under a bar of the guard height, 'D' under one of the
// data height, '?' under anything else.
std::string drawnProfile(const std::vector<FilledRect>& rects, double left, double top, double moduleWidth, int modules,
                         const BarHeights& heights);

// What `drawnProfile` should show for an encoded row whose dark modules are
// 'G' inside the half-open column ranges of `guards` and 'D' elsewhere.
std::string expectedProfile(const std::vector<bool>& row, std::initializer_list<std::pair<int, int>> guards);

// The text, its box's top-left corner and width and its alignment, within
// 1e-9 mm.
::testing::AssertionResult drawnAt(const DrawnText& drawn, const std::string& text, const BarcodesLib::Point& at,
                                   double boxWidth, int alignment);

} // namespace BarcodesTest
