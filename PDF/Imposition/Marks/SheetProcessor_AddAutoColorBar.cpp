/*
 * Builds a colour bar out of filled squares instead of placed artwork. The constructors turn the
 * ink choice into one colour list and give the base class the size of the whole bar as if it were
 * artwork. The base class then works out where the bar goes and calls draw with the target
 * rectangle and the reading direction. draw walks along that rectangle, appending one rect record
 * per patch.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddAutoColorBar.h"

#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

namespace {

std::vector<std::string> patchColors(bool cmyk, const SpotColors& spotColors)
{
    std::vector<std::string> colors;
    if (cmyk)
        colors = {ColorUtility::Constants::kColorCmykCyan, ColorUtility::Constants::kColorCmykMagenta,
                  ColorUtility::Constants::kColorCmykYellow, ColorUtility::Constants::kColorCmykBlack};
    // Spot colours keep their given order, and duplicates are not removed, so a repeated name
    // gives a repeated patch.
    colors.insert(colors.end(), spotColors.begin(), spotColors.end());
    return colors;
}

// There is one gap fewer than there are patches: four colours of size 5 with spacing 1 give 4 * 5
// + 3 * 1 = 23 by 5.
SizeTemplate<double> barSize(std::size_t colors, double patchSize, double spacing)
{
    const double count = static_cast<double>(colors);
    return {count * patchSize + (count - 1) * spacing, patchSize};
}

void addPatch(Sheet& sheet, const RectTemplate<double>& patch, const std::string& color)
{
    RectParameters record;
    record.rect = patch;
    record.strokeColor = ColorUtility::Constants::kColorNull;
    record.strokeWidth = 0;
    record.fillColor = color;
    sheet.rects.push_back(std::move(record));
}

} // namespace

// Delegating lets the list be built once, then both measured for the base class and stored.
SheetProcessor_AddAutoColorBar::SheetProcessor_AddAutoColorBar(bool sheetRelative, eSheetSide side,
                                                               eSheetSideAlign alignment, bool tiled, double patchSize,
                                                               double offsetX, double offsetY,
                                                               const PointTemplate<double>& backShift, bool cmyk,
                                                               const SpotColors& spotColors, double spacing)
    : SheetProcessor_AddAutoColorBar(sheetRelative, side, alignment, tiled, patchSize, offsetX, offsetY, backShift,
                                     patchColors(cmyk, spotColors), spacing)
{
}

// The base class is initialised before the members, so colors.size() is read before the list is
// moved into m_colors. The bar is described as horizontal artwork, which is why verticalArtwork is
// passed as false.
SheetProcessor_AddAutoColorBar::SheetProcessor_AddAutoColorBar(bool sheetRelative, eSheetSide side,
                                                               eSheetSideAlign alignment, bool tiled, double patchSize,
                                                               double offsetX, double offsetY,
                                                               const PointTemplate<double>& backShift,
                                                               std::vector<std::string> colors, double spacing)
    : SheetProcessor_AddColorBar(sheetRelative, side, alignment, false, tiled,
                                 barSize(colors.size(), patchSize, spacing), patchSize, offsetX, offsetY, backShift)
    , m_colors(std::move(colors))
    , m_spacing(spacing)
{
}

void SheetProcessor_AddAutoColorBar::draw(Sheet& sheet, const RectTemplate<double>& target, eRotation angle) const
{
    // Also protects the modulo in the tiled loop, which would otherwise divide by zero.
    if (m_colors.empty())
        return;
    const double p = thickness();
    const double pitch = p + m_spacing;
    RectTemplate<double> patch;
    PointTemplate<double> step;
    // The first patch sits at the end of the target where reading starts, and step leads to the
    // next one. y grows upwards, so a negative y step goes down the side.
    switch (angle) {
    case eRotation::Rotation90: // first colour at the top
        patch = {target.x0, target.y1 - p, target.x0 + p, target.y1};
        step = {0, -pitch};
        break;
    case eRotation::Rotation180:
        patch = {target.x0, target.y0, target.x0 + p, target.y0 + p};
        step = {0, pitch};
        break;
    case eRotation::Rotation270: // first colour at the bottom
        patch = {target.x1 - p, target.y0, target.x1, target.y0 + p};
        step = {0, pitch};
        break;
    default: // first colour on the left
        patch = {target.x0, target.y1 - p, target.x0 + p, target.y1};
        step = {pitch, 0};
        break;
    }

    if (!tiled()) {
        for (const std::string& color : m_colors) {
            addPatch(sheet, patch, color);
            patch = patch.translated(step.x, step.y);
        }
        return;
    }
    // Colours repeat from the start of the list and the last patch is cut at the target's end.
    // With patches of 5 and spacing 1, a target 50 long gets nine, the last covering only 48 to
    // 50. The cap also ends the loop when the pitch is too small to leave the target.
    for (int i = 0; i < kMaxTiledPatches && patch.overlaps(target); ++i) {
        addPatch(sheet, patch.clippedTo(target), m_colors[static_cast<std::size_t>(i) % m_colors.size()]);
        patch = patch.translated(step.x, step.y);
    }
}

} // namespace pdf::imposition
