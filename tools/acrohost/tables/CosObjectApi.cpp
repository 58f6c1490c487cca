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
    const int number = target.number;
    mupdf::guarded([&](fz_context* ctx) { pdf_delete_object(ctx, pdf, number); });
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
    return target.indirect ? static_cast<ASUns32>(target.number) : 0;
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
    pdf_obj* a = first.object;
    pdf_obj* b = second.object;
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
    // Borrowed from the container, which its document keeps; the handles are
    // made after. Sized first: nothing inside MuPDF's frame may throw.
    struct Entry
    {
        pdf_obj* key = nullptr; // none for an array element
        pdf_obj* value = nullptr;
        StoredValue keyValue;
        StoredValue valueValue;
    };
    std::vector<Entry> stored(static_cast<std::size_t>(count));
    Entry* slots = stored.data();
    mupdf::guarded([&](fz_context* ctx) {
        for (int i = 0; i < count; ++i) {
            Entry& entry = slots[i];
            if (type == CosArray) {
                entry.value = pdf_array_get(ctx, container, i);
            } else {
                entry.key = pdf_dict_get_key(ctx, container, i);
                entry.value = pdf_dict_get_val(ctx, container, i);
                entry.keyValue = storedValueOf(ctx, entry.key);
            }
            entry.valueValue = storedValueOf(ctx, entry.value);
        }
    });
    // An element of an array comes alone, a key of a dictionary with its value.
    std::vector<std::pair<CosObj, CosObj>> entries;
    entries.reserve(stored.size());
    for (const Entry& entry : stored) {
        const CosObj value = cosHandle(document, entry.value, entry.valueValue);
        if (entry.key)
            entries.emplace_back(cosHandle(document, entry.key, entry.keyValue), value);
        else
            entries.emplace_back(value, CosObj{0});
    }
    for (const auto& [first, second] : entries) {
        if (!proc(first, second, clientData))
            return false;
    }
    return true;
}

} // namespace acrohost::api
