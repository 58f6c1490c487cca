#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <utility>
#include <vector>

namespace acrohost::api {

CosObj CosObjAcquire(CosObj obj)
{
    resolveCos(obj);
    return obj;
}

// Cos objects live as long as their document, so there is nothing to release;
// a handle whose document has closed is accepted too.
void CosObjRelease(CosObj)
{
}

// Only indirect objects are destroyed: their number is freed, and links to
// them then lead to the null object.
void CosObjDestroy(CosObj obj)
{
    const CosTarget target = resolveCos(obj);
    if (!target.indirect)
        throw Failure("Only an indirect object can be destroyed.");
    pdf_document* pdf = target.document->pdf();
    pdf_obj* link = target.object.get();
    mupdf::guarded([&](fz_context* ctx) { pdf_delete_object(ctx, pdf, pdf_to_num(ctx, link)); });
}

CosType CosObjGetType(CosObj obj)
{
    return cosTypeOf(resolveCos(obj));
}

ASBool CosObjIsIndirect(CosObj obj)
{
    return resolveCos(obj).indirect;
}

ASUns32 CosObjGetID(CosObj obj)
{
    const CosTarget target = resolveCos(obj);
    if (!target.indirect)
        return 0;
    pdf_obj* link = target.object.get();
    return static_cast<ASUns32>(mupdf::guarded([&](fz_context* ctx) { return pdf_to_num(ctx, link); }));
}

CosDoc CosObjGetDoc(CosObj obj)
{
    const CosTarget target = resolveCos(obj);
    if (!target.document)
        throw Failure("The null object belongs to no document.");
    return cosDocOf(*target.document);
}

// Indirect objects are equal only to themselves, direct containers too; direct
// scalars are equal when type and value are.
ASBool CosObjEqual(CosObj obj1, CosObj obj2)
{
    const CosTarget first = resolveCos(obj1);
    const CosTarget second = resolveCos(obj2);
    if (obj1.id == obj2.id)
        return true;
    if (first.indirect || second.indirect)
        return false;
    const CosType type = cosTypeOf(first);
    if (type != cosTypeOf(second) || type == CosArray || type == CosDict)
        return false;
    pdf_obj* a = first.object.get();
    pdf_obj* b = second.object.get();
    return mupdf::guarded([&](fz_context* ctx) { return pdf_objcmp(ctx, a, b) == 0; });
}

// The entries are taken first and the procedure called afterwards, so it may
// change the container it enumerates.
ASBool CosObjEnum(CosObj obj, CosObjEnumProc proc, void* clientData)
{
    const CosTarget target = resolveCos(obj);
    const TypedValue typed = typedValueOf(target);
    const CosType type = typed.type;
    if (type != CosDict && type != CosStream && type != CosArray)
        return true;
    if (!proc)
        throw Failure("An enumeration needs a procedure.");
    HostDocument& document = *target.document;
    pdf_obj* container = typed.value;
    const int count = mupdf::guarded([&](fz_context* ctx) {
        return type == CosArray ? pdf_array_len(ctx, container) : pdf_dict_len(ctx, container);
    });
    // Borrowed from the container, which the target keeps; the handles are made
    // after. Sized first: nothing inside MuPDF's frame may throw.
    std::vector<std::pair<pdf_obj*, pdf_obj*>> stored(static_cast<std::size_t>(count));
    std::pair<pdf_obj*, pdf_obj*>* slots = stored.data();
    mupdf::guarded([&](fz_context* ctx) {
        for (int i = 0; i < count; ++i) {
            if (type == CosArray)
                slots[i] = {pdf_array_get(ctx, container, i), nullptr};
            else
                slots[i] = {pdf_dict_get_key(ctx, container, i), pdf_dict_get_val(ctx, container, i)};
        }
    });
    std::vector<std::pair<CosObj, CosObj>> entries;
    entries.reserve(stored.size());
    for (const auto& [first, second] : stored)
        entries.emplace_back(cosHandle(document, first), second ? cosHandle(document, second) : CosObj{0});
    for (const auto& [first, second] : entries) {
        if (!proc(first, second, clientData))
            return false;
    }
    return true;
}

} // namespace acrohost::api
