#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetImpositionParameters.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

// Geometry shared by the marks placed against the sheet or against the content.
namespace pdf::imposition::marks {

// The whole sheet side.
RectTemplate<double> sheetRect(const Sheet& sheet);

// The union of the placed pages' trim boxes; all zero on a sheet without placed pages.
RectTemplate<double> contentRect(const Sheet& sheet);

// The back-side shift on a sheet with an odd index, else nothing.
PointTemplate<double> sheetShift(const sImpositionStatus& status, const PointTemplate<double>& backShift);

// A strip `depth` deep along one side of `base`: outside it, or inside it when `inside`
// is set. The centre sides lie across the middle of `base` either way.
RectTemplate<double> sideStrip(const RectTemplate<double>& base, eSheetSide side, double depth, bool inside);

// Left, Right and CenterVertical run up and down the sheet.
bool isVerticalSide(eSheetSide side);

} // namespace pdf::imposition::marks
