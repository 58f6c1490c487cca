#pragma once

#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

#include <string>
#include <vector>

// Sheets and cell plans as short texts, so that expected layouts in tests read like tables.
namespace folvane::test {

// "[x0 y0 x1 y1]", numbers rounded to 1e-6.
std::string rectText(const pdf::RectTemplate<double>& rect);

// The pages of a side, rows separated by " / ": "0 2 / 4 6"; "-" for a blank cell and
// "@angle" after a turned one: "1@180".
std::string cellPages(const pdf::imposition::LayoutSheetDescriptor& cells, int columns);

// cellPages of every sheet side of the generator.
std::vector<std::string> sheetPages(const pdf::imposition::IGenerator& generator, int columns);

// One line per placed page ("page 3 angle 90 trim [..] bleed [..] source [..]"), then
// per gap strip ("gap | crop [..]" for a column strip, "gap - crop [..]" for a row strip),
// then per information text ("info ...").
std::string describeSheet(const pdf::imposition::Sheet& sheet);

// "[x1 y1 x2 y2]", numbers rounded to 1e-6.
std::string segment(const pdf::LineParameters& line);

// One line per record of the marks' lists: lines, rects, texts, images, then the trim box.
std::string describeMarks(const pdf::imposition::Sheet& sheet);

} // namespace folvane::test
