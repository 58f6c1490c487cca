#include "PDF/MuPDF/PageXObject.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/ObjectCopier.h"
#include "PDF/MuPDF/PageAttributes.h"

#include <mupdf/pdf.h>

namespace mupdf {
namespace {

// The decoded operators of the page's /Contents.
fz_buffer* decodedContents(fz_context* ctx, pdf_obj* page)
{
    fz_buffer* data = fz_new_buffer(ctx, 1024);
    fz_try(ctx) {
        pdf_obj* contents = pdf_dict_get(ctx, page, PDF_NAME(Contents));
        if (pdf_is_array(ctx, contents)) {
            for (int i = 0; i < pdf_array_len(ctx, contents); ++i) {
                pdf_obj* part = pdf_array_get(ctx, contents, i);
                if (!pdf_is_stream(ctx, part))
                    continue;
                fz_buffer* decoded = pdf_load_stream(ctx, part);
                fz_append_buffer(ctx, data, decoded);
                fz_drop_buffer(ctx, decoded);
                fz_append_byte(ctx, data, '\n');
            }
        } else if (pdf_is_stream(ctx, contents)) {
            fz_buffer* decoded = pdf_load_stream(ctx, contents);
            fz_append_buffer(ctx, data, decoded);
            fz_drop_buffer(ctx, decoded);
        }
    }
    fz_catch(ctx) {
        fz_drop_buffer(ctx, data);
        fz_rethrow(ctx);
    }
    return data;
}

} // namespace

void makeXObjectFromPage(ObjectCopier& copier, int number, pdf_obj* page, const pdf::RectTemplate<double>& box)
{
    pdf_obj* resources = api::getMutablePageAttr(page, "Resources");
    const bool hasResources = resources && guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, resources) != 0; });
    ObjHandle copiedResources;
    if (hasResources)
        copiedResources = copier.copyValue(resources);

    pdf_document* target = copier.target();
    pdf_obj* copied = copiedResources.get();
    const fz_rect bbox{float(box.x0), float(box.y0), float(box.x1), float(box.y1)};
    guarded([&](fz_context* ctx) {
        fz_buffer* data = decodedContents(ctx, page);
        pdf_obj* dictionary = nullptr;
        pdf_obj* link = nullptr;
        fz_var(dictionary);
        fz_var(link);
        fz_try(ctx) {
            dictionary = pdf_new_dict(ctx, target, 6);
            pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(XObject));
            pdf_dict_put(ctx, dictionary, PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_int(ctx, dictionary, PDF_NAME(FormType), 1);
            pdf_dict_put_rect(ctx, dictionary, PDF_NAME(BBox), bbox);
            if (copied)
                pdf_dict_put(ctx, dictionary, PDF_NAME(Resources), copied);
            else
                pdf_dict_put_dict(ctx, dictionary, PDF_NAME(Resources), 1);
            pdf_update_object(ctx, target, number, dictionary);
            link = pdf_new_indirect(ctx, target, number, 0);
            pdf_update_stream(ctx, target, link, data, 0);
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
