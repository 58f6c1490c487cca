#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace pdf {

// Equality of PDF coordinates with a relative tolerance of one double epsilon,
// so that values computed along different routes still compare equal.
inline bool nearlyEqual(double a, double b)
{
    const double scale = std::max({std::fabs(a), std::fabs(b), 1.0});
    return std::fabs(a - b) <= std::numeric_limits<double>::epsilon() * scale;
}

template <typename T>
struct PointTemplate
{
    T x{};
    T y{};

    constexpr PointTemplate() = default;
    constexpr PointTemplate(T x_, T y_)
        : x(x_)
        , y(y_)
    {
    }

    constexpr bool operator==(const PointTemplate& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const PointTemplate& other) const { return !(*this == other); }
};

template <typename T>
struct SizeTemplate
{
    T width{};
    T height{};

    constexpr SizeTemplate() = default;
    constexpr SizeTemplate(T width_, T height_)
        : width(width_)
        , height(height_)
    {
    }

    // The size of the same box turned by 90 degrees.
    constexpr SizeTemplate transposed() const { return {height, width}; }

    constexpr bool operator==(const SizeTemplate& other) const
    {
        return width == other.width && height == other.height;
    }
    constexpr bool operator!=(const SizeTemplate& other) const { return !(*this == other); }
};

// Two corners: (x0, y0) lower left and (x1, y1) upper right. Nothing normalises the
// corners behind the caller's back; a rectangle holds exactly what was put in.
template <typename T>
struct RectTemplate
{
    T x0{};
    T y0{};
    T x1{};
    T y1{};

    constexpr RectTemplate() = default;
    constexpr RectTemplate(T x0_, T y0_, T x1_, T y1_)
        : x0(x0_)
        , y0(y0_)
        , x1(x1_)
        , y1(y1_)
    {
    }

    constexpr T width() const { return x1 - x0; }
    constexpr T height() const { return y1 - y0; }
    constexpr PointTemplate<T> center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }

    // Empty when the two corners share an x or a y.
    bool isEmpty() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return nearlyEqual(x0, x1) || nearlyEqual(y0, y1);
        else
            return x0 == x1 || y0 == y1;
    }

    constexpr RectTemplate translated(T dx, T dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }

    // The two share some area: edges that only touch do not count.
    constexpr bool overlaps(const RectTemplate& other) const
    {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }

    // The two share area or an edge. A comparison with a value that is not a number
    // does not separate them, so such a rectangle touches everything.
    constexpr bool touches(const RectTemplate& other) const
    {
        return !(x0 > other.x1 || other.x0 > x1 || y0 > other.y1 || other.y0 > y1);
    }

    // The larger lower edges and the smaller upper edges of the two rectangles;
    // callers decide beforehand whether the two overlap at all.
    constexpr RectTemplate clippedTo(const RectTemplate& limit) const
    {
        return {std::max(x0, limit.x0), std::max(y0, limit.y0), std::min(x1, limit.x1), std::min(y1, limit.y1)};
    }

    // The smallest rectangle holding both.
    constexpr RectTemplate united(const RectTemplate& other) const
    {
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
    }

    constexpr bool operator==(const RectTemplate& other) const
    {
        return x0 == other.x0 && y0 == other.y0 && x1 == other.x1 && y1 == other.y1;
    }
    constexpr bool operator!=(const RectTemplate& other) const { return !(*this == other); }
};

} // namespace pdf
