/*
 * Writes the plate names as text entries that share one rectangle, angle and alignment and differ
 * only in colour and wording. Process takes the base rectangle and the inside or outside choice
 * from two virtual methods, so the sheet variant overrides just those and reuses the rest. The
 * base rectangle is shifted first, then turned into a text strip, and the names are added only if
 * a strip results.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddPlateNames.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"
#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

SheetProcessor_AddPlateNames::SheetProcessor_AddPlateNames(eSheetSide side, eSheetSideAlign alignment, double offsetX,
                                                           double offsetY, double fontSize, bool flip, bool cmyk,
                                                           SpotColors spotColors)
    : m_placement{side, alignment, offsetX, offsetY, fontSize, flip}
    , m_cmyk(cmyk)
    , m_spotColors(std::move(spotColors))
{
}

void SheetProcessor_AddPlateNames::Process(Sheet& sheet, const sImpositionStatus& status,
                                           const SheetImpositionParameters&) const
{
    // For the content variant m_backShift keeps its default value, as only the sheet variant's
    // constructor sets it.
    const PointTemplate<double> shift = marks::sheetShift(status, m_backShift);
    const auto strip =
        marks::placeTextStrip(m_placement, computeBaseRect(sheet).translated(shift.x, shift.y), printInsideBaseRect());
    if (!strip)
        return;

    TextParameters name;
    name.font = eFont::Helvetica;
    name.fontSize = m_placement.fontSize;
    name.rectTarget = strip->target;
    name.angle = strip->angle;
    name.align = strip->align;
    // The names lie on top of one another, so without overprinting a later name could knock out
    // the earlier ones on their plates.
    name.overprint = true;
    // The shared entry is changed and then copied into the sheet on each call, so entries already
    // added keep their own colour and text.
    const auto addName = [&](const std::string& color, const std::string& text) {
        name.color = color;
        name.text = text;
        sheet.texts.push_back(name);
    };
    if (m_cmyk) {
        addName(ColorUtility::Constants::kColorCmykCyan, "Cyan");
        addName(ColorUtility::Constants::kColorCmykMagenta, "Magenta");
        addName(ColorUtility::Constants::kColorCmykYellow, "Yellow");
        addName(ColorUtility::Constants::kColorCmykBlack, "Black");
    }
    // A spot colour's name serves both as the ink and as the printed text. An empty list adds
    // nothing, and a name listed twice is written twice.
    for (const std::string& spot : m_spotColors)
        addName(spot, spot);
}

RectTemplate<double> SheetProcessor_AddPlateNames::computeBaseRect(const Sheet& sheet) const
{
    return marks::contentRect(sheet);
}

bool SheetProcessor_AddPlateNames::printInsideBaseRect() const
{
    return false;
}

SheetProcessor_AddPlateNamesToSheet::SheetProcessor_AddPlateNamesToSheet(eSheetSide side, eSheetSideAlign alignment,
                                                                         double offsetX, double offsetY,
                                                                         double fontSize,
                                                                         const PointTemplate<double>& backShift,
                                                                         bool flip, bool cmyk, SpotColors spotColors)
    : SheetProcessor_AddPlateNames(side, alignment, offsetX, offsetY, fontSize, flip, cmyk, std::move(spotColors))
{
    // Assigned in the body because a constructor's initializer list cannot name a member of the
    // base class.
    m_backShift = backShift;
}

RectTemplate<double> SheetProcessor_AddPlateNamesToSheet::computeBaseRect(const Sheet& sheet) const
{
    return marks::sheetRect(sheet);
}

bool SheetProcessor_AddPlateNamesToSheet::printInsideBaseRect() const
{
    return true;
}

} // namespace pdf::imposition
