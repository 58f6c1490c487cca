#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace acrohost::api {
namespace {

// The copies below are made inside one MuPDF frame each: a copy element by
// element through a frame per MuPDF call was most of what copying cost.

// A copy of value without its entries: a scalar whole, a container empty. A
// reference stays (a copy within its document) or becomes the null object.
pdf_obj* copyLevel(fz_context* ctx, pdf_document* target, pdf_obj* value, bool keepReferences)
{
    if (pdf_is_indirect(ctx, value))
        return keepReferences ? pdf_keep_obj(ctx, value) : PDF_NULL;
    if (pdf_is_array(ctx, value))
        return pdf_new_array(ctx, target, std::max(1, pdf_array_len(ctx, value)));
    if (pdf_is_dict(ctx, value))
        return pdf_new_dict(ctx, target, std::max(1, pdf_dict_len(ctx, value)));
    return pdf_deep_copy_obj(ctx, value);
}

// Fills copy, made by copyLevel from source, with copies of source's entries.
// Each copy enters its container before it is filled, so that whatever fails
// leaves everything made so far to the topmost copy.
void fill(fz_context* ctx, pdf_document* target, pdf_obj* source, pdf_obj* copy, bool keepReferences, int depth)
{
    if (pdf_is_indirect(ctx, source))
        return;
    if (depth >= mupdf::NestingDepth::kLimit)
        fz_throw(ctx, FZ_ERROR_GENERIC, "The Cos object nests too deeply to be copied.");
    if (pdf_is_array(ctx, source)) {
        const int length = pdf_array_len(ctx, source);
        for (int i = 0; i < length; ++i) {
            pdf_obj* element = pdf_array_get(ctx, source, i);
            pdf_obj* made = copyLevel(ctx, target, element, keepReferences);
            pdf_array_push_drop(ctx, copy, made);
            fill(ctx, target, element, made, keepReferences, depth + 1);
        }
    } else if (pdf_is_dict(ctx, source)) {
        const int length = pdf_dict_len(ctx, source);
        for (int i = 0; i < length; ++i) {
            pdf_obj* value = pdf_dict_get_val(ctx, source, i);
            pdf_obj* made = copyLevel(ctx, target, value, keepReferences);
            pdf_dict_put_drop(ctx, copy, pdf_dict_get_key(ctx, source, i), made);
            fill(ctx, target, value, made, keepReferences, depth + 1);
        }
    }
}

// A copy of value that does not follow its references: a copy within the
// source document keeps them, a copy into another document gets the null
// object in their place.
pdf_obj* shallowCopy(fz_context* ctx, pdf_document* target, pdf_obj* value, bool keepReferences)
{
    pdf_obj* copy = copyLevel(ctx, target, value, keepReferences);
    fz_try(ctx)
        fill(ctx, target, value, copy, keepReferences, 1);
    fz_catch(ctx) {
        pdf_drop_obj(ctx, copy);
        fz_rethrow(ctx);
    }
    return copy;
}

// A copy of an indirect object as shallowCopy makes it: a new indirect object
// of the target, a stream with its data as stored (decrypted, still encoded).
pdf_obj* copyIndirectObject(fz_context* ctx, pdf_document* target, pdf_obj* link, bool keepReferences)
{
    pdf_obj* copy = shallowCopy(ctx, target, pdf_resolve_indirect_chain(ctx, link), keepReferences);
    fz_buffer* data = nullptr;
    pdf_obj* added = nullptr;
    fz_var(data);
    fz_var(added);
    fz_try(ctx) {
        if (pdf_is_stream(ctx, link)) {
            data = pdf_load_raw_stream(ctx, link);
            added = pdf_add_stream(ctx, target, data, copy, 1);
        } else {
            added = pdf_add_object(ctx, target, copy);
        }
    }
    fz_always(ctx) {
        fz_drop_buffer(ctx, data);
        pdf_drop_obj(ctx, copy);
    }
    fz_catch(ctx)
        fz_rethrow(ctx);
    return added;
}

} // namespace

// With copyIndirect the objects the source refers to are copied along (once
// each); without it the copy's references become the null object. The copy
// is indirect exactly when the source is.
CosObj CosObjCopy(CosObj srcObj, CosDoc destDoc, ASBool copyIndirect)
{
    const CosTarget source = resolveCos(srcObj);
    HostDocument& target = documentOf(destDoc);
    if (!source.document)
        return {0};
    pdf_document* pdf = target.pdf();
    pdf_obj* object = source.object;
    const bool indirect = source.indirect;
    const bool sameDocument = source.document == &target;
    const mupdf::ObjHandle copy(mupdf::guarded([&](fz_context* ctx) {
        if (copyIndirect && !sameDocument)
            return pdf_graft_object(ctx, pdf, object);
        if (indirect)
            return copyIndirectObject(ctx, pdf, object, sameDocument);
        return shallowCopy(ctx, pdf, object, sameDocument);
    }));
    return cosHandle(target, copy.get());
}

} // namespace acrohost::api
