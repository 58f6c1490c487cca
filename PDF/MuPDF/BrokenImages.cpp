/*
 * Finds the broken images of a page by trying to load each one before the page is run. The
 * constructor does the whole walk, from the page's resources down through its forms, and puts a
 * transparent image into MuPDF's store under the key of each image that failed. The object must
 * therefore be made before the page runs and outlive the run.
 */
#include "PDF/MuPDF/BrokenImages.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/SortedKeys.h"

#include <mupdf/pdf.h>

namespace mupdf {
namespace {

enum class Kind { Other, Image, Form };

Kind kindOf(pdf_obj* object)
{
    return guarded([&](fz_context* ctx) {
        pdf_obj* subtype = pdf_dict_get(ctx, object, PDF_NAME(Subtype));
        if (pdf_name_eq(ctx, subtype, PDF_NAME(Image)))
            return Kind::Image;
        if (pdf_name_eq(ctx, subtype, PDF_NAME(Form)))
            return Kind::Form;
        return Kind::Other;
    });
}

// A 1 x 1 image of no colour and full transparency: drawing it leaves no mark.
fz_image* transparentImage(fz_context* ctx)
{
    fz_pixmap* pixel = fz_new_pixmap(ctx, nullptr, 1, 1, nullptr, 1);
    fz_image* image = nullptr;
    fz_try(ctx) {
        // Clearing sets the alpha sample to 0, which is what makes the pixel transparent.
        fz_clear_pixmap(ctx, pixel);
        image = fz_new_image_from_pixmap(ctx, pixel, nullptr);
    }
    // The image holds its own reference to the pixmap, so this one is dropped whether or not
    // making the image failed.
    fz_always(ctx)
        fz_drop_pixmap(ctx, pixel);
    fz_catch(ctx)
        fz_rethrow(ctx);
    return image;
}

} // namespace

BrokenImageStandIns::BrokenImageStandIns(pdf_document* document, pdf_obj* page)
    : m_document(document)
{
    pdf_obj* resources = api::getMutablePageAttr(page, "Resources");
    if (resources)
        walkResources(resources);
}

void BrokenImageStandIns::walkResources(pdf_obj* resources)
{
    if (m_depth.exhausted())
        return;
    const NestingDepth::Guard deeper(m_depth);
    pdf_obj* xobjects = guarded([&](fz_context* ctx) {
        pdf_obj* x = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
        return pdf_is_dict(ctx, x) ? x : nullptr;
    });
    if (!xobjects)
        return;
    for (const auto& entry : sortedEntries(xobjects)) {
        pdf_obj* object = guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, entry.second); });
        // Keyed by the resolved object, so an image used under two names is tried once and a form
        // that reaches itself ends the walk.
        if (!object || !m_walked.insert(object).second)
            continue;
        switch (kindOf(object)) {
        case Kind::Image:
            // The entry is passed unresolved, since MuPDF loads a stream through its reference and
            // uses that as the store key.
            standInIfBroken(entry.second);
            break;
        case Kind::Form:
            if (pdf_obj* formResources = api::getMutablePageAttr(object, "Resources"))
                walkResources(formResources);
            break;
        case Kind::Other:
            break;
        }
    }
}

void BrokenImageStandIns::standInIfBroken(pdf_obj* image)
{
    try {
        pdf_document* document = m_document;
        // Loading is itself the test, so the image is dropped at once.
        guarded([&](fz_context* ctx) { fz_drop_image(ctx, pdf_load_image(ctx, document, image)); });
        return;
    } catch (const Error&) {
    }
    m_standIns.emplace_back(guarded([&](fz_context* ctx) {
        fz_image* standIn = transparentImage(ctx);
        // The store takes a reference of its own.
        fz_try(ctx)
            pdf_store_item(ctx, image, standIn, 1);
        // Without this drop, a failed store would leak the image, as no handle owns it yet.
        fz_catch(ctx) {
            fz_drop_image(ctx, standIn);
            fz_rethrow(ctx);
        }
        return standIn;
    }));
}

} // namespace mupdf
