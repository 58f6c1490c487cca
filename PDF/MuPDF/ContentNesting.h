#pragma once

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// Whether the forms and patterns that a page's content can reach through its
// resources nest deeper than NestingDepth::kLimit. MuPDF's interpreter
// follows such nesting by recursion, so a page like that must not be run.
bool nestsTooDeeply(pdf_obj* page);

} // namespace mupdf
