#pragma once

#include "PDF/Imposition/SheetElements.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pdf::imposition {

// One source page placed on a sheet.
struct sPlacedPage
{
    std::int64_t nPage = -1;            // source page index; -1 for a blank cell, drawn as nothing
    RectTemplate<double> rcBleedTarget; // where the visible part of the page goes; the writer clips to it
    RectTemplate<double> rcTrimTarget;  // the cell's trim box, which marks refer to
    RectTemplate<double> rectSource;    // the part of the page, in its own coordinates, shown in rcBleedTarget
    std::int32_t angle = 0;
};

// A gap strip between cells or between layout copies.
struct sGapRect
{
    RectTemplate<double> rect;
    bool vertical = false; // between two columns
    eGapType type = eGapType::Unknown;
};

// One imposed sheet side, in points with the origin at its lower left corner.
// It is made empty, filled once by the sheet builder and then only read.
struct Sheet
{
    SizeTemplate<double> size;
    bool flipped = false;         // the writer turns the output page by 180 degrees
    RectTemplate<double> trimBox; // empty: no trim box is written
    std::vector<sPlacedPage> pages;
    std::vector<LineParameters> lines;
    std::vector<RectParameters> rects;
    std::vector<TextParameters> texts;
    std::vector<ImageParameters> images;
    std::vector<sGapRect> gaps;
    std::vector<std::string> infos; // short UTF-8 texts about the layout
};

using SheetPtr = std::shared_ptr<Sheet>;
using SheetConstPtr = std::shared_ptr<const Sheet>;

} // namespace pdf::imposition
