/*
 * Converts painter paths into the flat point lists of page objects, where a curve is three Bezier
 * points in a row.
 */
#include "PDF/MuPDF/PageObjects.h"

namespace mupdf {

PathPoint pathPoint(PathPoint::Kind kind, const pdf::PointTemplate<double>& p)
{
    return {kind, float(p.x), float(p.y), false};
}

std::vector<PathPoint> pathPoints(const std::vector<pdf::OStreamPathElement>& elements)
{
    std::vector<PathPoint> points;
    points.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        switch (elements[i].type) {
        case pdf::OStreamPathElement::MoveTo:
            points.push_back(pathPoint(PathPoint::Move, elements[i].point));
            break;
        case pdf::OStreamPathElement::LineTo:
            points.push_back(pathPoint(PathPoint::Line, elements[i].point));
            break;
        case pdf::OStreamPathElement::CurveTo:
            // A curve at index 1 needs elements 2 and 3, so at least four elements in all.
            if (i + 2 < elements.size()) {
                for (size_t k = i; k < i + 3; ++k)
                    points.push_back(pathPoint(PathPoint::Bezier, elements[k].point));
            }
            // Steps over the two data elements, also when the curve was dropped, which then ends
            // the loop.
            i += 2;
            break;
        case pdf::OStreamPathElement::CurveData:
            break;
        }
    }
    return points;
}

} // namespace mupdf
