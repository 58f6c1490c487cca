#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

namespace pdf::imposition::helpers {

// The sheet shrunk to the content and its margins (left x0, bottom y0, right x1, top y1),
// never larger than the sheet.
SizeTemplate<double> computeMinimalSheetSize(const SizeTemplate<double>& sheetSize,
                                             const SizeTemplate<double>& contentSize,
                                             const RectTemplate<double>& margins);

// The union of the trim rectangles of every placed page, blank cells included.
// False, and `rect` unchanged, when the sheet has no placed page.
bool computeSheetCropRect(const Sheet& sheet, RectTemplate<double>& rect);

} // namespace pdf::imposition::helpers
