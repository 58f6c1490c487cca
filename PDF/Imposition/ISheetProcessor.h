#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetImpositionParameters.h"

namespace pdf::imposition {

// Runs once per sheet, after every cell.
class ISheetProcessor
{
public:
    virtual ~ISheetProcessor();
    virtual void Process(Sheet& sheet, const sImpositionStatus& status,
                         const SheetImpositionParameters& parameters) const = 0;
};

} // namespace pdf::imposition
