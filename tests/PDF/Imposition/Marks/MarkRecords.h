#pragma once

#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"
#include "tests/support/SheetText.h"

#include <string>
#include <vector>

// Mark records as short texts, so that expected marks in tests read like tables.
namespace folvane::test::marks {

using folvane::test::describeMarks;
using folvane::test::rectText;
using folvane::test::segment;

// A placed page with its trim box on the sheet.
pdf::imposition::sPlacedPage placedPage(std::int64_t page, const pdf::RectTemplate<double>& trim);

// A 600 x 800 sheet with the pages 0, 1, ... placed on the given trim boxes.
pdf::imposition::Sheet sheetWithPages(const std::vector<pdf::RectTemplate<double>>& trims);

// A cell descriptor with its crop-mark mask and edge flags.
pdf::imposition::LayoutPageDescriptor cell(std::int64_t page, std::uint32_t cropMarks = 0xFF,
                                           std::uint32_t edgeFlags = 0, std::int32_t rotation = 0);

// The segments of every second line, starting with the second: the visible lines of mark pairs.
std::vector<std::string> markSegments(const pdf::imposition::Sheet& sheet);
} // namespace folvane::test::marks
