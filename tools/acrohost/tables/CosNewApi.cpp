/*
 * Creates new Cos objects of the simple types, arrays and dictionaries for a document. The
 * creating functions check their arguments and pass newObject a small lambda that makes the MuPDF
 * object; newObject runs it, adds the object to the document if it is to be indirect, and returns
 * the handle. The null object is the exception, being handle 0 with no document behind it.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace acrohost::api {
namespace {

// The handle of an object make creates in the document, made indirect when
// asked to.
template <class Make>
CosObj newObject(CosDoc doc, ASBool indirect, const Make& make)
{
    HostDocument& document = documentOf(doc);
    pdf_document* pdf = document.pdf();
    // The lambda runs inside MuPDF's frame, so argument checks that throw belong in the callers,
    // before this point.
    const mupdf::ObjHandle created(mupdf::guarded([&](fz_context* ctx) { return make(ctx, pdf); }));
    if (!indirect)
        return cosHandle(document, created.get());
    pdf_obj* value = created.get();
    // The document takes its own reference to the value, so the one in created can be dropped on
    // return. The handle then stands for the link, not for the value.
    const mupdf::ObjHandle link(mupdf::guarded([&](fz_context* ctx) { return pdf_add_object(ctx, pdf, value); }));
    return cosHandle(document, link.get());
}

// Room reserved up front; the container grows as needed beyond it.
int initialCapacity(ASTArraySize requested)
{
    // Requests of 0 or less become 1 and 1000 becomes 64, so a wild count from the plug-in costs
    // no large allocation.
    return std::clamp(requested, 1, 64);
}

} // namespace

CosObj CosNewNull()
{
    return {0};
}

CosObj CosNewInteger(CosDoc doc, ASBool indirect, ASInt32 value)
{
    return newObject(doc, indirect, [&](fz_context* ctx, pdf_document*) { return pdf_new_int(ctx, value); });
}

CosObj CosNewInteger64(CosDoc doc, ASBool indirect, ASInt64 value)
{
    // MuPDF integers hold 64 bits, so the value is not narrowed.
    return newObject(doc, indirect, [&](fz_context* ctx, pdf_document*) { return pdf_new_int(ctx, value); });
}

CosObj CosNewFloat(CosDoc doc, ASBool indirect, float value)
{
    return newObject(doc, indirect, [&](fz_context* ctx, pdf_document*) { return pdf_new_real(ctx, value); });
}

CosObj CosNewNameFromString(CosDoc doc, ASBool indirect, const char* text)
{
    if (!text)
        throw Failure("A name needs a text.");
    return newObject(doc, indirect, [&](fz_context* ctx, pdf_document*) { return pdf_new_name(ctx, text); });
}

CosObj CosNewString(CosDoc doc, ASBool indirect, const char* bytes, ASTArraySize length)
{
    // Null bytes with length 0 are accepted and give an empty string. The length is counted, not
    // found by a terminator, so the bytes may contain zeros.
    if (length < 0 || (!bytes && length > 0))
        throw Failure("A string needs its bytes.");
    const auto size = static_cast<size_t>(length);
    return newObject(doc, indirect, [&](fz_context* ctx, pdf_document*) { return pdf_new_string(ctx, bytes, size); });
}

CosObj CosNewArray(CosDoc doc, ASBool indirect, ASTArraySize nElements)
{
    // Only room is reserved: the new array has length 0 whatever nElements says.
    const int capacity = initialCapacity(nElements);
    return newObject(doc, indirect,
                     [&](fz_context* ctx, pdf_document* pdf) { return pdf_new_array(ctx, pdf, capacity); });
}

CosObj CosNewDict(CosDoc doc, ASBool indirect, ASTArraySize nEntries)
{
    const int capacity = initialCapacity(nEntries);
    return newObject(doc, indirect,
                     [&](fz_context* ctx, pdf_document* pdf) { return pdf_new_dict(ctx, pdf, capacity); });
}

} // namespace acrohost::api
