#pragma once

#include "PDF/MuPDF/Handle.h"

#include <cstdint>
#include <vector>

namespace mupdf {

// The pages of a document in page order, as they stand in their parents'
// /Kids, found by one walk of the page tree, so that reading page N never
// walks the tree again. When the tree's counts disagree with the pages
// found, MuPDF's own lookup (a walk per page) answers instead: it numbers the
// pages the way rendering does.
class PageMap
{
public:
    // Walks the document's tree again: after opening it and after an insert or a removal.
    void build(pdf_document* document);

    std::uint64_t count() const;
    // Borrowed from the map; null past the end.
    pdf_obj* page(std::uint64_t index) const;

private:
    pdf_document* m_document = nullptr;
    bool m_mapped = false;
    std::vector<ObjHandle> m_pages;
};

} // namespace mupdf
