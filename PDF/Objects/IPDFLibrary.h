#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Geometry.h"

#include <QByteArray>

#include <string>

class QImage;

namespace pdf {

// A PDF engine; one per process, owned by the service registry.
class IPDFLibrary
{
public:
    virtual ~IPDFLibrary() = default;
    virtual std::string getName() const = 0;
    // Once, right after construction, before any other operation.
    virtual void initialize() = 0;
    // Once at shutdown, after every service is released.
    virtual void finalize() = 0;
    // A new empty output document, written to the path when finalised.
    virtual IPDFOStreamPtr createOStream(const std::string& path) const = 0;
    virtual IPDFDrawingContextPtr createDrawingContext(const SizeTemplate<int>& size, bool withAlpha) const = 0;
    virtual IPDFBitmapPtr createBitmap(const QImage& image) const = 0;
    virtual IPDFDocumentPtr createDocument() const = 0;
    // Paths are UTF-8; the page-slot table of the result is sized to its page count.
    virtual IPDFDocumentPtr loadDocument(const std::string& path) const = 0;
    // As the path form, from memory; `name` stands where the path would.
    virtual IPDFDocumentPtr loadDocument(const QByteArray& data, const std::string& name) const = 0;
    // As the path form, from a regular file open for reading at the
    // descriptor, read through a duplicate of it whatever its name names
    // meanwhile; `name` stands where the path would.
    virtual IPDFDocumentPtr loadDocument(int descriptor, const std::string& name) const = 0;
};

} // namespace pdf
