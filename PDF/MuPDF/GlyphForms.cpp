#include "PDF/MuPDF/GlyphForms.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "PDF/MuPDF/FlateEncoder.h"
#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cstring>

namespace mupdf {
namespace {

// Two outlines share a form exactly when their written points do.
std::string keyOf(const std::vector<PathPoint>& outline, bool evenOdd)
{
    std::string key(1, evenOdd ? 'e' : 'n');
    for (const PathPoint& point : outline) {
        const char kind[2] = {char(point.kind), char(point.closesFigure)};
        char coordinates[2 * sizeof(float)];
        std::memcpy(coordinates, &point.x, sizeof(float));
        std::memcpy(coordinates + sizeof(float), &point.y, sizeof(float));
        key.append(kind, sizeof kind).append(coordinates, sizeof coordinates);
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

int GlyphForms::formFor(const std::vector<PathPoint>& outline, bool evenOdd)
{
    // A form that could not be added stays 0 here and is tried again.
    int& number = m_forms[keyOf(outline, evenOdd)];
    if (number != 0)
        return number;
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
