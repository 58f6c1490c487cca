#pragma once

#include "tests/barcodes/support/PdfRendering.h"

#include <zint.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// For kinds no packaged decoder reads: the bars on the rendered page against
// the bars zint itself lays out for the same data.
namespace BarcodesTest {

// One dark bar in module units, measured from the left edge of the first bar
// and the top of the highest one.
struct Bar
{
    double x = 0;
    double width = 0;
    double top = 0;
    double bottom = 0;
};

// The bars of a rendered symbol whose pixel columns each hold at most one dark
// run (linear and height-modulated symbols), left to right.
std::vector<Bar> barsOnPage(const RenderedSymbol& symbol);

// The rectangles of zint's own vector rendering of `text`, for a symbol that
// `setUp` gives its symbology, options and bar height (in modules, as zint
// counts them); zint's whitespace, border and text stay off.
std::vector<Bar> zintBars(const std::function<void(zint_symbol&)>& setUp, const std::string& text);

// zint's bars of a height-modulated symbol laid out again, in module units:
// bar i at i x (barWidth + gap), `barWidth` wide, covering the same rows of
// `rowHeights` (top first) as in zint's layout.
std::vector<Bar> relaidBars(const std::vector<Bar>& zintBars, double barWidth, double gap,
                            const std::vector<double>& rowHeights);

// The bars on the page equal zint's, in order, within one pixel.
::testing::AssertionResult sameBars(const RenderedSymbol& symbol, const std::vector<Bar>& expected);

} // namespace BarcodesTest
