#include "PDF/Imposition/Marks/PageProcessor_AddPerforationMarks.h"

#include "PDF/Imposition/Marks/MarkPair.h"
#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

namespace {

// Where the marks of one perforation line go: one end at anchor a, the other at b,
// positions growing along `along`; marks at a point along `out`, marks at b the other way.
struct sPerforationFrame
{
    PointTemplate<double> a;
    PointTemplate<double> b;
    PointTemplate<double> along;
    PointTemplate<double> out;
    std::uint32_t bitsA; // crop-mark positions on a's side of the page
    std::uint32_t bitsB;
};

sPerforationFrame frameFor(int side, const RectTemplate<double>& t)
{
    switch (side) {
    case 0: // Left: lines run up and down, measured rightwards from the left edge
        return {{t.x0, t.y1}, {t.x0, t.y0}, {1, 0}, {0, 1}, cellEdges::Top, cellEdges::Bottom};
    case 1: // Top: lines run across, measured downwards from the top edge
        return {{t.x0, t.y1}, {t.x1, t.y1}, {0, -1}, {-1, 0}, cellEdges::Left, cellEdges::Right};
    case 2: // Right
        return {{t.x1, t.y1}, {t.x1, t.y0}, {-1, 0}, {0, 1}, cellEdges::Top, cellEdges::Bottom};
    default: // Bottom
        return {{t.x0, t.y0}, {t.x1, t.y0}, {0, 1}, {-1, 0}, cellEdges::Left, cellEdges::Right};
    }
}

// The page side the positions are measured from once the page is turned in its cell.
int effectiveSide(ePageSide side, std::int32_t rotation, bool quarterTurn)
{
    int degrees = rotation % 360;
    if (degrees < 0)
        degrees += 360;
    int effective = (static_cast<int>(side) + degrees / 90) % 4;
    if (quarterTurn)
        effective = (effective + 1) % 4;
    return effective;
}

PointTemplate<double> step(const PointTemplate<double>& from, const PointTemplate<double>& way, double distance)
{
    return {from.x + distance * way.x, from.y + distance * way.y};
}

} // namespace

PageProcessor_AddPerforationMarks::PageProcessor_AddPerforationMarks(ePageSide side, std::vector<double> intervals,
                                                                     double margin, double length, double width,
                                                                     bool outsideOnly, bool dashed, bool quarterTurn,
                                                                     eColor color)
    : m_side(side)
    , m_intervals(std::move(intervals))
    , m_margin(margin)
    , m_length(length)
    , m_width(width)
    , m_outsideOnly(outsideOnly)
    , m_dashed(dashed)
    , m_quarterTurn(quarterTurn)
    , m_color(color)
{
}

void PageProcessor_AddPerforationMarks::Process(Sheet& sheet, const LayoutPageDescriptor& descriptor,
                                                const RectTemplate<double>& trim, const RectTemplate<double>&) const
{
    if (descriptor.page == -1 || m_intervals.empty())
        return;
    const sPerforationFrame frame = frameFor(effectiveSide(m_side, descriptor.rotation, m_quarterTurn), trim);
    const auto enabled = [&](std::uint32_t bits) {
        const bool wanted = (descriptor.cropMarks & bits) == bits;
        return wanted && (!m_outsideOnly || (descriptor.edgeFlags & bits) == bits);
    };
    const bool atA = enabled(frame.bitsA);
    const bool atB = enabled(frame.bitsB);
    if (!atA && !atB)
        return;

    marks::sMarkLineStyle style;
    style.color = ColorUtility::standardColorToString(m_color);
    style.width = m_width;
    style.dash = m_dashed ? marks::eMarkDash::Dashed : marks::eMarkDash::Dotted;
    const PointTemplate<double> in(-frame.out.x, -frame.out.y);
    double position = 0;
    for (double interval : m_intervals) {
        position += interval;
        if (atA) {
            const PointTemplate<double> base = step(frame.a, frame.along, position);
            marks::appendMarkPair(sheet, step(base, frame.out, m_margin), step(base, frame.out, m_margin + m_length),
                                  style);
        }
        if (atB) {
            const PointTemplate<double> base = step(frame.b, frame.along, position);
            marks::appendMarkPair(sheet, step(base, in, m_margin), step(base, in, m_margin + m_length), style);
        }
    }
}

} // namespace pdf::imposition
