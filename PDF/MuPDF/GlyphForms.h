#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/PageObjects.h"

#include <QByteArray>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace mupdf {

// The texts of one output document as Form XObjects. Each distinct glyph
// outline is written once, as a form that fills the outline in the colour it
// is placed with; each distinct text is written once, as a form that places
// its glyph forms and that a page places whole in the text's colour. A page
// then names one form per text, not one per glyph, and a text repeated on
// many sheets is one object. The text forms share one resource dictionary,
// which names every glyph form of the document.
class GlyphForms
{
public:
    // A glyph form placed at the origin of its glyph, in the text's space.
    struct Glyph
    {
        int form = 0;
        float x = 0;
        float y = 0;
    };

    explicit GlyphForms(pdf_document* document);

    // The object number of the form of this outline, made on first request; 0
    // for an outline that draws nothing.
    int formFor(const pdf::OStreamOutline& outline, bool evenOdd);

    // The object number of the form that draws the glyphs (forms of formFor),
    // the text's space taken to the page by the matrix; made on the first
    // request for a text that draws the same.
    int textFormFor(const std::vector<Glyph>& glyphs, const pdf::Transform2D& matrix);

private:
    struct GlyphForm
    {
        int number = 0;
        std::string name;
        pdf::RectTemplate<double> bounds;
    };

    const GlyphForm* glyphForm(const std::vector<pdf::OStreamPathElement>& outline, bool evenOdd);
    // The XObject dictionary of the text forms' shared resources, made on first use.
    pdf_obj* sharedXObjects();

    pdf_document* m_document;
    // By the outline's elements and its fill rule.
    std::unordered_map<std::string, GlyphForm> m_forms;
    // By the glyph form's object number.
    std::map<int, const GlyphForm*> m_byNumber;
    // Outlines met before, by their address and fill rule: a text repeated on
    // every sheet hands over the same outlines, which then need no key of their
    // elements. Each is kept alive here, so no other outline can take its address.
    struct KnownOutline
    {
        pdf::OStreamOutline outline;
        int form = 0;
    };
    std::map<std::pair<const void*, bool>, KnownOutline> m_known;
    ObjHandle m_resources;
    // Text forms by the SHA-256 digest of what their content is written from.
    std::map<QByteArray, int> m_texts;
};

} // namespace mupdf
