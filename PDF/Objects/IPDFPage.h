#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>

namespace pdf {

class IPDFDocument;

// One page of a document. A page keeps only a plain pointer to its document:
// whoever holds a page also holds the document.
class IPDFPage
{
public:
    virtual ~IPDFPage() = default;
    virtual IPDFDocument* getDocument() = 0;
    virtual const IPDFDocument* getDocument() const = 0;
    // Loads the page's data ahead of use.
    virtual void preload() const = 0;
    virtual std::uint64_t getIndex() const = 0;
    // A box in the page's unrotated space.
    virtual RectTemplate<double> getBox(ePageBoxType type) const = 0;
    virtual eRotation getRotation() const = 0;
    // -1.0 when the engine does not measure it.
    virtual double getRastersWeight() const = 0;
    virtual bool hasAnnotations() const = 0;
};

} // namespace pdf
