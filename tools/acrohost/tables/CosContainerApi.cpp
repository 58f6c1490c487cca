/*
 * Reads and changes Cos arrays and dictionaries through MuPDF. Each call first turns the handle
 * into a Container, which checks the type and resolves references, and then works on the borrowed
 * MuPDF object. Calls that change something also tell the document that its pages may have
 * changed, and objects to be stored pass through storableIn for the receiving document. Objects
 * read out go back to the plug-in as handles of the container's document.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/HostDocument.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

namespace acrohost::api {
namespace {

// Pairs the object as the handle names it with the value behind it: the target gives the document,
// the value is what MuPDF works on. Nothing here owns a reference, so a Container is for use
// within one call.
struct Container
{
    CosTarget target;
    pdf_obj* value; // resolved, borrowed from the target's document
};

Container containerOf(CosObj obj, CosType type)
{
    // The value starts as null and is set only once the type has been checked, so a wrong type
    // throws before anyone can use it.
    Container container{resolveCos(obj), nullptr};
    const TypedValue typed = typedValueOf(container.target);
    requireType(typed.type, type, "The Cos object");
    container.value = typed.value;
    return container;
}

// The dictionary functions take a stream for its dictionary, as the editor's do.
Container dictionaryOf(CosObj obj)
{
    Container container{resolveCos(obj), nullptr};
    const TypedValue typed = typedValueOf(container.target);
    if (typed.type != CosStream)
        requireType(typed.type, CosDict, "The Cos object");
    container.value = typed.value;
    return container;
}

int lengthOf(const Container& array)
{
    pdf_obj* value = array.value;
    return mupdf::guarded([&](fz_context* ctx) { return pdf_array_len(ctx, value); });
}

enum class Placement { Replace, InsertBefore };

// Puts obj at index of the array, in place of the element there or before it;
// at the end (or, inserting, beyond it) obj is appended.
void place(CosObj array, ASTArraySize index, CosObj obj, Placement placement)
{
    // Both handles are resolved and the element made storable before the array is touched, so a
    // failure in these steps leaves the array as it was.
    const Container container = containerOf(array, CosArray);
    const CosTarget element = resolveCos(obj);
    pdf_obj* stored = storableIn(*container.target.document, element);
    // Comes before the change, so the document has been told even if MuPDF fails in the middle of
    // it. It is called for whatever array is given, without a test whether the array belongs to
    // the page tree.
    container.target.document->pagesMayHaveChanged();
    pdf_obj* value = container.value;
    mupdf::guarded([&](fz_context* ctx) {
        const int length = pdf_array_len(ctx, value);
        // With 3 elements, index 3 appends in both modes. Index 5 appends when inserting, but when
        // replacing it goes to pdf_array_put, which raises an error. Inserting at 1 moves the old
        // elements 1 and 2 up by one.
        const bool append = placement == Placement::Replace ? index == length : index >= length;
        if (append)
            pdf_array_push(ctx, value, stored);
        else if (placement == Placement::Replace)
            pdf_array_put(ctx, value, index, stored);
        else
            pdf_array_insert(ctx, value, stored, index);
    });
}

// Called for its throw, ahead of the MuPDF frame and before any change to the dictionary.
const char* requireKey(const char* key)
{
    if (!key)
        throw Failure("A dictionary key is missing.");
    return key;
}

} // namespace

ASTArraySize CosArrayLength(CosObj array)
{
    return lengthOf(containerOf(array, CosArray));
}

// The null object for an index outside the array.
CosObj CosArrayGet(CosObj array, ASTArraySize index)
{
    const Container container = containerOf(array, CosArray);
    // Tested here so that a bad index gives handle 0 and not an error. An empty array has no valid
    // index at all.
    if (index < 0 || index >= lengthOf(container))
        return {0};
    pdf_obj* value = container.value;
    pdf_obj* element = mupdf::guarded([&](fz_context* ctx) { return pdf_array_get(ctx, value, index); });
    return cosHandle(*container.target.document, element);
}

// An index at the end appends; MuPDF refuses any other index outside the array.
void CosArrayPut(CosObj array, ASTArraySize index, CosObj obj)
{
    place(array, index, obj, Placement::Replace);
}

// A position at or beyond the end appends.
void CosArrayInsert(CosObj array, ASTArraySize position, CosObj obj)
{
    place(array, position, obj, Placement::InsertBefore);
}

void CosArrayRemoveNth(CosObj array, ASTArraySize position)
{
    const Container container = containerOf(array, CosArray);
    container.target.document->pagesMayHaveChanged();
    pdf_obj* value = container.value;
    // Later elements move down by one: after removing position 1 of 3, the old element 2 is at 1.
    // MuPDF raises an error for a position outside the array.
    mupdf::guarded([&](fz_context* ctx) { pdf_array_delete(ctx, value, position); });
}

CosObj CosDictGetKeyString(CosObj dict, const char* key)
{
    const Container container = dictionaryOf(dict);
    requireKey(key);
    pdf_obj* value = container.value;
    pdf_obj* entry = mupdf::guarded([&](fz_context* ctx) { return pdf_dict_gets(ctx, value, key); });
    return cosHandle(*container.target.document, entry);
}

void CosDictPutKeyString(CosObj dict, const char* key, CosObj value)
{
    const Container container = dictionaryOf(dict);
    requireKey(key);
    const CosTarget entry = resolveCos(value);
    // The value may come from another document, so what goes into the dictionary is the object
    // storableIn returns for this one. An existing entry under the key is replaced.
    pdf_obj* stored = storableIn(*container.target.document, entry);
    container.target.document->pagesMayHaveChanged();
    pdf_obj* dictionary = container.value;
    mupdf::guarded([&](fz_context* ctx) { pdf_dict_puts(ctx, dictionary, key, stored); });
}

void CosDictRemoveKeyString(CosObj dict, const char* key)
{
    const Container container = dictionaryOf(dict);
    requireKey(key);
    container.target.document->pagesMayHaveChanged();
    pdf_obj* dictionary = container.value;
    // A key that is not there leaves the dictionary unchanged and is no error.
    mupdf::guarded([&](fz_context* ctx) { pdf_dict_dels(ctx, dictionary, key); });
}

} // namespace acrohost::api
