#pragma once

#include "PDF/MuPDF/PageObjects.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace mupdf {

// The glyph outlines of one output document, each written once as a Form
// XObject that fills the outline in the colour it is placed with.
class GlyphForms
{
public:
    explicit GlyphForms(pdf_document* document);

    // The object number of the form of this outline, made on first request; 0
    // for an outline that draws nothing.
    int formFor(const std::vector<pdf::OStreamPathElement>& outline, bool evenOdd);

private:
    pdf_document* m_document;
    // By the outline's elements and its fill rule.
    std::unordered_map<std::string, int> m_forms;
};

} // namespace mupdf
