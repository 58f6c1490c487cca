#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/Enums.h"

namespace pdf::imposition {

// A strip of colour patches along one side of the sheet or of the printed content.
// Works out where the strip goes; the kind of bar draws into it.
class SheetProcessor_AddColorBar : public ISheetProcessor
{
public:
    // sheetRelative: inside the sheet edge, else outside the content; verticalArtwork:
    // the artwork's patches run up and down; tiled: repeated along the whole side;
    // thickness: the strip's depth across the side; backShift: added on odd sheets
    // when sheetRelative is set.
    SheetProcessor_AddColorBar(bool sheetRelative, eSheetSide side, eSheetSideAlign alignment, bool verticalArtwork,
                               bool tiled, const SizeTemplate<double>& artworkSize, double thickness, double offsetX,
                               double offsetY, const PointTemplate<double>& backShift);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
    // Draws the artwork into the strip, turned by the angle.
    virtual void draw(Sheet& sheet, const RectTemplate<double>& target, eRotation angle) const = 0;

protected:
    bool tiled() const { return m_tiled; }
    double thickness() const { return m_thickness; }

private:
    bool m_sheetRelative;
    eSheetSide m_side;
    eSheetSideAlign m_alignment;
    bool m_verticalArtwork;
    bool m_tiled;
    SizeTemplate<double> m_artworkSize;
    double m_thickness;
    double m_offsetX;
    double m_offsetY;
    PointTemplate<double> m_backShift;
};

} // namespace pdf::imposition
