/*
 * Turns glyph outlines and whole texts into Form XObjects and answers their object numbers,
 * reusing a form when its key comes again. formFor looks an outline up by address first and then,
 * through glyphForm, by its elements; a new form is also named in the one XObject dictionary that
 * the text forms share. textFormFor depends on formFor having run, because it finds each glyph's
 * name and box by the form number. Both kinds of form are written by addForm.
 */
#include "PDF/MuPDF/GlyphForms.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "PDF/MuPDF/Digest.h"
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
    // The fill rule leads, then each element adds its type and both coordinates bit for bit: with
    // 8-byte doubles, three elements make 1 + 3 * 17 = 52 bytes.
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
pdf::RectTemplate<double> boundsOf(const std::vector<PathPoint>& outline)
{
    // front needs at least one point; glyphForm returns before this for an empty outline.
    pdf::RectTemplate<double> bounds{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const PathPoint& point : outline) {
        bounds.x0 = std::min<double>(bounds.x0, point.x);
        bounds.y0 = std::min<double>(bounds.y0, point.y);
        bounds.x1 = std::max<double>(bounds.x1, point.x);
        bounds.y1 = std::max<double>(bounds.y1, point.y);
    }
    return bounds;
}

fz_rect toRect(const pdf::RectTemplate<double>& box)
{
    return {float(box.x0), float(box.y0), float(box.x1), float(box.y1)};
}

// Compares in single precision, so a matrix with a = 1 + 1e-12 still counts as the identity and
// its form gets no cm operator.
bool isIdentity(const pdf::Transform2D& m)
{
    return float(m.a) == 1 && float(m.b) == 0 && float(m.c) == 0 && float(m.d) == 1 && float(m.e) == 0 &&
           float(m.f) == 0;
}

// A form of the document: its content compressed, its dictionary given the
// form's type, box and resources.
int addForm(pdf_document* document, const std::string& content, const fz_rect& bounds, pdf_obj* resources)
{
    ObjHandle dictionary(guarded([&](fz_context* ctx) {
        pdf_obj* dict = pdf_new_dict(ctx, document, 5);
        fz_try(ctx) {
            pdf_dict_put(ctx, dict, PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(ctx, dict, PDF_NAME(BBox), bounds);
            // Text forms pass the shared resources; glyph forms name nothing and pass null, which
            // gives them an empty dictionary.
            if (resources)
                pdf_dict_put(ctx, dict, PDF_NAME(Resources), resources);
            else
                pdf_dict_put_dict(ctx, dict, PDF_NAME(Resources), 0);
        }
        fz_catch(ctx) {
            pdf_drop_obj(ctx, dict);
            fz_rethrow(ctx);
        }
        return dict;
    }));
    return addFlateStream(document, flateEncode(content), dictionary.get());
}

} // namespace

GlyphForms::GlyphForms(pdf_document* document)
    : m_document(document)
{
}

int GlyphForms::formFor(const pdf::OStreamOutline& outline, bool evenOdd)
{
    if (!outline)
        return 0;
    // The lookup creates a missing entry with form 0, which means not settled: an outline that
    // draws nothing, or one whose form failed with an exception, is worked out again on the next
    // request.
    KnownOutline& known = m_known[{outline.get(), evenOdd}];
    if (known.form == 0) {
        const GlyphForm* form = glyphForm(*outline, evenOdd);
        known.form = form ? form->number : 0;
        known.outline = outline;
    }
    return known.form;
}

const GlyphForms::GlyphForm* GlyphForms::glyphForm(const std::vector<pdf::OStreamPathElement>& elements, bool evenOdd)
{
    const std::string key = keyOf(elements, evenOdd);
    const auto found = m_forms.find(key);
    if (found != m_forms.end())
        return &found->second;
    const std::vector<PathPoint> outline = pathPoints(elements);
    if (outline.empty())
        return nullptr;
    ContentWriter content;
    content.pathPoints(outline) << (evenOdd ? " f*" : " f");
    GlyphForm form;
    form.bounds = boundsOf(outline);
    form.number = addForm(m_document, content.text(), toRect(form.bounds), nullptr);
    // Forms are added but not removed, so the count gives a fresh name each time: FXX1, then FXX2.
    form.name = "FXX" + std::to_string(m_forms.size() + 1);
    pdf_obj* names = sharedXObjects();
    pdf_document* document = m_document;
    const int number = form.number;
    const char* name = form.name.c_str();
    guarded([&](fz_context* ctx) {
        // The dictionary takes its own reference to the link, so this one is dropped whether or
        // not the entry succeeds.
        pdf_obj* link = pdf_new_indirect(ctx, document, number, 0);
        fz_try(ctx)
            pdf_dict_puts(ctx, names, name, link);
        fz_always(ctx)
            pdf_drop_obj(ctx, link);
        fz_catch(ctx)
            fz_rethrow(ctx);
    });
    // Elements of an unordered_map keep their address when it grows, so the pointers in m_byNumber
    // and the one returned stay valid as more forms are added.
    const GlyphForm& entered = m_forms.emplace(key, std::move(form)).first->second;
    m_byNumber[entered.number] = &entered;
    return &entered;
}

pdf_obj* GlyphForms::sharedXObjects()
{
    pdf_document* document = m_document;
    if (!m_resources) {
        ObjHandle resources(guarded([&](fz_context* ctx) {
            pdf_obj* dict = pdf_new_dict(ctx, document, 1);
            fz_try(ctx)
                pdf_dict_put_dict(ctx, dict, PDF_NAME(XObject), 16);
            fz_catch(ctx) {
                pdf_drop_obj(ctx, dict);
                fz_rethrow(ctx);
            }
            return dict;
        }));
        pdf_obj* direct = resources.get();
        // Made an indirect object so that each text form refers to it by number; a glyph name
        // entered later is then found by the text forms already written.
        m_resources.reset(guarded([&](fz_context* ctx) { return pdf_add_object(ctx, document, direct); }));
    }
    pdf_obj* resources = m_resources.get();
    // The dictionary is borrowed from m_resources, so callers must not drop it.
    return guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, resources, PDF_NAME(XObject)); });
}

int GlyphForms::textFormFor(const std::vector<Glyph>& glyphs, const pdf::Transform2D& matrix)
{
    // What the form's content is written from, as it is written: the matrix in
    // single precision, then each glyph's form and origin.
    std::string key;
    key.reserve(6 * sizeof(float) + glyphs.size() * sizeof(Glyph));
    // Narrowing lets matrices that differ only beyond single precision share one form.
    for (const double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f}) {
        const float narrowed = float(value);
        key.append(reinterpret_cast<const char*>(&narrowed), sizeof narrowed);
    }
    for (const Glyph& glyph : glyphs) {
        key.append(reinterpret_cast<const char*>(&glyph.form), sizeof glyph.form);
        key.append(reinterpret_cast<const char*>(&glyph.x), sizeof glyph.x);
        key.append(reinterpret_cast<const char*>(&glyph.y), sizeof glyph.y);
    }
    // A form that could not be added stays 0 here and is tried again.
    int& number = m_texts[sha256(key)];
    if (number != 0)
        return number;

    ContentWriter content;
    // The matrix comes first in the content, so it applies to every glyph offset that follows.
    if (!isIdentity(matrix))
        content.matrix(matrix) << " cm ";
    pdf::RectTemplate<double> inText;
    bool first = true;
    for (const Glyph& glyph : glyphs) {
        // at throws for a number that glyphForm has not entered, 0 included, so glyphs whose
        // outline draws nothing must be left out by the caller.
        const GlyphForm& form = *m_byNumber.at(glyph.form);
        // q and Q enclose each placement; without them, a glyph at x = 5 followed by one at x = 8
        // would put the second at 13.
        content << "q 1 0 0 1 ";
        content.point(glyph.x, glyph.y) << " cm /" << form.name << " Do Q ";
        const pdf::RectTemplate<double> placed = form.bounds.translated(glyph.x, glyph.y);
        // The first glyph's box starts the union, so the default rectangle takes no part in it.
        inText = first ? placed : inText.united(placed);
        first = false;
    }
    // A point of room on every side: the box only has to hold the glyphs'
    // own boxes, which already clip them.
    const pdf::RectTemplate<double> onPage = matrix.mapBounds(inText);
    // The form's box applies outside its cm operator, hence the mapped bounds: glyphs filling 0 to
    // 5 by 0 to 7, moved by (10, 20), give 10 to 15 by 20 to 27 and a box of 9, 19, 16, 28.
    const fz_rect bounds{float(onPage.x0 - 1), float(onPage.y0 - 1), float(onPage.x1 + 1), float(onPage.y1 + 1)};
    number = addForm(m_document, content.text(), bounds, m_resources.get());
    return number;
}

} // namespace mupdf
