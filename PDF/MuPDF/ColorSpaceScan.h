#pragma once

#include <functional>

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// Walks a page or XObject dictionary for colour-space definitions: the
// "ColorSpace" entry of an image XObject, else the "ColorSpace" resource
// dictionary and, recursively, the XObjects of the own "Resources" (keys in
// byte order; an XObject met again, or nested deeper than real files nest,
// is skipped). Inherited resources, annotations, patterns and shadings are
// not walked.
void scanObjectForColorSpaces(pdf_obj* object, const std::function<void(pdf_obj*)>& visitor);

} // namespace mupdf
