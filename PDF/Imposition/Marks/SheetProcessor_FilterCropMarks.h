#pragma once

#include "PDF/Imposition/ISheetProcessor.h"

namespace pdf::imposition {

// Removes mark lines that would run into a placed page: a line goes when the box from one
// point past its start to its own length beyond its end meets a page's trim box. Lines
// marked keepUnfiltered always stay.
class SheetProcessor_FilterCropMarks : public ISheetProcessor
{
public:
    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
};

} // namespace pdf::imposition
