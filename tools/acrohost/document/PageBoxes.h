#pragma once

#include "PDF/Types/Geometry.h"

#include <string>

typedef struct pdf_obj pdf_obj;

namespace acrohost {

// Whether name is one of the five page boxes ("MediaBox" ... "ArtBox").
bool isPageBoxName(const std::string& name);

// The box as the host shows it: the media box (US Letter when missing or
// empty); the crop box clipped to it, else the media box; bleed, trim and
// art boxes clipped to the media box, else the crop box. Boxes are inherited
// along the page tree like the engine reads them.
pdf::RectTemplate<double> pageBox(pdf_obj* page, const std::string& name);

} // namespace acrohost
