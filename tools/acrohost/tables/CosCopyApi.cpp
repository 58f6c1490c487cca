#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

namespace acrohost::api {
namespace {

// Copies a value without following its references: a copy within the source
// document keeps them, a copy into another document gets the null object in
// their place.
class ShallowCopier
{
public:
    ShallowCopier(pdf_document* target, bool keepReferences)
        : m_target(target)
        , m_keepReferences(keepReferences)
    {
    }

    mupdf::ObjHandle copy(pdf_obj* value)
    {
        if (m_depth.exhausted())
            throw Failure("The Cos object nests too deeply to be copied.");
        const mupdf::NestingDepth::Guard deeper(m_depth);
        enum class Kind { Reference, Array, Dictionary, Scalar };
        const Kind kind = mupdf::guarded([&](fz_context* ctx) {
            if (pdf_is_indirect(ctx, value))
                return Kind::Reference;
            if (pdf_is_array(ctx, value))
                return Kind::Array;
            return pdf_is_dict(ctx, value) ? Kind::Dictionary : Kind::Scalar;
        });
        switch (kind) {
        case Kind::Reference:
            if (!m_keepReferences)
                return mupdf::ObjHandle(PDF_NULL);
            break;
        case Kind::Array:
            return copyArray(value);
        case Kind::Dictionary:
            return copyDictionary(value);
        case Kind::Scalar:
            break;
        }
        return mupdf::ObjHandle(mupdf::guarded([&](fz_context* ctx) { return pdf_deep_copy_obj(ctx, value); }));
    }

private:
    mupdf::ObjHandle copyArray(pdf_obj* array)
    {
        mupdf::ObjHandle result(mupdf::guarded([&](fz_context* ctx) { return pdf_new_array(ctx, m_target, 4); }));
        pdf_obj* copyArray = result.get();
        const int length = mupdf::guarded([&](fz_context* ctx) { return pdf_array_len(ctx, array); });
        for (int i = 0; i < length; ++i) {
            pdf_obj* element = mupdf::guarded([&](fz_context* ctx) { return pdf_array_get(ctx, array, i); });
            const mupdf::ObjHandle copied = copy(element);
            pdf_obj* stored = copied.get();
            mupdf::guarded([&](fz_context* ctx) { pdf_array_push(ctx, copyArray, stored); });
        }
        return result;
    }

    mupdf::ObjHandle copyDictionary(pdf_obj* dictionary)
    {
        mupdf::ObjHandle result(mupdf::guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, m_target, 4); }));
        pdf_obj* copyDictionary = result.get();
        const int length = mupdf::guarded([&](fz_context* ctx) { return pdf_dict_len(ctx, dictionary); });
        for (int i = 0; i < length; ++i) {
            pdf_obj* key = mupdf::guarded([&](fz_context* ctx) { return pdf_dict_get_key(ctx, dictionary, i); });
            pdf_obj* value = mupdf::guarded([&](fz_context* ctx) { return pdf_dict_get_val(ctx, dictionary, i); });
            const mupdf::ObjHandle copied = copy(value);
            pdf_obj* stored = copied.get();
            mupdf::guarded([&](fz_context* ctx) { pdf_dict_put(ctx, copyDictionary, key, stored); });
        }
        return result;
    }

    pdf_document* m_target;
    bool m_keepReferences;
    mupdf::NestingDepth m_depth;
};

// A copy of an indirect object: a new indirect object of the target, a stream
// with its data as stored (decrypted, still encoded).
mupdf::ObjHandle copyIndirectObject(ShallowCopier& copier, pdf_document* target, pdf_obj* link)
{
    pdf_obj* value = mupdf::guarded([&](fz_context* ctx) { return pdf_resolve_indirect_chain(ctx, link); });
    const mupdf::ObjHandle copied = copier.copy(value);
    pdf_obj* copy = copied.get();
    const bool isStream = mupdf::guarded([&](fz_context* ctx) { return pdf_is_stream(ctx, link) != 0; });
    if (!isStream)
        return mupdf::ObjHandle(mupdf::guarded([&](fz_context* ctx) { return pdf_add_object(ctx, target, copy); }));
    mupdf::Handle<fz_buffer> data(mupdf::guarded([&](fz_context* ctx) { return pdf_load_raw_stream(ctx, link); }));
    fz_buffer* bytes = data.get();
    return mupdf::ObjHandle(
        mupdf::guarded([&](fz_context* ctx) { return pdf_add_stream(ctx, target, bytes, copy, 1); }));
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
    const bool sameDocument = source.document == &target;
    mupdf::ObjHandle copy;
    ShallowCopier copier(pdf, sameDocument);
    if (copyIndirect && !sameDocument)
        copy.reset(mupdf::guarded([&](fz_context* ctx) { return pdf_graft_object(ctx, pdf, object); }));
    else if (source.indirect)
        copy = copyIndirectObject(copier, pdf, object);
    else
        copy = copier.copy(object);
    return cosHandle(target, copy.get());
}

} // namespace acrohost::api
