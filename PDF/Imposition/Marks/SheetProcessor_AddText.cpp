/*
 * Adds one line of formatted text per sheet, placed against the content or, in the derived class,
 * against the sheet. Process finds the text strip first, then fills the formatter's variables
 * through FormatText, and only then reads the finished text. The two virtual methods decide the
 * base rectangle and the side of its edge on which the text lies. The formatter is shared state
 * that carries values from one sheet to the next, so the variables must be set again before each
 * reading.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddText.h"

#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/Marks/MarkPlacement.h"
#include "PDF/Objects/ColorUtility.h"

#include <set>
#include <string>

namespace pdf::imposition {

namespace {

// Converts each item with toText and puts a comma and a space between them; an empty collection
// gives an empty string.
template <typename Items, typename ToText>
std::string joined(const Items& items, ToText toText)
{
    std::string text;
    for (const auto& item : items) {
        // The separator depends on the text so far and not on a position, so empty items at the
        // start leave no leading comma.
        if (!text.empty())
            text += ", ";
        text += toText(item);
    }
    return text;
}

} // namespace

SheetProcessor_AddText::SheetProcessor_AddText(eSheetSide side, eSheetSideAlign alignment, double offsetX,
                                               double offsetY, ITextFormatterPtr formatter, double fontSize,
                                               eColor color, bool flip, SpotColors spotColors)
    : m_placement{side, alignment, offsetX, offsetY, fontSize, flip}
    , m_formatter(std::move(formatter))
    , m_color(color)
    , m_spotColors(std::move(spotColors))
{
}

void SheetProcessor_AddText::Process(Sheet& sheet, const sImpositionStatus& status,
                                     const SheetImpositionParameters& parameters) const
{
    const PointTemplate<double> shift = marks::sheetShift(status, m_backShift);
    const auto strip =
        marks::placeTextStrip(m_placement, computeBaseRect(sheet).translated(shift.x, shift.y), printInsideBaseRect());
    // Leaving here also leaves the formatter untouched, with the values of the sheet before.
    if (!strip)
        return;
    // Must come before text() below, or the sheet would show values set for another one.
    FormatText(m_formatter, sheet, status.sheetIndex, status.sheetsCount, m_spotColors, parameters);

    TextParameters text;
    text.text = m_formatter->text();
    text.font = eFont::Helvetica;
    text.fontSize = m_placement.fontSize;
    text.rectTarget = strip->target;
    text.angle = strip->angle;
    text.align = strip->align;
    text.color = ColorUtility::standardColorToString(m_color);
    sheet.texts.push_back(std::move(text));
}

RectTemplate<double> SheetProcessor_AddText::computeBaseRect(const Sheet& sheet) const
{
    return marks::contentRect(sheet);
}

bool SheetProcessor_AddText::printInsideBaseRect() const
{
    return false;
}

void SheetProcessor_AddText::FormatText(const ITextFormatterPtr& formatter, const Sheet& sheet,
                                        std::uint64_t sheetIndex, std::uint64_t sheetCount,
                                        const SpotColors& spotColors, const SheetImpositionParameters& parameters)
{
    std::uint64_t placedPages = 0;
    // The set sorts the numbers and drops repeats, so a page placed several times is listed once.
    std::set<std::int64_t> pageNumbers;
    for (const sPlacedPage& page : sheet.pages) {
        // A page number of -1 marks a slot without a page; it counts towards "nslots" only.
        if (page.nPage == -1)
            continue;
        ++placedPages;
        pageNumbers.insert(page.nPage + 1);
    }
    const bool duplex = parameters.duplex;
    formatter->setVariable("current", std::to_string(sheetIndex + 1));
    formatter->setVariable("total", std::to_string(sheetCount));
    formatter->setVariable("sheet", std::to_string(sheetIndex + 1));
    formatter->setVariable("sheets", std::to_string(sheetCount));
    // In duplex two consecutive sides share one physical sheet: indexes 0 and 1 both give 1, index
    // 2 gives 2.
    formatter->setVariable("physicalSheet", std::to_string(duplex ? sheetIndex / 2 + 1 : sheetIndex + 1));
    // Rounds up, so an odd last side still counts as a sheet: 5 sides make 3 physical sheets.
    formatter->setVariable("physicalSheets", std::to_string(duplex ? (sheetCount + 1) / 2 : sheetCount));
    formatter->setVariable("pages", joined(pageNumbers, [](std::int64_t number) { return std::to_string(number); }));
    // Counts placements, repeats included. Slots holding pages 0, 0, 3 and -1 give "1, 4" for
    // "pages", 3 for "npages" and 4 for "nslots".
    formatter->setVariable("npages", std::to_string(placedPages));
    formatter->setVariable("nslots", std::to_string(sheet.pages.size()));
    formatter->setVariable("spot-colors", joined(spotColors, [](const std::string& name) { return name; }));
    // The generator is optional. It is called last, when the variables above are already set.
    if (parameters.generator)
        parameters.generator->setupCustomTextVariables(formatter);
}

SheetProcessor_AddTextToSheet::SheetProcessor_AddTextToSheet(eSheetSide side, eSheetSideAlign alignment, double offsetX,
                                                             double offsetY, ITextFormatterPtr formatter,
                                                             double fontSize, eColor color,
                                                             const PointTemplate<double>& backShift, bool flip,
                                                             SpotColors spotColors)
    : SheetProcessor_AddText(side, alignment, offsetX, offsetY, std::move(formatter), fontSize, color, flip,
                             std::move(spotColors))
{
    // The base constructor takes no shift, so it is stored afterwards; Process reads it only when
    // a sheet is handled.
    m_backShift = backShift;
}

RectTemplate<double> SheetProcessor_AddTextToSheet::computeBaseRect(const Sheet& sheet) const
{
    return marks::sheetRect(sheet);
}

bool SheetProcessor_AddTextToSheet::printInsideBaseRect() const
{
    return true;
}

} // namespace pdf::imposition
