#pragma once

#include "PDF/Imposition/Marks/SheetProcessor_AddColorBar.h"

#include <string>

namespace pdf::imposition {

// A colour bar drawn from the first page of a colour-bar PDF file.
class SheetProcessor_AddPDFColorBar : public SheetProcessor_AddColorBar
{
public:
    SheetProcessor_AddPDFColorBar(bool sheetRelative, eSheetSide side, eSheetSideAlign alignment, bool verticalArtwork,
                                  bool tiled, std::string path, const SizeTemplate<double>& artworkSize,
                                  double thickness, double offsetX, double offsetY,
                                  const PointTemplate<double>& backShift);

    void draw(Sheet& sheet, const RectTemplate<double>& target, eRotation angle) const override;

private:
    std::string m_path;
};

} // namespace pdf::imposition
