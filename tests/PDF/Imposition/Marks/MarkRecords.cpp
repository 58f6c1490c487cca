#include "tests/PDF/Imposition/Marks/MarkRecords.h"


#include <sstream>

namespace folvane::test::marks {

pdf::imposition::sPlacedPage placedPage(std::int64_t page, const pdf::RectTemplate<double>& trim)
{
    pdf::imposition::sPlacedPage record;
    record.nPage = page;
    record.rcTrimTarget = trim;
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

std::string segment(const pdf::LineParameters& line)
{
    return rectText({line.pt1.x, line.pt1.y, line.pt2.x, line.pt2.y});
}

std::vector<std::string> markSegments(const pdf::imposition::Sheet& sheet)
{
    std::vector<std::string> segments;
    for (std::size_t i = 1; i < sheet.lines.size(); i += 2)
        segments.push_back(segment(sheet.lines[i]));
    return segments;
}

std::string describeMarks(const pdf::imposition::Sheet& sheet)
{
    std::ostringstream text;
    for (const auto& line : sheet.lines) {
        text << "line " << segment(line) << " " << line.color << " w " << line.width;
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
        text << "rect " << rectText(rect.rect) << " stroke " << rect.strokeColor << " " << rect.strokeWidth
             << " fill " << rect.fillColor << "\n";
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

} // namespace folvane::test::marks
