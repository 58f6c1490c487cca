/*
 * Composes, applies and inverts affine matrices for row vectors, so the left factor of a product
 * acts first. Translation, scaling and turns all go through append(), which puts the new step
 * after those already in the matrix.
 */
#include "PDF/Types/Transform2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pdf {

namespace {

// cos(90°) and sin(180°) as doubles compute them; the turns carry these terms on purpose.
constexpr double kCos90 = 6.123233995736766e-17;
constexpr double kSin180 = 1.2246467991473532e-16;

} // namespace

Transform2D Transform2D::operator*(const Transform2D& next) const
{
    return {a * next.a + b * next.c, a * next.b + b * next.d,          c * next.a + d * next.c,
            c * next.b + d * next.d, e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
}

// The product is complete before it is assigned, so a matrix can be appended to itself.
Transform2D& Transform2D::append(const Transform2D& next)
{
    *this = *this * next;
    return *this;
}

Transform2D& Transform2D::translate(double dx, double dy)
{
    return append(translation(dx, dy));
}

Transform2D& Transform2D::scale(double sx, double sy)
{
    return append(scaling(sx, sy));
}

void Transform2D::rotate(int angle, double dx, double dy)
{
    // (X, Y) -> (cos·X + sin·Y + moveX, -sin·X + cos·Y + moveY), clockwise.
    double cosine = 0;
    double sine = 0;
    double moveX = 0;
    double moveY = 0;
    // For example, 90 with a box 100 wide takes (10, 20) to (20, 90): the old y becomes x, and 100
    // - 10 becomes y, up to the tiny cosine terms.
    switch (angle) {
    case 90:
    case -270:
        cosine = kCos90;
        sine = 1;
        moveY = dx;
        break;
    case 180:
    case -180:
        cosine = -1;
        sine = kSin180;
        moveX = dx;
        moveY = dy;
        break;
    case 270:
    case -90:
        cosine = kCos90;
        sine = -1;
        moveX = dy;
        break;
    default:
        return;
    }
    append({cosine, -sine, sine, cosine, moveX, moveY});
}

PointTemplate<double> Transform2D::map(const PointTemplate<double>& point) const
{
    return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
}

RectTemplate<double> Transform2D::mapBounds(const RectTemplate<double>& rect) const
{
    const PointTemplate<double> corners[] = {map({rect.x0, rect.y0}), map({rect.x1, rect.y0}), map({rect.x1, rect.y1}),
                                             map({rect.x0, rect.y1})};
    // Starting from a mapped corner instead of an empty rectangle keeps the origin out of the
    // bounds.
    RectTemplate<double> bounds(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const PointTemplate<double>& corner : corners)
        bounds = bounds.united({corner.x, corner.y, corner.x, corner.y});
    return bounds;
}

std::optional<Transform2D> Transform2D::inverted() const
{
    const double det = determinant();
    // The limit is absolute: scaling both axes by 1e-9 gives a determinant of 1e-18, which counts
    // as not invertible.
    if (std::fabs(det) < std::numeric_limits<double>::epsilon())
        return std::nullopt;
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    // The move has to pass through the inverse scaling too: 2x + 10 inverts to 0.5x - 5.
    return Transform2D(ia, ib, ic, id, -(e * ia + f * ic), -(e * ib + f * id));
}

bool Transform2D::operator==(const Transform2D& other) const
{
    return a == other.a && b == other.b && c == other.c && d == other.d && e == other.e && f == other.f;
}

} // namespace pdf
