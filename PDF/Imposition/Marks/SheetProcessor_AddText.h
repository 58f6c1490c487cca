#pragma once

#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Imposition/Marks/SpotColors.h"
#include "PDF/Imposition/Marks/TextStrip.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Types/Enums.h"

#include <cstdint>

namespace pdf::imposition {

// A custom text along a side of the printed content, its variables filled in per sheet.
class SheetProcessor_AddText : public ISheetProcessor
{
public:
    // The formatter is shared with the caller; its sheet variables are overwritten on
    // every sheet.
    SheetProcessor_AddText(eSheetSide side, eSheetSideAlign alignment, double offsetX, double offsetY,
                           ITextFormatterPtr formatter, double fontSize, eColor color, bool flip,
                           SpotColors spotColors);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;
    // What the text is placed against: here the union of the placed pages' trim boxes.
    virtual RectTemplate<double> computeBaseRect(const Sheet& sheet) const;
    // Whether the text lies inside the base rectangle rather than outside it.
    virtual bool printInsideBaseRect() const;

    // Sets the sheet's variables, then the layout's own, on the formatter.
    static void FormatText(const ITextFormatterPtr& formatter, const Sheet& sheet, std::uint64_t sheetIndex,
                           std::uint64_t sheetCount, const SpotColors& spotColors,
                           const SheetImpositionParameters& parameters);

protected:
    PointTemplate<double> m_backShift; // moves the base rectangle on odd sheets

private:
    marks::sTextStripSettings m_placement;
    ITextFormatterPtr m_formatter;
    eColor m_color;
    SpotColors m_spotColors;
};

// The same text placed inside the sheet edge, shifted on back sides.
class SheetProcessor_AddTextToSheet : public SheetProcessor_AddText
{
public:
    SheetProcessor_AddTextToSheet(eSheetSide side, eSheetSideAlign alignment, double offsetX, double offsetY,
                                  ITextFormatterPtr formatter, double fontSize, eColor color,
                                  const PointTemplate<double>& backShift, bool flip, SpotColors spotColors);

    RectTemplate<double> computeBaseRect(const Sheet& sheet) const override;
    bool printInsideBaseRect() const override;
};

} // namespace pdf::imposition
