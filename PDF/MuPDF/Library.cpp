/*
 * Connects the engine-neutral pdf::IPDFLibrary interface to MuPDF: each factory call builds a
 * fresh object and returns it as a shared pointer to its interface, and the class itself holds no
 * state. Bitmaps are Qt-backed objects of the pdf namespace. The loadDocument overloads differ
 * only in the Document constructor they select.
 */
#include "PDF/MuPDF/Library.h"

#include "PDF/MuPDF/Context.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/DrawingContext.h"
#include "PDF/MuPDF/OStream.h"
#include "PDF/Objects/PDFBitmapQt.h"

namespace mupdf {

std::string Library::getName() const
{
    return "mupdf";
}

void Library::initialize()
{
    initializeContext();
}

void Library::finalize()
{
    emptyStore();
}

pdf::IPDFOStreamPtr Library::createOStream(const std::string& path) const
{
    // With the path "MEMORY" the stream finishes its document without saving it to a file.
    return std::make_shared<OStream>(path);
}

pdf::IPDFDrawingContextPtr Library::createDrawingContext(const pdf::SizeTemplate<int>& size, bool withAlpha) const
{
    return std::make_shared<DrawingContext>(size, withAlpha);
}

pdf::IPDFBitmapPtr Library::createBitmap(const QImage& image) const
{
    return std::make_shared<pdf::PDFBitmapQt>(image);
}

pdf::IPDFDocumentPtr Library::createDocument() const
{
    return std::make_shared<Document>();
}

pdf::IPDFDocumentPtr Library::loadDocument(const std::string& path) const
{
    return std::make_shared<Document>(path);
}

pdf::IPDFDocumentPtr Library::loadDocument(const QByteArray& data, const std::string& name) const
{
    return std::make_shared<Document>(data, name);
}

pdf::IPDFDocumentPtr Library::loadDocument(int descriptor, const std::string& name) const
{
    return std::make_shared<Document>(descriptor, name);
}

} // namespace mupdf
