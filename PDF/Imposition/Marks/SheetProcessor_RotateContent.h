#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/Enums.h"

namespace pdf::imposition {

// Turns the imposed content (placed pages, gap strips, lines and rectangles) clockwise
// and puts it back into the area it took, aligned by one pivot per axis. Texts and images
// are not turned: marks placed afterwards are placed around the turned content.
class SheetProcessor_RotateContent : public ISheetProcessor
{
public:
    // Horizontally Near is the left edge, vertically the top edge. On duplex backs the
    // horizontal pivots swap, so the content stays behind its front.
    enum class ePivot { Near = 0, Center = 1, Far = 2 };

    SheetProcessor_RotateContent(eRotation angle, ePivot pivotH, ePivot pivotV);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    eRotation m_angle;
    ePivot m_pivotH;
    ePivot m_pivotV;
};

} // namespace pdf::imposition
