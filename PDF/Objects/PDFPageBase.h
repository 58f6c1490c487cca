#pragma once

#include "PDF/Objects/IPDFPage.h"

namespace pdf {

// What both engines' pages share: the owning document and the page's position.
class PDFPageBase : public IPDFPage
{
public:
    PDFPageBase(IPDFDocument* document, std::uint64_t index);

    IPDFDocument* getDocument() override;
    const IPDFDocument* getDocument() const override;
    std::uint64_t getIndex() const override;
    double getRastersWeight() const override;

private:
    friend class PDFDocumentBase;

    IPDFDocument* m_document;
    std::uint64_t m_index;
};

} // namespace pdf
