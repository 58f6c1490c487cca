/*
 * Holds one reference per page from a single tree walk, or an empty list when the counts disagree,
 * and then each query goes to the document given to build.
 */
#include "PDF/MuPDF/PageMap.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageTree.h"

#include <mupdf/pdf.h>

namespace mupdf {

void PageMap::build(pdf_document* document)
{
    m_document = document;
    std::vector<ObjHandle> pages;
    const PageTreeWalk walk = walkPageTree(document, [&pages](pdf_obj* page) {
        // The walk only lends the page, so a reference is taken for the list to keep.
        pages.emplace_back(guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, page); }));
    });
    m_mapped = walk.countsAgree;
    m_pages = m_mapped ? std::move(pages) : std::vector<ObjHandle>();
}

std::uint64_t PageMap::count() const
{
    return m_mapped ? m_pages.size() : countPages(m_document);
}

pdf_obj* PageMap::page(std::uint64_t index) const
{
    if (!m_mapped)
        return pageDictionary(m_document, index);
    return index < m_pages.size() ? m_pages[index].get() : nullptr;
}

} // namespace mupdf
