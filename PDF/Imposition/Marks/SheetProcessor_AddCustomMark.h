#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/Enums.h"

#include <string>

namespace pdf::imposition {

// A page of a user's PDF file placed at a side of the content (outside it) or of the
// sheet (inside it).
class SheetProcessor_AddCustomMark : public ISheetProcessor
{
public:
    // multipage: sheet n shows page n of the file (modulo its page count); flipOnBacks:
    // a sheet mark on an odd sheet is mirrored across the sheet and drawn mirrored.
    SheetProcessor_AddCustomMark(bool relativeToContent, eSheetSide side, eSheetSideAlign alignment, eRotation angle,
                                 std::string path, const SizeTemplate<double>& artworkSize, double scale,
                                 double offsetX, double offsetY, const PointTemplate<double>& backShift,
                                 bool beforePages, bool multipage, bool flipOnBacks);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
    void processToPages(Sheet& sheet, const sImpositionStatus& status) const;
    void processToSheet(Sheet& sheet, const sImpositionStatus& status) const;

private:
    SizeTemplate<double> markSize() const;
    // The mark's rectangle touching the side of `base`, outside or inside it, with the offsets.
    RectTemplate<double> placeAtSide(const RectTemplate<double>& base, bool inside) const;
    void appendMark(Sheet& sheet, const sImpositionStatus& status, const RectTemplate<double>& target,
                    bool mirrored) const;

    bool m_relativeToContent;
    eSheetSide m_side;
    eSheetSideAlign m_alignment;
    eRotation m_angle;
    std::string m_path;
    SizeTemplate<double> m_artworkSize;
    double m_scale;
    double m_offsetX;
    double m_offsetY;
    PointTemplate<double> m_backShift;
    bool m_beforePages;
    bool m_multipage;
    bool m_flipOnBacks;
};

} // namespace pdf::imposition
