#include "PDF/MuPDF/GlyphForms.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "PDF/MuPDF/FlateEncoder.h"
#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cstring>

namespace mupdf {
namespace {

// Two outlines share a form exactly when their elements are the same.
std::string keyOf(const std::vector<pdf::OStreamPathElement>& outline, bool evenOdd)
{
    std::string key(1, evenOdd ? 'e' : 'n');
    key.reserve(1 + outline.size() * (1 + 2 * sizeof(double)));
    for (const pdf::OStreamPathElement& element : outline) {
        char bytes[1 + 2 * sizeof(double)];
        bytes[0] = char(element.type);
        std::memcpy(bytes + 1, &element.point.x, sizeof(double));
        std::memcpy(bytes + 1 + sizeof(double), &element.point.y, sizeof(double));
        key.append(bytes, sizeof bytes);
    }
    return key;
}

// Control points included: a box that holds the outline, not the tightest one.
fz_rect boundsOf(const std::vector<PathPoint>& outline)
{
    fz_rect bounds{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const PathPoint& point : outline) {
        bounds.x0 = std::min(bounds.x0, point.x);
        bounds.y0 = std::min(bounds.y0, point.y);
        bounds.x1 = std::max(bounds.x1, point.x);
        bounds.y1 = std::max(bounds.y1, point.y);
    }
    return bounds;
}

} // namespace

GlyphForms::GlyphForms(pdf_document* document)
    : m_document(document)
{
}

int GlyphForms::formFor(const std::vector<pdf::OStreamPathElement>& elements, bool evenOdd)
{
    // A form that could not be added stays 0 here and is tried again.
    int& number = m_forms[keyOf(elements, evenOdd)];
    if (number != 0)
        return number;
    const std::vector<PathPoint> outline = pathPoints(elements);
    if (outline.empty())
        return 0;
    ContentWriter content;
    content.pathPoints(outline) << (evenOdd ? " f*" : " f");
    const fz_rect bounds = boundsOf(outline);
    pdf_document* document = m_document;
    ObjHandle dictionary(guarded([&](fz_context* ctx) {
        pdf_obj* dict = pdf_new_dict(ctx, document, 5);
        fz_try(ctx) {
            pdf_dict_put(ctx, dict, PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(ctx, dict, PDF_NAME(BBox), bounds);
            pdf_dict_put_dict(ctx, dict, PDF_NAME(Resources), 0);
        }
        fz_catch(ctx) {
            pdf_drop_obj(ctx, dict);
            fz_rethrow(ctx);
        }
        return dict;
    }));
    number = addFlateStream(document, flateEncode(content.text()), dictionary.get());
    return number;
}

} // namespace mupdf
