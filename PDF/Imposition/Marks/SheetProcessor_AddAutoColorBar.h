#pragma once

#include "PDF/Imposition/Marks/SheetProcessor_AddColorBar.h"
#include "PDF/Imposition/Marks/SpotColors.h"

#include <string>
#include <vector>

namespace pdf::imposition {

// A colour bar built from square patches, one per ink of the job.
class SheetProcessor_AddAutoColorBar : public SheetProcessor_AddColorBar
{
public:
    // A tiled bar never writes more patches than this.
    static constexpr int kMaxTiledPatches = 1000;

    // cmyk: the four process colours come first, then the spot colours; spacing: the
    // gap between patches.
    SheetProcessor_AddAutoColorBar(bool sheetRelative, eSheetSide side, eSheetSideAlign alignment, bool tiled,
                                   double patchSize, double offsetX, double offsetY,
                                   const PointTemplate<double>& backShift, bool cmyk, const SpotColors& spotColors,
                                   double spacing);

    void draw(Sheet& sheet, const RectTemplate<double>& target, eRotation angle) const override;

private:
    SheetProcessor_AddAutoColorBar(bool sheetRelative, eSheetSide side, eSheetSideAlign alignment, bool tiled,
                                   double patchSize, double offsetX, double offsetY,
                                   const PointTemplate<double>& backShift, std::vector<std::string> colors,
                                   double spacing);

    std::vector<std::string> m_colors;
    double m_spacing;
};

} // namespace pdf::imposition
