#pragma once

#include <cstdint>

typedef struct pdf_document pdf_document;

namespace mupdf {

class PageMap;

// How many objects the pages' resources and contents link to, directly or
// through other objects, that the document does not hold: numbers its
// cross-reference table has no object for, as a repair leaves the objects of
// a cut file's missing end. Each counts once, however many links reach it.
// Links to pages and page-tree nodes and "Parent", "Prev" and "First" are not
// followed, as a placed page does not carry them; nor are annotations, which
// a placed page does not show.
std::uint64_t countMissingObjects(pdf_document* document, const PageMap& pages);

// Whether the document's cross-reference table has an object at the number:
// a link to a number it has none for is a link to nothing. Asked before the
// object is read: reading one that cannot be read makes MuPDF repair the
// table, which then has none there either.
bool holdsObject(pdf_document* document, int number);

} // namespace mupdf
