/*
 * Renders layout structures as plain text for comparison with expected strings. Coordinates go
 * through one number format, so floating-point noise does not show, and records keep the order of
 * their lists. Cell plans become one string for each side, placed sheets and their marks one line
 * for each record.
 */
#include "tests/support/SheetText.h"

#include <cmath>
#include <sstream>

namespace folvane::test {

namespace {

std::string number(double value)
{
    // Rounding to six decimals hides arithmetic noise: 0.1 + 0.2 prints as 0.3.
    double rounded = std::round(value * 1e6) / 1e6;
    // A value such as -0.0000002 rounds to negative zero, which equals 0 but would print with its
    // sign; the assignment drops it.
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::ostringstream text;
    // The stream's default of six significant digits would cut 841.889764 to 841.89.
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
        // The separator goes before each cell but the first, so none trails. With two columns, the
        // cells 3 turned by 180, blank, 5 and 8 give "3@180 - / 5 8": index 2 is a multiple of 2
        // and opens a row. The column count is the divisor, so it must not be zero.
        if (i > 0)
            text += i % static_cast<std::size_t>(columns) == 0 ? " / " : " ";
        // A negative page number marks a blank cell, and page 0 is a real page. A blank cell with
        // a rotation still gets its "@" suffix.
        text += cells[i].page < 0 ? "-" : std::to_string(cells[i].page);
        if (cells[i].rotation != 0)
            text += "@" + std::to_string(cells[i].rotation);
    }
    return text;
}

std::vector<std::string> sheetPages(const pdf::imposition::IGenerator& generator, int columns)
{
    std::vector<std::string> sides;
    // Sheets are numbered from 0, and each one the generator counts gives one string, so the
    // result's index is the sheet's.
    for (std::uint64_t sheet = 0; sheet < generator.GetSheetCount(); ++sheet)
        sides.push_back(cellPages(generator.GetSheetContent(sheet), columns));
    return sides;
}

std::string describeSheet(const pdf::imposition::Sheet& sheet)
{
    std::ostringstream text;
    for (const auto& page : sheet.pages)
        text << "page " << page.nPage << " angle " << page.angle << " trim " << rectText(page.rcTrimTarget) << " bleed "
             << rectText(page.rcBleedTarget) << " source " << rectText(page.rectSource) << "\n";
    // The sign shows the strip's direction and the word after it whether the strip is cut or
    // folded.
    for (const auto& gap : sheet.gaps)
        text << "gap " << (gap.vertical ? "|" : "-") << " " << gapTypeText(gap.type) << " " << rectText(gap.rect)
             << "\n";
    for (const auto& info : sheet.infos)
        text << "info " << info << "\n";
    return text.str();
}

std::string segment(const pdf::LineParameters& line)
{
    // The two end points take the places of a rectangle's corners, in drawing order and not
    // sorted, so a line drawn backwards reads differently.
    return rectText({line.pt1.x, line.pt1.y, line.pt2.x, line.pt2.y});
}

std::string describeMarks(const pdf::imposition::Sheet& sheet)
{
    std::ostringstream text;
    for (const auto& line : sheet.lines) {
        text << "line " << segment(line) << " " << line.color << " w " << line.width;
        // Flags are written only when set, here and in the records below, so a plain record stays
        // short.
        if (line.keepUnfiltered)
            text << " keep";
        if (line.shrinkTest)
            text << " shrink";
        if (!line.dashes.empty()) {
            text << " dash";
            for (float dash : line.dashes)
                text << " " << dash;
        }
        text << "\n";
    }
    for (const auto& rect : sheet.rects)
        text << "rect " << rectText(rect.rect) << " stroke " << rect.strokeColor << " " << rect.strokeWidth << " fill "
             << rect.fillColor << "\n";
    // Font and alignment appear as their enum numbers, so reordering either enum changes the
    // expected texts.
    for (const auto& t : sheet.texts)
        text << "text \"" << t.text << "\" font " << static_cast<int>(t.font) << " size " << t.fontSize << " "
             << rectText(t.rectTarget) << " angle " << t.angle << " align " << static_cast<int>(t.align) << " "
             << t.color << (t.backgroundColor.empty() ? "" : " on " + t.backgroundColor)
             << (t.centerAcross ? " across" : "") << (t.overprint ? " overprint" : "") << "\n";
    for (const auto& image : sheet.images)
        text << "image " << image.strImageName << " " << rectText(image.rectTarget) << " page " << image.page
             << " angle " << image.angle << (image.mirror ? " mirror" : "") << (image.tile ? " tile" : "")
             << (image.beforePages ? " before" : "") << "\n";
    if (!sheet.trimBox.isEmpty())
        text << "trimBox " << rectText(sheet.trimBox) << "\n";
    return text.str();
}

} // namespace folvane::test
