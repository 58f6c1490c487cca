#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <utility>

namespace pdf {

// A box of the page as shown once the page's own rotation is applied, with the
// media box's lower-left corner kept as origin.
RectTemplate<double> rotatedPageBox(const IPDFPage& page, ePageBoxType type);

// The shown trim box clipped to the crop box, and the shown bleed box kept
// between the two: (trim, bleed). Takes no lock.
std::pair<RectTemplate<double>, RectTemplate<double>> effectivePageBoxes(const IPDFPage& page);

} // namespace pdf
