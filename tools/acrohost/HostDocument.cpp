/*
 * Holds an open PDF with its path and gives its pages and direct objects by number. The page map
 * is built at the first request for a page, and each direct object gets an index when it is first
 * interned, counting from 0.
 */
#include "tools/acrohost/HostDocument.h"

#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"

#include <mupdf/pdf.h>

#include <limits>

namespace acrohost {

HostDocument::HostDocument(mupdf::DocumentHandle pdf, std::string path)
    : m_pdf(std::move(pdf))
    , m_path(std::move(path))
{
}

pdf_obj* HostDocument::page(std::uint64_t index)
{
    if (!m_pagesMapped) {
        m_pages.build(pdf());
        // Set only after the build, so a build that throws is tried again at the next call.
        m_pagesMapped = true;
    }
    return m_pages.page(index);
}

std::uint32_t HostDocument::internDirect(pdf_obj* object)
{
    // Objects are told apart by address, not by content: two equal objects at different addresses
    // get different indices.
    const auto known = m_directIndex.find(object);
    if (known != m_directIndex.end())
        return known->second;
    if (m_direct.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Failure("The document has no room for another Cos object.");
    const auto index = static_cast<std::uint32_t>(m_direct.size());
    // The kept reference holds the object alive, so its address cannot pass to another object
    // while m_directIndex still knows it.
    m_direct.emplace_back(mupdf::guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, object); }));
    m_directIndex.emplace(object, index);
    return index;
}

pdf_obj* HostDocument::direct(std::uint32_t index) const
{
    return index < m_direct.size() ? m_direct[index].get() : nullptr;
}

} // namespace acrohost
