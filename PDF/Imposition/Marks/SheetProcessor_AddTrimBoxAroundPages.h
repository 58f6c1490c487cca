#pragma once

#include "PDF/Imposition/ISheetProcessor.h"

namespace pdf::imposition {

// Sets the sheet's trim box around the placed pages; on preview sheets also draws it
// as lines across the whole sheet.
class SheetProcessor_AddTrimBoxAroundPages : public ISheetProcessor
{
public:
    explicit SheetProcessor_AddTrimBoxAroundPages(bool preview);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    bool m_preview;
};

} // namespace pdf::imposition
