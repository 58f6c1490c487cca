#pragma once

#include "PDF/Imposition/ISheetProcessor.h"

#include <string>

namespace pdf::imposition {

// Star targets at the corners of the content (outside it) or of the sheet (inside it).
class SheetProcessor_AddStarTarget : public ISheetProcessor
{
public:
    // path: the star-target PDF (none gives an empty path); backShift is used only
    // against the sheet.
    SheetProcessor_AddStarTarget(const char* path, const SizeTemplate<double>& artworkSize, bool topLeft, bool topRight,
                                 bool bottomLeft, bool bottomRight, double distance, double scale,
                                 bool relativeToContent, const PointTemplate<double>& backShift);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    std::string m_path;
    SizeTemplate<double> m_artworkSize;
    bool m_topLeft;
    bool m_topRight;
    bool m_bottomLeft;
    bool m_bottomRight;
    double m_distance;
    double m_scale;
    bool m_relativeToContent;
    PointTemplate<double> m_backShift;
};

} // namespace pdf::imposition
