/*
 * Builds form elements and clips for page content and ties them together. A form records the Cos
 * handles of its XObject and resources along with its matrix; a clip collects path elements. Clips
 * hold references on their paths and forms on their clip, so these calls must keep acquire and
 * release in balance.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace acrohost::api {
namespace {

PdeObjects& objects()
{
    return hostState().pde;
}

void requireFormXObject(const CosTarget& xobject)
{
    requireType(xobject, CosStream, "The form");
    pdf_obj* stream = xobject.object;
    const bool isForm = mupdf::guarded([&](fz_context* ctx) {
        return pdf_name_eq(ctx, pdf_dict_get(ctx, stream, PDF_NAME(Subtype)), PDF_NAME(Form));
    });
    if (!isForm)
        throw Failure("The stream is not a form XObject.");
}

} // namespace

// The form draws with its own resources when it has them, else with those given.
PDEForm PDEFormCreateFromCosObjEx(const CosObj* xObject, const CosObj* resources, const ASDoubleMatrix* matrix)
{
    if (!xObject || !resources || !matrix)
        throw Failure("A form needs its XObject, resources and matrix.");
    const CosTarget xobject = resolveCos(*xObject);
    requireFormXObject(xobject);
    const CosTarget dictionary = resolveCos(*resources);
    // A null resources object has no document and is accepted. Any other must be a dictionary from
    // the form's own document, because object numbers mean nothing in another one.
    if (dictionary.document) {
        requireType(dictionary, CosDict, "The form's resources");
        if (dictionary.document != xobject.document)
            throw Failure("The form and its resources belong to different documents.");
    }
    auto form = std::make_unique<PdeForm>();
    form->xobject = *xObject;
    form->resources = *resources;
    // h and v are the translation and take the last two places.
    form->matrix = pdf::Transform2D(matrix->a, matrix->b, matrix->c, matrix->d, matrix->h, matrix->v);
    return objects().add(std::move(form));
}

PDEClip PDEClipCreate()
{
    return objects().add(std::make_unique<PdeClip>());
}

// The host writes clips of paths only.
void PDEClipAddElem(PDEClip clip, ASInt32 addAfterIndex, PDEElement element)
{
    PdeClip& target = objects().get<PdeClip>(clip, kPDEClip);
    // Looked up for the type check alone, before the reference is taken and the list changes.
    objects().get<PdePath>(element, kPDEPath);
    const auto count = static_cast<ASInt32>(target.elements.size());
    // Turns "after this index" into an insertion point and pulls wild indexes into range. With
    // three elements, index 1 inserts at 2 and index 9 at 3, the end; in an empty clip the point
    // is 0.
    const ASInt32 position = std::clamp(addAfterIndex, kPDEBeforeFirst, count - 1) + 1;
    objects().acquire(element);
    target.elements.insert(target.elements.begin() + position, element);
}

// The host clips forms only; a null clip takes the form's clip away.
void PDEElementSetClip(PDEElement element, PDEClip clip)
{
    PdeForm& form = objects().get<PdeForm>(element, kPDEForm);
    if (clip) {
        objects().get<PdeClip>(clip, kPDEClip);
        // The new clip is acquired before the old one is released, so setting the same clip again
        // cannot drop its last reference in between.
        objects().acquire(clip);
    }
    const PDEObject previous = form.clip;
    form.clip = clip;
    if (previous)
        objects().release(previous);
}

} // namespace acrohost::api
