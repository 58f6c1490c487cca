/*
 * Translates between Cos handles, plain 64-bit numbers, and MuPDF objects. resolveCos takes a
 * handle apart and finds its document and object; cosHandle goes the other way, using the object
 * number for a reference and an interned index for a direct value. An id of 0 is the null object
 * and belongs to no document. The typed helpers work on a resolved target, and calls that may
 * throw inside MuPDF run within guarded.
 */
#include "tools/acrohost/document/CosHandles.h"

#include "PDF/MuPDF/Context.h"
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/Documents.h"

#include <mupdf/pdf.h>

#include <string>

namespace acrohost {
namespace {

// Bit 63 marks an indirect object; bits 32 to 62 hold the document's serial;
// the low 32 bits its object number or the index of a direct object.
constexpr ASUns64 kIndirect = ASUns64(1) << 63;

// For serial 3, indirect object 12 becomes 0x800000030000000C and direct index 12 becomes
// 0x000000030000000C.
CosObj makeHandle(bool indirect, std::uint32_t serial, std::uint32_t low)
{
    return {(indirect ? kIndirect : 0) | (ASUns64(serial) << 32) | low};
}

const char* typeName(CosType type)
{
    // Indexed by CosType, so the order must match the enum; the range check below covers other
    // values.
    static const char* const names[] = {"null",     "an integer",   "a real",   "a boolean", "a name",
                                        "a string", "a dictionary", "an array", "a stream"};
    return type >= 0 && type <= CosStream ? names[type] : "unknown";
}

// The type of a value, references followed; made of MuPDF calls only.
TypedValue typedValueIn(fz_context* ctx, pdf_obj* object, bool indirect)
{
    // A chain of references is followed to its end; what fits none of the tests below counts as
    // null.
    pdf_obj* value = pdf_resolve_indirect_chain(ctx, object);
    if (pdf_is_int(ctx, value))
        return TypedValue{value, CosInteger};
    if (pdf_is_real(ctx, value))
        return TypedValue{value, CosReal};
    if (pdf_is_bool(ctx, value))
        return TypedValue{value, CosBoolean};
    if (pdf_is_name(ctx, value))
        return TypedValue{value, CosName};
    if (pdf_is_string(ctx, value))
        return TypedValue{value, CosString};
    if (pdf_is_array(ctx, value))
        return TypedValue{value, CosArray};
    // The stream test gets the unresolved object, because MuPDF finds a stream by its reference;
    // the resolved value is only the stream's dictionary.
    if (pdf_is_dict(ctx, value))
        return TypedValue{value, indirect && pdf_is_stream(ctx, object) ? CosStream : CosDict};
    return TypedValue{value, CosNull};
}

} // namespace

std::uint32_t documentSerialOf(CosObj obj)
{
    // The indirect mark is cleared first, or it would end up as the top bit of the serial.
    return static_cast<std::uint32_t>((obj.id & ~kIndirect) >> 32);
}

CosTarget resolveCos(CosObj obj)
{
    CosTarget target;
    // The target stays empty, without a document, and callers test for that to recognise null.
    if (obj.id == 0)
        return target;
    const auto low = static_cast<std::uint32_t>(obj.id);
    target.document = findDocument(documentSerialOf(obj));
    if (!target.document)
        throw Failure("The Cos object is unknown or its document has closed.");
    target.indirect = (obj.id & kIndirect) != 0;
    if (target.indirect) {
        target.number = static_cast<int>(low);
        target.object = target.document->reference(target.number);
    } else {
        // The index means something only within this document's own list of direct values.
        target.object = target.document->direct(low);
        if (!target.object)
            throw Failure("The Cos object is unknown or its document has closed.");
    }
    return target;
}

CosObj indirectHandle(const HostDocument& document, int number)
{
    return makeHandle(true, document.serial, static_cast<std::uint32_t>(number));
}

// Takes the context so that it can run inside a caller's guarded call. A reference is recorded by
// number and not followed, so a reference to an object that is null still gets a handle of its
// own.
StoredValue storedValueOf(fz_context* ctx, pdf_obj* stored)
{
    StoredValue value;
    if (!stored)
        return value;
    if (pdf_is_indirect(ctx, stored)) {
        value.isNull = false;
        value.number = pdf_to_num(ctx, stored);
    } else if (!pdf_is_null(ctx, stored)) {
        value.isNull = false;
        value.direct = HostDocument::directValueOf(ctx, stored);
    }
    return value;
}

CosObj cosHandle(HostDocument& document, pdf_obj* stored, const StoredValue& value)
{
    if (value.isNull)
        return {0};
    if (value.number > 0)
        return indirectHandle(document, value.number);
    // A direct value has no number, so the document interns it and the handle carries the index.
    return makeHandle(false, document.serial, document.internDirect(stored, value.direct));
}

CosObj cosHandle(HostDocument& document, pdf_obj* stored)
{
    return cosHandle(document, stored, mupdf::guarded([&](fz_context* ctx) { return storedValueOf(ctx, stored); }));
}

// A resolved value no longer shows which reference led to it, so its parent number is used to find
// out. If object 7 is a page dictionary, that dictionary and a resources dictionary inside it both
// have parent 7, but only the first is the entry's own object and gets the indirect handle; the
// second gets a direct one.
CosObj cosHandleOfResolved(HostDocument& document, pdf_obj* resolved)
{
    pdf_document* pdf = document.pdf();
    const int number = mupdf::guarded([&](fz_context* ctx) {
        const int parent = pdf_obj_parent_num(ctx, resolved);
        // Numbers outside the cross-reference table are turned away before the lookup.
        if (parent <= 0 || parent >= pdf_xref_len(ctx, pdf))
            return 0;
        // A container's parent number also names the object it sits in.
        pdf_xref_entry* entry = pdf_get_xref_entry_no_null(ctx, pdf, parent);
        return entry->obj == resolved ? parent : 0;
    });
    if (number > 0)
        return indirectHandle(document, number);
    return cosHandle(document, resolved);
}

pdf_obj* resolvedValue(const CosTarget& target)
{
    pdf_obj* object = target.object;
    if (!object)
        return nullptr;
    // The object may have to be loaded from the file to follow the reference, which can throw,
    // hence guarded.
    return mupdf::guarded([&](fz_context* ctx) { return pdf_resolve_indirect_chain(ctx, object); });
}

TypedValue typedValueOf(const CosTarget& target)
{
    pdf_obj* object = target.object;
    if (!object)
        return {};
    const bool indirect = target.indirect;
    // A direct value is there already: nothing can fail that needs MuPDF's frame.
    if (!indirect)
        return typedValueIn(mupdf::context(), object, false);
    return mupdf::guarded([&](fz_context* ctx) { return typedValueIn(ctx, object, true); });
}

CosType cosTypeOf(const CosTarget& target)
{
    return typedValueOf(target).type;
}

void requireType(CosType type, CosType expected, const char* what)
{
    if (type != expected)
        throw Failure(std::string(what) + " is not " + typeName(expected) + ".");
}

void requireType(const CosTarget& target, CosType type, const char* what)
{
    // References are followed first, so an indirect dictionary meets a demand for a dictionary.
    requireType(cosTypeOf(target), type, what);
}

pdf_obj* storableIn(const HostDocument& document, const CosTarget& value)
{
    // The null handle has no document and can be stored in any.
    if (!value.document)
        return PDF_NULL;
    // Object numbers mean something only within their own document, so a reference stored
    // elsewhere would name a different object.
    if (value.document != &document)
        throw Failure("The Cos object belongs to another document.");
    // For an indirect object this is the reference, so the container will point to the object
    // rather than hold a copy.
    return value.object;
}

} // namespace acrohost
