#include "tools/acrohost/document/HostDocument.h"

#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"

#include <mupdf/pdf.h>

#include <limits>

namespace acrohost {
namespace {

// The value of a number or a name as a key, its kind first; empty for any
// other object.
std::string valueKey(pdf_obj* object)
{
    struct Value
    {
        char kind = 0;
        std::int64_t integer = 0;
        float real = 0;
        const char* name = nullptr;
    };
    const Value value = mupdf::guarded([&](fz_context* ctx) {
        if (pdf_is_int(ctx, object))
            return Value{'i', pdf_to_int64(ctx, object)};
        if (pdf_is_real(ctx, object))
            return Value{'r', 0, pdf_to_real(ctx, object)};
        if (pdf_is_name(ctx, object))
            return Value{'n', 0, 0, pdf_to_name(ctx, object)};
        return Value{};
    });
    switch (value.kind) {
    case 'i':
        return 'i' + std::string(reinterpret_cast<const char*>(&value.integer), sizeof value.integer);
    case 'r':
        return 'r' + std::string(reinterpret_cast<const char*>(&value.real), sizeof value.real);
    case 'n':
        return 'n' + std::string(value.name);
    default:
        return {};
    }
}

} // namespace

HostDocument::HostDocument(mupdf::DocumentHandle pdf, std::string path)
    : m_pdf(std::move(pdf))
    , m_path(std::move(path))
{
}

pdf_obj* HostDocument::page(std::uint64_t index)
{
    if (!m_pagesMapped) {
        m_pages.build(pdf());
        m_pagesMapped = true;
    }
    return m_pages.page(index);
}

std::uint32_t HostDocument::internDirect(pdf_obj* object)
{
    const std::string value = valueKey(object);
    if (value.empty()) {
        const auto known = m_directIndex.find(object);
        return known != m_directIndex.end() ? known->second : m_directIndex.emplace(object, keep(object)).first->second;
    }
    const auto known = m_valueIndex.find(value);
    return known != m_valueIndex.end() ? known->second : m_valueIndex.emplace(value, keep(object)).first->second;
}

std::uint32_t HostDocument::keep(pdf_obj* object)
{
    if (m_direct.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Failure("The document has no room for another Cos object.");
    m_direct.emplace_back(mupdf::guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, object); }));
    return static_cast<std::uint32_t>(m_direct.size() - 1);
}

pdf_obj* HostDocument::direct(std::uint32_t index) const
{
    return index < m_direct.size() ? m_direct[index].get() : nullptr;
}

} // namespace acrohost
