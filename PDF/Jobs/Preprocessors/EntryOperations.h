#pragma once

#include "PDF/Objects/PageEntry.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <vector>

namespace pdf::preprocessor {

// Turned by an odd number of quarter turns, in either direction.
bool isQuarterTurned(const PageEntry& entry);

// The box's width and height as the page is displayed, after its rotation.
SizeTemplate<double> displayedSize(const PageEntry& entry, ePageBoxType box);

// Scales the entry so that its trim box measures width x height as displayed; all
// boxes and the content scale follow, proportions are not kept. The trim box must
// not be empty.
void scaleEntryTo(PageEntry& entry, double width, double height);

// After a kind moved boxes: the art box takes the trim box, and trim and bleed box
// are cut to the crop box where they touch it.
void clipToCropBox(PageEntry& entry);

// The first entry that shows a source page; null when every entry is blank.
const PageEntry* firstRealEntry(const std::vector<PageEntry>& entries);

} // namespace pdf::preprocessor
