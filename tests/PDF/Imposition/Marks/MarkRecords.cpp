#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <cmath>
#include <sstream>

namespace folvane::test::marks {

namespace {

std::string number(double value)
{
    double rounded = std::round(value * 1e6) / 1e6;
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::ostringstream text;
    text.precision(12);
    text << rounded;
    return text.str();
}

std::string point(const pdf::PointTemplate<double>& p)
{
    return "(" + number(p.x) + " " + number(p.y) + ")";
}

} // namespace

pdf::imposition::sPlacedPage placedPage(std::int64_t page, const pdf::RectTemplate<double>& trim)
{
    pdf::imposition::sPlacedPage record;
    record.nPage = page;
    record.rcTrimTarget = trim;
    record.rcBleedTarget = trim;
    return record;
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
    return point(line.pt1) + "-" + point(line.pt2);
}

std::vector<std::string> markSegments(const pdf::imposition::Sheet& sheet)
{
    std::vector<std::string> segments;
    for (std::size_t i = 1; i < sheet.lines.size(); i += 2)
        segments.push_back(segment(sheet.lines[i]));
    return segments;
}

std::string rectText(const pdf::RectTemplate<double>& rect)
{
    return "[" + number(rect.x0) + " " + number(rect.y0) + " " + number(rect.x1) + " " + number(rect.y1) + "]";
}

std::string describeMarks(const pdf::imposition::Sheet& sheet)
{
    std::ostringstream text;
    for (const auto& line : sheet.lines) {
        text << "line " << segment(line) << " " << line.color << " w " << number(line.width);
        if (line.keepUnfiltered)
            text << " keep";
        if (line.shrinkTest)
            text << " shrink";
        if (!line.dashes.empty()) {
            text << " dash";
            for (float dash : line.dashes)
                text << " " << number(dash);
        }
        text << "\n";
    }
    for (const auto& rect : sheet.rects)
        text << "rect " << rectText(rect.rect) << " stroke " << rect.strokeColor << " " << number(rect.strokeWidth)
             << " fill " << rect.fillColor << "\n";
    for (const auto& t : sheet.texts)
        text << "text \"" << t.text << "\" font " << static_cast<int>(t.font) << " size " << number(t.fontSize)
             << " " << rectText(t.rectTarget) << " angle " << t.angle << " align " << static_cast<int>(t.align)
             << " " << t.color << (t.backgroundColor.empty() ? "" : " on " + t.backgroundColor)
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
