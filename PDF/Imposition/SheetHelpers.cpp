/*
 * Measures sheets: the size left when a sheet is cut down to its content, and the area its placed
 * pages cover.
 */
#include "PDF/Imposition/SheetHelpers.h"

#include <algorithm>

namespace pdf::imposition::helpers {

SizeTemplate<double> computeMinimalSheetSize(const SizeTemplate<double>& sheetSize,
                                             const SizeTemplate<double>& contentSize,
                                             const RectTemplate<double>& margins)
{
    // Each axis is limited separately: 700 of content with margins 20 and 30 gives 750, but 980 on
    // a 1000 sheet gives 1000.
    return {std::min(sheetSize.width, contentSize.width + margins.x0 + margins.x1),
            std::min(sheetSize.height, contentSize.height + margins.y0 + margins.y1)};
}

bool computeSheetCropRect(const Sheet& sheet, RectTemplate<double>& rect)
{
    if (sheet.pages.empty())
        return false;
    RectTemplate<double> crop = sheet.pages.front().rcTrimTarget;
    for (const sPlacedPage& page : sheet.pages)
        crop = crop.united(page.rcTrimTarget);
    rect = crop;
    return true;
}

} // namespace pdf::imposition::helpers
