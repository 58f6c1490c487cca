/*
 * Forward declarations are enough for a header to hold and pass these pointers; code that calls a
 * method on one must include the class's own header. The `Const` names make the object read-only,
 * not the pointer, and the plain pointers convert to them implicitly but not back.
 */
#pragma once

#include <memory>

// Shared-pointer names of the engine contract, for headers that only pass them on.
namespace pdf {

class IPDFLibrary;
class IPDFDocument;
class IPDFPage;
class IPDFOStream;
class IPDFDrawingContext;
class IPDFDocumentColorManager;
class IPDFBitmap;
class PDFPageBase;

using IPDFLibraryPtr = std::shared_ptr<IPDFLibrary>;
using IPDFDocumentPtr = std::shared_ptr<IPDFDocument>;
using IPDFDocumentConstPtr = std::shared_ptr<const IPDFDocument>;
using IPDFPagePtr = std::shared_ptr<IPDFPage>;
using IPDFPageConstPtr = std::shared_ptr<const IPDFPage>;
using IPDFOStreamPtr = std::shared_ptr<IPDFOStream>;
using IPDFDrawingContextPtr = std::shared_ptr<IPDFDrawingContext>;
using IPDFDocumentColorManagerPtr = std::shared_ptr<IPDFDocumentColorManager>;
using IPDFBitmapPtr = std::shared_ptr<IPDFBitmap>;
using IPDFBitmapConstPtr = std::shared_ptr<const IPDFBitmap>;
using PDFPageBasePtr = std::shared_ptr<PDFPageBase>;

} // namespace pdf
