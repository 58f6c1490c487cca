/*
 * Hands out resource names for a content being written and collects the named objects. nameFor
 * reuses the name a value already has, or finds a free one in the category's dictionary and enters
 * the value there. The base resources are copied only when the first name is added, and result
 * returns the copy, the untouched base or an empty dictionary accordingly.
 */
#include "tools/acrohost/content/FormResources.h"

#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/HostDocument.h"

#include <mupdf/pdf.h>

namespace acrohost {

FormResources::FormResources(HostDocument& document, CosObj base)
    : m_document(document)
    , m_base(base)
{
    // A null base resolves to a target without a document and passes.
    const CosTarget target = resolveCos(base);
    if (target.document && target.document != &document)
        throw Failure("The content's resources belong to another document.");
}

std::string FormResources::nameFor(const char* category, const char* prefix, CosObj value)
{
    const auto known = m_names.find({category, value.id});
    if (known != m_names.end())
        return known->second;
    const CosTarget target = resolveCos(value);
    pdf_obj* stored = storableIn(m_document, target);
    pdf_obj* entries = categoryDictionary(category);
    std::string name;
    // Counts up from 0 until a name is free: with CS0 and CS1 in the base, the prefix "CS" gives
    // CS2. Names added earlier are in the same dictionary, so they are skipped too.
    for (int number = 0;; ++number) {
        name = prefix + std::to_string(number);
        const char* key = name.c_str();
        if (!mupdf::guarded([&](fz_context* ctx) { return pdf_dict_gets(ctx, entries, key); }))
            break;
    }
    const char* key = name.c_str();
    mupdf::guarded([&](fz_context* ctx) { pdf_dict_puts(ctx, entries, key, stored); });
    m_names.emplace(std::make_pair(std::string(category), value.id), name);
    return name;
}

CosObj FormResources::result()
{
    if (m_added)
        return cosHandle(m_document, m_added.get());
    if (m_base.id != 0)
        return m_base;
    pdf_document* pdf = m_document.pdf();
    const mupdf::ObjHandle empty(mupdf::guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, pdf, 1); }));
    return cosHandle(m_document, empty.get());
}

// The category's dictionary in the new resources, made from the base's on
// first use; the base itself is never changed.
pdf_obj* FormResources::categoryDictionary(const char* category)
{
    pdf_document* pdf = m_document.pdf();
    if (!m_added) {
        pdf_obj* base = resolvedValue(resolveCos(m_base));
        m_added.reset(mupdf::guarded([&](fz_context* ctx) {
            return pdf_is_dict(ctx, base) ? pdf_copy_dict(ctx, base) : pdf_new_dict(ctx, pdf, 4);
        }));
    }
    pdf_obj* resources = m_added.get();
    // insert reports false for a category already in the set, so this is true from the second call
    // on.
    const bool copied = !m_copiedCategories.insert(category).second;
    return mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* existing = pdf_dict_gets(ctx, resources, category);
        if (copied)
            return existing;
        // The copy of the resources is shallow and still shares its category dictionaries with the
        // base, so each one is copied before an entry goes in.
        pdf_obj* copy = pdf_is_dict(ctx, existing) ? pdf_copy_dict(ctx, existing) : pdf_new_dict(ctx, pdf, 4);
        // This hands the reference to resources, which keeps the returned pointer alive.
        pdf_dict_puts_drop(ctx, resources, category, copy);
        return copy;
    });
}

} // namespace acrohost
