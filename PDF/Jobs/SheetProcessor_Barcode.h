#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Types/Enums.h"
#include "app/model/marks/BarcodeParameters.h"

namespace pdf::imposition {

// A Code 39, QR Code or Data Matrix symbol of a mark text, its variables filled in per
// sheet, stored as filled rectangles along a side of the sheet or of the placed pages.
// It lives with the jobs, not the engine, because it draws through the barcode library.
class SheetProcessor_Barcode : public ISheetProcessor
{
public:
    // Lengths in points. `height` is the bar height of Code 39 and the width of the
    // two-dimensional kinds; `scale` magnifies Code 39 only. The formatter is the
    // processor's own; its sheet variables are overwritten on every sheet.
    SheetProcessor_Barcode(app::model::BarcodeParameters::eType type, ITextFormatterPtr formatter,
                           bool relativeToContent, eSheetSide location, eSheetSideAlign alignment,
                           double offsetHorizontal, double offsetVertical, double scale, double height, eColor color);

    // A text the kind cannot encode, or nothing to place the symbol against, adds nothing.
    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    eSheetSide m_location;
    eSheetSideAlign m_alignment;
    app::model::BarcodeParameters::eType m_type;
    double m_offsetHorizontal;
    double m_offsetVertical;
    double m_scale;
    double m_height;
    eColor m_color;
    ITextFormatterPtr m_formatter;
    bool m_relativeToContent;
};

} // namespace pdf::imposition
