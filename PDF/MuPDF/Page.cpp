/*
 * Answers questions about one page by reading its dictionary through the owning document and
 * caching the results. The getters for boxes, rotation and user unit call initialize first, so
 * callers need no set-up; a caller that already knows the geometry can hand it over instead. The
 * caches are mutable and filled from const methods without a lock.
 */
#include "PDF/MuPDF/Page.h"

#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/RasterWeight.h"

namespace mupdf {

Page::Page(pdf::IPDFDocument* document, std::uint64_t index)
    : PDFPageBase(document, index)
{
}

const Document& Page::document() const
{
    return static_cast<const Document&>(*getDocument());
}

pdf_obj* Page::dictionary() const
{
    return document().pageDictionary(getIndex());
}

void Page::initialize() const
{
    if (m_initialized)
        return;
    const MessageScope scope(document().messages());
    m_geometry = readPageGeometry(dictionary(), getIndex());
    // Set only after the read succeeded: if reading throws, the next getter tries again.
    m_initialized = true;
}

void Page::initialize(const PageGeometry& geometry)
{
    m_geometry = geometry;
    m_initialized = true;
}

double Page::userUnit() const
{
    initialize();
    return m_geometry.userUnit;
}

void Page::preload() const
{
    initialize();
}

pdf::RectTemplate<double> Page::getBox(pdf::ePageBoxType type) const
{
    initialize();
    return m_geometry.boxes.at(static_cast<std::size_t>(type));
}

pdf::eRotation Page::getRotation() const
{
    initialize();
    return static_cast<pdf::eRotation>(m_geometry.rotation);
}

double Page::getRastersWeight() const
{
    // The field starts at -1, so any value from 0 up means the measurement was already made or
    // attempted.
    if (m_rastersWeight >= 0)
        return m_rastersWeight;
    // A failed measurement leaves 0, so it is not tried again.
    m_rastersWeight = 0;
    const MessageScope scope(document().messages());
    m_rastersWeight = measureRastersWeight(document().getDocument(), getIndex());
    return m_rastersWeight;
}

bool Page::hasAnnotations() const
{
    initialize();
    const MessageScope scope(document().messages());
    return api::hasAnnotations(dictionary());
}

} // namespace mupdf
