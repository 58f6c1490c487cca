/*
 * Builds small sheets, placed pages and cell descriptors for the mark tests and reads line marks
 * back as text. The builders fill in only the fields set here and leave the rest at their
 * defaults.
 */
#include "tests/PDF/Imposition/Marks/MarkRecords.h"

namespace folvane::test::marks {

pdf::imposition::sPlacedPage placedPage(std::int64_t page, const pdf::RectTemplate<double>& trim)
{
    pdf::imposition::sPlacedPage record;
    record.nPage = page;
    record.rcTrimTarget = trim;
    // Bleed equals trim, so pages made here have no bleed margin.
    record.rcBleedTarget = trim;
    return record;
}

pdf::imposition::Sheet sheetWithPages(const std::vector<pdf::RectTemplate<double>>& trims)
{
    pdf::imposition::Sheet sheet;
    sheet.size = {600, 800};
    for (const pdf::RectTemplate<double>& trim : trims)
        sheet.pages.push_back(placedPage(static_cast<std::int64_t>(sheet.pages.size()), trim));
    return sheet;
}

pdf::imposition::LayoutPageDescriptor cell(std::int64_t page, std::uint32_t cropMarks, std::uint32_t edgeFlags,
                                           std::int32_t rotation)
{
    pdf::imposition::LayoutPageDescriptor descriptor(page);
    descriptor.cropMarks = cropMarks;
    descriptor.edgeFlags = edgeFlags;
    descriptor.rotation = rotation;
    return descriptor;
}

std::vector<std::string> markSegments(const pdf::imposition::Sheet& sheet)
{
    std::vector<std::string> segments;
    // Marks are stored as underlay then visible line, so the odd indices hold the visible ones.
    for (std::size_t i = 1; i < sheet.lines.size(); i += 2)
        segments.push_back(segment(sheet.lines[i]));
    return segments;
}

} // namespace folvane::test::marks
