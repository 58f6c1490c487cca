/*
 * Rebuilds a source page as a Form XObject in the output document. Resources and stream filters go
 * through the copier first, then the content bytes are loaded, and last the dictionary and its
 * stream are stored under the given number. Content that fails to load gives a form with an empty
 * stream and a note in the copier instead of an exception.
 */
#include "PDF/MuPDF/PageXObject.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/ObjectCopier.h"
#include "PDF/MuPDF/PageAttributes.h"

#include <mupdf/pdf.h>

namespace mupdf {
namespace {

// The page's content: a single stream as stored (its filters go along), the
// parts of an array decoded and each followed by a line feed, else nothing.
fz_buffer* contentData(fz_context* ctx, pdf_obj* contents)
{
    // Raw bytes only make sense together with the stream's /Filter and /DecodeParms, which the
    // caller copies in this same case.
    if (pdf_is_stream(ctx, contents))
        return pdf_load_raw_stream(ctx, contents);
    fz_buffer* data = fz_new_buffer(ctx, 1024);
    fz_try(ctx) {
        for (int i = 0; i < pdf_array_len(ctx, contents); ++i) {
            pdf_obj* part = pdf_array_get(ctx, contents, i);
            if (!pdf_is_stream(ctx, part))
                continue;
            fz_buffer* decoded = pdf_load_stream(ctx, part);
            fz_append_buffer(ctx, data, decoded);
            fz_drop_buffer(ctx, decoded);
            // Keeps the last token of one part from running into the first of the next: "Q" and
            // "q" must not become "Qq".
            fz_append_byte(ctx, data, '\n');
        }
    }
    fz_catch(ctx) {
        fz_drop_buffer(ctx, data);
        fz_rethrow(ctx);
    }
    return data;
}

} // namespace

void makeXObjectFromPage(ObjectCopier& copier, int number, pdf_obj* page, const pdf::RectTemplate<double>& box,
                         double userUnit)
{
    // Copied as stored: resources that pages share through a link are copied once and stay shared.
    pdf_obj* resources = api::getInheritedEntry(page, "Resources");
    const bool hasResources = resources && guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, resources) != 0; });
    ObjHandle copiedResources;
    if (hasResources)
        copiedResources = copier.copyValue(resources);

    // A single content stream is copied without decoding and compressing it again.
    struct Contents
    {
        pdf_obj* object;
        // Nonzero when /Contents is one stream. It decides both whether the filter entries are
        // copied and whether the data is stored as already encoded.
        int single;
        pdf_obj* filter;
        pdf_obj* parameters;
    };
    // What cannot be read of the content is left out, and noted.
    pdf_obj* contentsLink = guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, page, PDF_NAME(Contents)); });
    if (copier.readable(contentsLink)) {
        const int parts = guarded(
            [&](fz_context* ctx) { return pdf_is_array(ctx, contentsLink) ? pdf_array_len(ctx, contentsLink) : 0; });
        for (int i = 0; i < parts; ++i)
            copier.readable(guarded([&](fz_context* ctx) { return pdf_array_get(ctx, contentsLink, i); }));
    }
    const Contents contents = guarded([&](fz_context* ctx) {
        const int single = pdf_is_stream(ctx, contentsLink);
        return Contents{contentsLink, single, single ? pdf_dict_get(ctx, contentsLink, PDF_NAME(Filter)) : nullptr,
                        single ? pdf_dict_get(ctx, contentsLink, PDF_NAME(DecodeParms)) : nullptr};
    });
    // Both stay empty for an array, whose parts are joined decoded, so a filter entry would
    // misdescribe the bytes.
    ObjHandle filter = contents.filter ? copier.copyValue(contents.filter) : ObjHandle();
    ObjHandle parameters = contents.parameters ? copier.copyValue(contents.parameters) : ObjHandle();

    pdf_document* target = copier.target();
    pdf_obj* copied = copiedResources.get();
    // The box comes in points but /BBox is in form space. With a unit of 2, a box 200 points wide
    // becomes 100 here, and /Matrix scales it back to 200.
    const fz_rect bbox{float(box.x0 / userUnit), float(box.y0 / userUnit), float(box.x1 / userUnit),
                       float(box.y1 / userUnit)};
    const float unit = float(userUnit);
    // Owned by this function until the cleanup of the last block, which releases it on success and
    // on failure.
    fz_buffer* data = nullptr;
    try {
        data = guarded([&](fz_context* ctx) { return contentData(ctx, contents.object); });
    } catch (const Error&) {
        copier.noteUnreadable();
        data = guarded([](fz_context* ctx) { return fz_new_buffer(ctx, 0); });
    }
    guarded([&](fz_context* ctx) {
        pdf_obj* dictionary = nullptr;
        pdf_obj* link = nullptr;
        fz_var(dictionary);
        fz_var(link);
        fz_try(ctx) {
            dictionary = pdf_new_dict(ctx, target, 6);
            pdf_dict_put(ctx, dictionary, PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(ctx, dictionary, PDF_NAME(BBox), bbox);
            // At a unit of 1 the matrix would be the identity, which is the default for a form.
            if (unit != 1)
                pdf_dict_put_matrix(ctx, dictionary, PDF_NAME(Matrix), fz_scale(unit, unit));
            // An empty dictionary stands in when the page has none, so the form always carries its
            // own /Resources.
            if (copied)
                pdf_dict_put(ctx, dictionary, PDF_NAME(Resources), copied);
            else
                pdf_dict_put_dict(ctx, dictionary, PDF_NAME(Resources), 1);
            if (filter.get())
                pdf_dict_put(ctx, dictionary, PDF_NAME(Filter), filter.get());
            if (parameters.get())
                pdf_dict_put(ctx, dictionary, PDF_NAME(DecodeParms), parameters.get());
            // The dictionary must be in place under the number first, because the stream is
            // attached to that object through the reference made next.
            pdf_update_object(ctx, target, number, dictionary);
            link = pdf_new_indirect(ctx, target, number, 0);
            // The last argument says whether the data is still encoded, which has to match the
            // filter entries put above.
            pdf_update_stream(ctx, target, link, data, contents.single);
        }
        fz_always(ctx) {
            pdf_drop_obj(ctx, link);
            pdf_drop_obj(ctx, dictionary);
            fz_drop_buffer(ctx, data);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
    });
}

} // namespace mupdf
