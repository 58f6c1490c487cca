#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

#include <string>

namespace pdf::imposition::marks {

enum class eMarkDash { Solid, Dashed, Dotted };

// How the visible line of a cut, fold or perforation mark is drawn.
struct sMarkLineStyle
{
    std::string color; // colour text
    double width = 0;
    bool keepUnfiltered = false; // read by the crop-mark filter
    bool shrinkTest = false;     // read by the crop-mark filter
    eMarkDash dash = eMarkDash::Solid;
};

// Appends a mark as two lines: a solid underlay in the knock-out colour, half as wide
// again, so the mark stays readable over printed content, then the mark itself.
void appendMarkPair(Sheet& sheet, const PointTemplate<double>& from, const PointTemplate<double>& to,
                    const sMarkLineStyle& style);

} // namespace pdf::imposition::marks
