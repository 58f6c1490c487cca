/*
 * Supplies the drawing step of a colour bar whose artwork is a PDF page. The base class holds the
 * placement settings and this class adds the file path, so draw only has to turn the given
 * rectangle and angle into one image entry on the sheet. With an empty path nothing is added.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddPDFColorBar.h"

namespace pdf::imposition {

SheetProcessor_AddPDFColorBar::SheetProcessor_AddPDFColorBar(bool sheetRelative, eSheetSide side,
                                                             eSheetSideAlign alignment, bool verticalArtwork,
                                                             bool tiled, std::string path,
                                                             const SizeTemplate<double>& artworkSize, double thickness,
                                                             double offsetX, double offsetY,
                                                             const PointTemplate<double>& backShift)
    : SheetProcessor_AddColorBar(sheetRelative, side, alignment, verticalArtwork, tiled, artworkSize, thickness,
                                 offsetX, offsetY, backShift)
    , m_path(std::move(path))
{
}

void SheetProcessor_AddPDFColorBar::draw(Sheet& sheet, const RectTemplate<double>& target, eRotation angle) const
{
    if (m_path.empty())
        return;
    ImageParameters bar;
    bar.strImageName = m_path;
    bar.rectTarget = target;
    // Page numbers count from 0 here, so this is the file's first page.
    bar.page = 0;
    bar.angle = static_cast<std::int32_t>(angle);
    bar.mirror = 0;
    // Tiling is only recorded on the image entry; draw adds a single entry whether or not the bar
    // repeats.
    bar.tile = tiled();
    bar.beforePages = false;
    sheet.images.push_back(std::move(bar));
}

} // namespace pdf::imposition
