#pragma once

#include "PDF/MuPDF/PageObjects.h"

#include <map>
#include <string>
#include <vector>

namespace mupdf {

// The glyph outlines of one output document, each written once as a Form
// XObject that fills the outline in the colour it is placed with.
class GlyphForms
{
public:
    explicit GlyphForms(pdf_document* document);

    // The object number of the form of this outline (not empty), made on first request.
    int formFor(const std::vector<PathPoint>& outline, bool evenOdd);

private:
    pdf_document* m_document;
    // By the outline's points as written, and its fill rule.
    std::map<std::string, int> m_forms;
};

} // namespace mupdf
