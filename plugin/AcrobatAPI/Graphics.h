#pragma once

#include "plugin/sdk/PDETypes.h"

#include <vector>

namespace acrobat::graphics {

// A dash pattern in points.
struct sDash
{
    std::vector<float> lengths;
    float phase = 0;
};

// A new stroked line from (x1, y1) to (x2, y2), which the caller owns. Its
// graphic state: the colour when one is given, the width, miter limit 10,
// flatness 1, and the dash when one with lengths is given (its first 11).
PDEPath createLine(const PDEColorSpec* strokeColor, ASFixed x1, ASFixed y1, ASFixed x2, ASFixed y2, double lineWidth,
                   const sDash* dash);

// A new rectangle, which the caller owns: filled when a fill colour is given,
// stroked when a stroke colour is given, neither drawn without both, with the
// line width, miter limit 10 and flatness 1 in every case.
PDEPath createRect(const PDEColorSpec* fillColor, const PDEColorSpec* strokeColor, ASFixed x, ASFixed y, ASFixed width,
                   ASFixed height, ASFixed lineWidth);

} // namespace acrobat::graphics
