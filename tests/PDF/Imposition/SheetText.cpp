/*
 * Turns rectangles, cells and whole sheets into short text that tests compare as strings.
 * Coordinates go through number, which keeps tiny rounding errors out of the comparison. The exact
 * spacing and order are part of many expected texts, so a change here means changing those too.
 */
#include "tests/PDF/Imposition/SheetText.h"

#include <cmath>
#include <sstream>

namespace folvane::test {

namespace {

std::string number(double value)
{
    double rounded = std::round(value * 1e6) / 1e6;
    // A tiny negative such as -1e-9 rounds to negative zero, which compares equal to 0 and is
    // replaced by the positive one.
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::ostringstream text;
    // The stream's default of 6 significant digits would shorten 413.333333 to 413.333.
    text.precision(12);
    text << rounded;
    return text.str();
}

std::string gapTypeText(pdf::eGapType type)
{
    switch (type) {
    case pdf::eGapType::Crop:
        return "crop";
    case pdf::eGapType::Fold:
        return "fold";
    default:
        return "unknown";
    }
}

} // namespace

std::string rectText(const pdf::RectTemplate<double>& rect)
{
    return "[" + number(rect.x0) + " " + number(rect.y0) + " " + number(rect.x1) + " " + number(rect.y1) + "]";
}

std::string cellPages(const pdf::imposition::LayoutSheetDescriptor& cells, int columns)
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells come row by row, so a row starts where the index is a multiple of columns: with 2
        // columns, four cells read "0 1 / 2 3". columns must be above 0, as the index is divided
        // by it.
        if (i > 0)
            text += i % static_cast<std::size_t>(columns) == 0 ? " / " : " ";
        // A negative page is a blank cell; a turned one gets its degrees, as in "5@180".
        text += cells[i].page < 0 ? "-" : std::to_string(cells[i].page);
        if (cells[i].rotation != 0)
            text += "@" + std::to_string(cells[i].rotation);
    }
    return text;
}

std::vector<std::string> sheetPages(const pdf::imposition::IGenerator& generator, int columns)
{
    std::vector<std::string> sides;
    for (std::uint64_t sheet = 0; sheet < generator.GetSheetCount(); ++sheet)
        sides.push_back(cellPages(generator.GetSheetContent(sheet), columns));
    return sides;
}

std::string describeSheet(const pdf::imposition::Sheet& sheet)
{
    // Lines, frames, texts and images are left out. Each record ends in a newline, so a caller can
    // append their description directly.
    std::ostringstream text;
    for (const auto& page : sheet.pages)
        text << "page " << page.nPage << " angle " << page.angle << " trim " << rectText(page.rcTrimTarget)
             << " bleed " << rectText(page.rcBleedTarget) << " source " << rectText(page.rectSource) << "\n";
    for (const auto& gap : sheet.gaps)
        text << "gap " << (gap.vertical ? "|" : "-") << " " << gapTypeText(gap.type) << " " << rectText(gap.rect)
             << "\n";
    for (const auto& info : sheet.infos)
        text << "info " << info << "\n";
    return text.str();
}

} // namespace folvane::test
