#pragma once

#include "PDF/Imposition/SheetElements.h"

namespace pdf::imposition {

// Appends dashes that fill the line exactly, starting and ending with a dash,
// each about three line widths long.
void setupDashedLine(LineParameters& line, double width);
// Appends dots as long as the line is wide, with equal gaps; lines too short for
// that, and hairlines of width 0, get the dashed pattern.
void setupDottedLine(LineParameters& line, double width);

} // namespace pdf::imposition
