/*
 * Builds content-stream text by appending to one string. Coordinates and matrix values all go
 * through the same number formatting, and path points become operands followed by their operator.
 * Separators are written only between items, never after the last, so a caller adds its own space
 * before whatever comes next.
 */
#include "PDF/MuPDF/ContentWriter.h"

#include <charconv>
#include <cmath>

namespace mupdf {
namespace {

bool samePoint(const PathPoint& a, const PathPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// Four or five points: a move and lines around a non-empty box, every side
// (the closing one included) along an axis.
bool isRectangle(const std::vector<PathPoint>& p)
{
    if (p.size() != 4 && p.size() != 5)
        return false;
    // Five points must end where they began; four must have the last one close the figure.
    if (p.size() == 5 ? !samePoint(p[0], p[4]) : !p[3].closesFigure)
        return false;
    if (p[0].kind != PathPoint::Move)
        return false;
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i].kind != PathPoint::Line)
            return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        const PathPoint& from = p[i];
        // The remainder wraps the fourth side back to the first point, so the closing side is
        // checked as well.
        const PathPoint& to = p[(i + 1) % 4];
        if (from.x != to.x && from.y != to.y)
            return false;
    }
    // Sides along the axes do not suffice: (0,0), (5,0), (5,5), (5,0) passes the loop but runs
    // back on itself, which the first test catches as its second and fourth points are equal.
    return !samePoint(p[1], p[3]) && p[0].x != p[2].x && p[0].y != p[2].y;
}

} // namespace

ContentWriter& ContentWriter::operator<<(const char* text)
{
    m_text += text;
    return *this;
}

ContentWriter& ContentWriter::operator<<(const std::string& text)
{
    m_text += text;
    return *this;
}

ContentWriter& ContentWriter::number(float value)
{
    // A content stream has no notation for infinities and NaN.
    if (value == 0 || !std::isfinite(value)) {
        m_text += '0';
        return *this;
    }
    // Even the largest and smallest floats need only some fifty characters in plain decimal, so
    // the conversion cannot run out of room and its error code is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    m_text.append(buffer, result.ptr);
    return *this;
}

ContentWriter& ContentWriter::point(float x, float y)
{
    number(x);
    m_text += ' ';
    return number(y);
}

ContentWriter& ContentWriter::matrix(const pdf::Transform2D& m)
{
    const double values[] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            m_text += ' ';
        number(float(values[i]));
    }
    return *this;
}

ContentWriter& ContentWriter::pathPoints(const std::vector<PathPoint>& points)
{
    if (isRectangle(points)) {
        point(points[0].x, points[0].y) << " ";
        // Corners (10,20), (60,20), (60,50), (10,50) give "10 20 50 30 re". Starting from the
        // opposite corner gives a negative width and height, which the operator allows.
        return point(points[2].x - points[0].x, points[2].y - points[0].y) << " re";
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            m_text += ' ';
        // Operands come before their operator, so the point is written first; for a curve it is
        // the first control point.
        point(points[i].x, points[i].y);
        switch (points[i].kind) {
        case PathPoint::Move:
            m_text += " m";
            break;
        case PathPoint::Line:
            m_text += " l";
            break;
        case PathPoint::Bezier:
            // The writer makes curves of three points only; anything else closes the path.
            if (i + 2 >= points.size() || points[i].closesFigure || points[i + 1].closesFigure ||
                points[i + 1].kind != PathPoint::Bezier || points[i + 2].kind != PathPoint::Bezier) {
                m_text += " h";
                return *this;
            }
            m_text += ' ';
            point(points[i + 1].x, points[i + 1].y) << " ";
            point(points[i + 2].x, points[i + 2].y) << " c";
            // Steps over the two points just written, so the test below looks at the curve's end
            // point and the loop goes on with the next segment.
            i += 2;
            break;
        }
        if (points[i].closesFigure)
            m_text += " h";
    }
    return *this;
}

} // namespace mupdf
