#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetImpositionParameters.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <optional>
#include <string>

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

// What registration marks are measured from: the content, nothing on a sheet without
// placed pages; or the whole sheet, moved by the back-side shift on odd sheets.
std::optional<RectTemplate<double>> registrationBase(const Sheet& sheet, const sImpositionStatus& status,
                                                     bool relativeToContent, const PointTemplate<double>& backShift);

// Appends the first page of a mark file at its lower left corner, drawn after the pages.
void appendMarkImage(Sheet& sheet, const std::string& path, const PointTemplate<double>& lowerLeft,
                     const SizeTemplate<double>& size);

// Left, Right and CenterVertical run up and down the sheet.
bool isVerticalSide(eSheetSide side);

// Cuts a side strip to `length` along its side: Near at the start of the side, Far at its
// end, Center in the middle. The right side is read from the top down, every other side
// from the left or the bottom.
RectTemplate<double> alignAlongSide(const RectTemplate<double>& strip, eSheetSide side, eSheetSideAlign alignment,
                                    double length);

// The user's offsets of a mark at a side, signed so that a positive offset across the side
// moves the mark away from the base edge outside it and deeper into the base inside it.
PointTemplate<double> sideOffset(eSheetSide side, bool inside, double offsetX, double offsetY);

} // namespace pdf::imposition::marks
