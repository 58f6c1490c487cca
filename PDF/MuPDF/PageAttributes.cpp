/*
 * Reads page attributes from a page dictionary, climbing the "Parent" chain for those that pages
 * inherit. getInheritedEntry does the climbing, getMutablePageAttr resolves what it finds, and
 * getPageBox turns the result into an ordered rectangle. hasAnnotations looks at the page itself
 * only.
 */
#include "PDF/MuPDF/PageAttributes.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <unordered_set>

namespace mupdf::api {

pdf_obj* getMutablePageAttr(pdf_obj* page, const char* key)
{
    pdf_obj* entry = getInheritedEntry(page, key);
    return entry ? guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, entry); }) : nullptr;
}

pdf_obj* getInheritedEntry(pdf_obj* page, const char* key)
{
    std::unordered_set<pdf_obj*> visited;
    pdf_obj* current = page;
    while (true) {
        struct Step
        {
            pdf_obj* dictionary;
            pdf_obj* value;
            pdf_obj* parent;
        };
        const Step step = guarded([&](fz_context* ctx) {
            Step s{pdf_resolve_indirect(ctx, current), nullptr, nullptr};
            if (!pdf_is_dict(ctx, s.dictionary))
                return Step{};
            // The value is resolved only to see whether it is null; the unresolved one is
            // returned, so a caller can still see the link. The parent is fetched only when this
            // level has no value.
            pdf_obj* value = pdf_dict_gets(ctx, s.dictionary, key);
            pdf_obj* resolved = pdf_resolve_indirect(ctx, value);
            if (resolved && !pdf_is_null(ctx, resolved))
                s.value = value;
            else
                s.parent = pdf_dict_get(ctx, s.dictionary, PDF_NAME(Parent));
            return s;
        });
        // The set holds resolved dictionaries, so a loop is noticed whichever link leads back into
        // it. The end of the chain gives no dictionary and stops here as well.
        if (!step.dictionary || !visited.insert(step.dictionary).second)
            return nullptr;
        if (step.value)
            return step.value;
        current = step.parent;
    }
}

pdf::RectTemplate<double> getPageBox(pdf_obj* page, const char* key)
{
    pdf_obj* box = getMutablePageAttr(page, key);
    if (!box)
        return {};
    struct Corners
    {
        float x0, y0, x1, y1;
    };
    // Entries beyond the fourth are ignored; fewer than four give the zero box.
    const Corners c = guarded([&](fz_context* ctx) {
        if (!pdf_is_array(ctx, box) || pdf_array_len(ctx, box) < 4)
            return Corners{};
        return Corners{pdf_array_get_real(ctx, box, 0), pdf_array_get_real(ctx, box, 1),
                       pdf_array_get_real(ctx, box, 2), pdf_array_get_real(ctx, box, 3)};
    });
    return normalizedBox(c.x0, c.y0, c.x1, c.y1);
}

// Corners may come in any order: 612, 792, 0, 0 becomes 0, 0, 612, 792.
pdf::RectTemplate<double> normalizedBox(float x0, float y0, float x1, float y1)
{
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

} // namespace mupdf::api

namespace mupdf::api {

bool hasAnnotations(pdf_obj* page)
{
    return guarded([&](fz_context* ctx) {
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        return pdf_is_array(ctx, annots) && pdf_array_len(ctx, annots) > 0;
    });
}

} // namespace mupdf::api
