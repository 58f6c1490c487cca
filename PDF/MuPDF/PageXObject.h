#pragma once

#include "PDF/Types/Geometry.h"

typedef struct pdf_obj pdf_obj;

namespace mupdf {

class ObjectCopier;

// Makes the output Form XObject of a source page under the reserved number,
// with no entry that repeats a default: /BBox the given box (in points),
// /Matrix only to scale a page's user space unit of another size than a point
// (form space is the page's user space), the page's content (a single stream
// as stored with its filters, the parts of an array decoded and each followed
// by a line feed), and a copy of its own or inherited resources.
void makeXObjectFromPage(ObjectCopier& copier, int number, pdf_obj* page, const pdf::RectTemplate<double>& box,
                         double userUnit);

} // namespace mupdf
