#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Imposition/Marks/SpotColors.h"
#include "PDF/Imposition/Marks/TextStrip.h"

namespace pdf::imposition {

// The name of every printing plate in its own ink, all at one place along a side of
// the printed content, so that each plate shows only its own name.
class SheetProcessor_AddPlateNames : public ISheetProcessor
{
public:
    // cmyk: the four process plates are named too, before the spot colours.
    SheetProcessor_AddPlateNames(eSheetSide side, eSheetSideAlign alignment, double offsetX, double offsetY,
                                 double fontSize, bool flip, bool cmyk, SpotColors spotColors);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
    virtual RectTemplate<double> computeBaseRect(const Sheet& sheet) const;
    virtual bool printInsideBaseRect() const;

protected:
    PointTemplate<double> m_backShift; // moves the base rectangle on odd sheets

private:
    marks::sTextStripSettings m_placement;
    bool m_cmyk;
    SpotColors m_spotColors;
};

// The plate names inside the sheet edge, shifted on back sides.
class SheetProcessor_AddPlateNamesToSheet : public SheetProcessor_AddPlateNames
{
public:
    SheetProcessor_AddPlateNamesToSheet(eSheetSide side, eSheetSideAlign alignment, double offsetX, double offsetY,
                                        double fontSize, const PointTemplate<double>& backShift, bool flip, bool cmyk,
                                        SpotColors spotColors);

    RectTemplate<double> computeBaseRect(const Sheet& sheet) const override;
    bool printInsideBaseRect() const override;
};

} // namespace pdf::imposition
