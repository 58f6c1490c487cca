#pragma once

#include "PDF/Types/Geometry.h"

typedef struct pdf_obj pdf_obj;

// Readers of page dictionaries shared by the engine's pages and its writer.
namespace mupdf::api {

// The first object under key on the page dictionary or along its "Parent"
// chain, references followed; null when no dictionary of the chain has it (an
// explicit null counts as absent). A "Parent" chain that loops ends the search.
pdf_obj* getMutablePageAttr(pdf_obj* page, const char* key);
// The same entry as it stands in its dictionary: a link stays a link.
pdf_obj* getInheritedEntry(pdf_obj* page, const char* key);

// The inherited box under key, read in single precision and normalised so that
// x0 <= x1 and y0 <= y1; all zeros when absent or not an array of four numbers.
pdf::RectTemplate<double> getPageBox(pdf_obj* page, const char* key);

// Corners read in single precision, normalised as getPageBox does.
pdf::RectTemplate<double> normalizedBox(float x0, float y0, float x1, float y1);

} // namespace mupdf::api

namespace mupdf::api {

// True when the page's own "Annots" entry is a non-empty array (never inherited).
bool hasAnnotations(pdf_obj* page);

} // namespace mupdf::api
