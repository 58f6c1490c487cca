/*
 * Creates new PDF objects for the plug-in and returns them as handles. Each function that takes a
 * document resolves it first, so a bad one fails before anything is made, then creates the object
 * inside mupdf::guarded and passes it to adopt, which registers it directly or as an indirect
 * object.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Api.h"
#include "tools/acrohost/CosHandles.h"
#include "tools/acrohost/Documents.h"
#include "tools/acrohost/Failure.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace acrohost::api {
namespace {

// The handle of a new object, made indirect when asked to.
CosObj adopt(HostDocument& document, pdf_obj* created, ASBool indirect)
{
    // Takes over the reference from the creating call, so it is released on each way out, even
    // when pdf_add_object throws. The handle must therefore be made before this goes out of scope.
    const mupdf::ObjHandle owned(created);
    if (!indirect)
        return cosHandle(document, created);
    pdf_document* pdf = document.pdf();
    // The document now holds the object, and the handle returned is that of the reference to it.
    const mupdf::ObjHandle link(mupdf::guarded([&](fz_context* ctx) { return pdf_add_object(ctx, pdf, created); }));
    return cosHandle(document, link.get());
}

// Room reserved up front; the container grows as needed beyond it.
int initialCapacity(ASTArraySize requested)
{
    // A request of -5 gives 1, 10 stays 10 and 1000 gives 64, so a huge count can't reserve huge
    // memory.
    return std::clamp(requested, 1, 64);
}

} // namespace

// The null object belongs to no document, hence the fixed handle 0.
CosObj CosNewNull()
{
    return {0};
}

CosObj CosNewInteger(CosDoc doc, ASBool indirect, ASInt32 value)
{
    HostDocument& document = documentOf(doc);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_int(ctx, value); }), indirect);
}

CosObj CosNewInteger64(CosDoc doc, ASBool indirect, ASInt64 value)
{
    HostDocument& document = documentOf(doc);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_int(ctx, value); }), indirect);
}

CosObj CosNewFloat(CosDoc doc, ASBool indirect, float value)
{
    HostDocument& document = documentOf(doc);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_real(ctx, value); }), indirect);
}

CosObj CosNewNameFromString(CosDoc doc, ASBool indirect, const char* text)
{
    HostDocument& document = documentOf(doc);
    if (!text)
        throw Failure("A name needs a text.");
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_name(ctx, text); }), indirect);
}

CosObj CosNewString(CosDoc doc, ASBool indirect, const char* bytes, ASTArraySize length)
{
    HostDocument& document = documentOf(doc);
    // Null bytes are accepted with length 0, which makes an empty string. The length is passed on,
    // so zero bytes within the string are kept.
    if (length < 0 || (!bytes && length > 0))
        throw Failure("A string needs its bytes.");
    const auto size = static_cast<size_t>(length);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_string(ctx, bytes, size); }),
                 indirect);
}

CosObj CosNewArray(CosDoc doc, ASBool indirect, ASTArraySize nElements)
{
    HostDocument& document = documentOf(doc);
    pdf_document* pdf = document.pdf();
    const int capacity = initialCapacity(nElements);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_array(ctx, pdf, capacity); }),
                 indirect);
}

CosObj CosNewDict(CosDoc doc, ASBool indirect, ASTArraySize nEntries)
{
    HostDocument& document = documentOf(doc);
    pdf_document* pdf = document.pdf();
    const int capacity = initialCapacity(nEntries);
    return adopt(document, mupdf::guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, pdf, capacity); }),
                 indirect);
}

} // namespace acrohost::api
