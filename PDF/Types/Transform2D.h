#pragma once

#include "PDF/Types/Geometry.h"

#include <optional>

namespace pdf {

// A 2-D affine matrix in PDF order: (x, y) maps to (a·x + c·y + e, b·x + d·y + f).
// Steps are appended: each one acts on the result of the steps already in the matrix.
struct Transform2D
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    constexpr Transform2D() = default;
    constexpr Transform2D(double a_, double b_, double c_, double d_, double e_, double f_)
        : a(a_)
        , b(b_)
        , c(c_)
        , d(d_)
        , e(e_)
        , f(f_)
    {
    }

    static constexpr Transform2D translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static constexpr Transform2D scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    // This matrix followed by `next`.
    Transform2D operator*(const Transform2D& next) const;
    Transform2D& append(const Transform2D& next);
    Transform2D& translate(double dx, double dy);
    Transform2D& scale(double sx, double sy);

    // Turns the result clockwise by 90, 180 or 270 degrees (negative angles accepted) and
    // moves it back into the positive quadrant of a box dx wide and dy high:
    // (x, y) becomes (y, dx - x), (dx - x, dy - y) or (dy - y, x). The turn multiplies by the
    // double-precision cosine and sine of the angle, whose tiny terms stay in the result.
    // Any other angle leaves the matrix unchanged.
    void rotate(int angle, double dx, double dy);

    PointTemplate<double> map(const PointTemplate<double>& point) const;
    // The bounding box of the four mapped corners.
    RectTemplate<double> mapBounds(const RectTemplate<double>& rect) const;

    double determinant() const { return a * d - b * c; }
    // Empty when the determinant is below one double epsilon in magnitude.
    std::optional<Transform2D> inverted() const;

    bool operator==(const Transform2D& other) const;
    bool operator!=(const Transform2D& other) const { return !(*this == other); }
};

} // namespace pdf
