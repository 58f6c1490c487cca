/*
 * Holds the objects of one open document for which handles are given out, so that a handle keeps
 * meaning the same object until the document closes. Direct objects are sorted by directValueOf,
 * then internDirect finds or assigns their index into a list that only grows. References to
 * indirect objects are cached by object number, and pages come from a map rebuilt on demand.
 */
#include "tools/acrohost/document/HostDocument.h"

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
    // The flag is set only after build returns, so a build that throws is tried again on the next
    // call.
    if (!m_pagesMapped) {
        m_pages.build(pdf());
        m_pagesMapped = true;
    }
    return m_pages.page(index);
}

// Integers and reals are told apart by PDF type, not by value: 1 and 1.0 go to separate tables and
// get separate indices. What matches no branch, such as an array or a dictionary, stays at
// Kind::Address.
HostDocument::DirectValue HostDocument::directValueOf(fz_context* ctx, pdf_obj* object)
{
    DirectValue value;
    if (pdf_is_int(ctx, object)) {
        value.kind = DirectValue::Kind::Integer;
        value.integer = pdf_to_int64(ctx, object);
    } else if (pdf_is_real(ctx, object)) {
        value.kind = DirectValue::Kind::Real;
        value.real = pdf_to_real(ctx, object);
    } else if (pdf_is_name(ctx, object) && object >= PDF_LIMIT) {
        // MuPDF makes each name it knows one constant object: that is found
        // by its address, faster than by its text.
        value.kind = DirectValue::Kind::Name;
        value.name = pdf_to_name(ctx, object);
    }
    return value;
}

std::uint32_t HostDocument::internDirect(pdf_obj* object, const DirectValue& value)
{
    // Runs only for a key not seen before, so a repeated value adds no object to the list.
    const auto keepObject = [&] { return keep(object); };
    switch (value.kind) {
    case DirectValue::Kind::Integer:
        return m_directIntegers.findOrAdd(value.integer, keepObject);
    case DirectValue::Kind::Real:
        return m_directReals.findOrAdd(value.real, keepObject);
    case DirectValue::Kind::Name: {
        // Looked up first because emplace's arguments are evaluated even when the name is present,
        // and keep would then add a needless entry. The map copies the text, so the borrowed
        // pointer need not outlive the call.
        const auto known = m_directNames.find(value.name);
        return known != m_directNames.end() ? known->second
                                            : m_directNames.emplace(value.name, keep(object)).first->second;
    }
    case DirectValue::Kind::Address:
        break;
    }
    return m_directByAddress.findOrAdd(object, keepObject);
}

std::uint32_t HostDocument::keep(pdf_obj* object)
{
    if (m_direct.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Failure("The document has no room for another Cos object.");
    m_direct.emplace_back(mupdf::guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, object); }));
    return static_cast<std::uint32_t>(m_direct.size() - 1);
}

pdf_obj* HostDocument::newReference(int number)
{
    // Object 0 heads the free list of a PDF's cross-reference table, so valid numbers start at 1.
    if (number <= 0)
        throw Failure("The Cos object is unknown or its document has closed.");
    pdf_document* document = pdf();
    struct Made
    {
        pdf_obj* reference;
        int objects;
    };
    const Made made = mupdf::guarded([&](fz_context* ctx) {
        return Made{pdf_new_indirect(ctx, document, number, 0), pdf_xref_len(ctx, document)};
    });
    // Owned at once, so an allocation that throws below does not leak the reference.
    mupdf::ObjHandle reference(made.reference);
    // With a table length of 100, number 100 goes to the map, while 99 goes to the vector. This
    // keeps a huge number from sizing the vector. Map entries stay even if the table grows later,
    // so pointers already handed out remain valid.
    if (number >= made.objects)
        return m_referencesBeyond.try_emplace(number, std::move(reference)).first->second.get();
    if (m_references.size() < static_cast<std::size_t>(made.objects))
        m_references.resize(static_cast<std::size_t>(made.objects));
    m_references[number] = std::move(reference);
    return m_references[number].get();
}

} // namespace acrohost
