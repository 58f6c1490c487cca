#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/Enums.h"

namespace pdf::imposition {

// Cut or fold marks at both ends of every gap strip of one type.
class SheetProcessor_AddGapCropMarks : public ISheetProcessor
{
public:
    // outsideOnly leaves out the marks that would touch a gap strip, those at the
    // crossings inside the grid. Fold marks are dashed.
    SheetProcessor_AddGapCropMarks(double margin, double length, double width, eColor color, bool outsideOnly,
                                   eGapType gapType);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
    void addMark(Sheet& sheet, const PointTemplate<double>& from, const PointTemplate<double>& to,
                 bool outsideOnly) const;

private:
    double m_margin;
    double m_length;
    double m_width;
    eColor m_color;
    bool m_outsideOnly;
    eGapType m_gapType;
};

} // namespace pdf::imposition
