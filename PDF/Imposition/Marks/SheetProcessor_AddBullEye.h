#pragma once

#include "PDF/Imposition/ISheetProcessor.h"

#include <string>

namespace pdf::imposition {

// Bull's eyes at the corners and at the middle of each side, of the content (outside
// it) or of the sheet (inside it).
class SheetProcessor_AddBullEye : public ISheetProcessor
{
public:
    // backShift is used only against the sheet.
    SheetProcessor_AddBullEye(const char* path, const SizeTemplate<double>& artworkSize, bool centre, bool corners,
                              double distance, double scale, bool relativeToContent,
                              const PointTemplate<double>& backShift);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    std::string m_path;
    SizeTemplate<double> m_artworkSize;
    bool m_centre;
    bool m_corners;
    double m_distance;
    double m_scale;
    bool m_relativeToContent;
    PointTemplate<double> m_backShift;
};

} // namespace pdf::imposition
