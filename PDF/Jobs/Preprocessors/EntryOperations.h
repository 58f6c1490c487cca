#pragma once

#include "PDF/Objects/PageEntry.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <array>
#include <cstddef>
#include <vector>

namespace pdf::preprocessor {

// Turned by an odd number of quarter turns, in either direction.
bool isQuarterTurned(const PageEntry& entry);

// The box's width and height as the page is displayed, after its rotation.
SizeTemplate<double> displayedSize(const PageEntry& entry, ePageBoxType box);

// One value per side of the page as displayed, in the order left, bottom, right, top.
using SideValues = std::array<double, 4>;

// The displayed side (an index into SideValues) at an unrotated edge of a page
// turned by `angle`, the edges numbered as a box's corners name them: 0 x0, 1 y0,
// 2 x1, 3 y1. Each quarter turn clockwise moves every side on by one edge.
std::size_t displayedSideAt(std::size_t edge, std::int32_t angle);

// Scales the entry so that its trim box measures width x height as displayed; all
// boxes and the content scale follow, proportions are not kept. The trim box must
// not be empty.
void scaleEntryTo(PageEntry& entry, double width, double height);

// After a kind moved boxes: the art box takes the trim box, and trim and bleed box
// are cut to the crop box where they touch it.
void clipToCropBox(PageEntry& entry);

// The first entry that shows a source page; null when every entry is blank.
const PageEntry* firstRealEntry(const std::vector<PageEntry>& entries);

// A blank page with the boxes of the template entry, unturned and unscaled.
PageEntry blankEntryLike(const PageEntry& entry);

} // namespace pdf::preprocessor
