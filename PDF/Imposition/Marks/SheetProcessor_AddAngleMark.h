/*
 * Declares a sheet processor that fixes the mark's corner, size and offsets at construction and
 * only reads them while processing, so one instance can serve many sheets.
 */
#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/ImpositionEnums.h"

namespace pdf::imposition {

// Two registration-colour strokes meeting at a right angle near one sheet corner.
class SheetProcessor_AddAngleMark : public ISheetProcessor
{
public:
    SheetProcessor_AddAngleMark(eCornerPosition position, double offsetHorizontal, double offsetVertical, double length,
                                double width, bool skipOddSheets);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    eCornerPosition m_position;
    // Both offsets run inwards from the sheet edges that meet at the chosen corner.
    double m_offsetHorizontal;
    double m_offsetVertical;
    double m_length;
    double m_width;
    bool m_skipOddSheets;
};

} // namespace pdf::imposition
