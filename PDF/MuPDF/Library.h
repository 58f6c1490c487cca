#pragma once

#include "PDF/Objects/IPDFLibrary.h"

namespace mupdf {

// The in-process engine, named "mupdf": starts MuPDF and makes its documents,
// drawing contexts, bitmaps and output streams.
class Library : public pdf::IPDFLibrary
{
public:
    std::string getName() const override;
    void initialize() override;
    // Empties MuPDF's shared cache; the base context stays for threads that
    // outlive the engine.
    void finalize() override;
    pdf::IPDFOStreamPtr createOStream(const std::string& path) const override;
    pdf::IPDFDrawingContextPtr createDrawingContext(const pdf::SizeTemplate<int>& size, bool withAlpha) const override;
    pdf::IPDFBitmapPtr createBitmap(const QImage& image) const override;
    pdf::IPDFDocumentPtr createDocument() const override;
    pdf::IPDFDocumentPtr loadDocument(const std::string& path) const override;
    pdf::IPDFDocumentPtr loadDocument(const QByteArray& data, const std::string& name) const override;
    pdf::IPDFDocumentPtr loadDocument(int descriptor, const std::string& name) const override;
};

} // namespace mupdf
