/*
 * Holds the document as a plain pointer and the page's index, which PDFDocumentBase rewrites
 * through friendship when it renumbers its slots.
 */
#include "PDF/Objects/PDFPageBase.h"

namespace pdf {

PDFPageBase::PDFPageBase(IPDFDocument* document, std::uint64_t index)
    : m_document(document)
    , m_index(index)
{
}

IPDFDocument* PDFPageBase::getDocument()
{
    return m_document;
}

const IPDFDocument* PDFPageBase::getDocument() const
{
    // Forwards to the virtual overload, so an override of that one answers here too.
    return const_cast<PDFPageBase*>(this)->getDocument();
}

std::uint64_t PDFPageBase::getIndex() const
{
    return m_index;
}

double PDFPageBase::getRastersWeight() const
{
    return -1.0;
}

} // namespace pdf
