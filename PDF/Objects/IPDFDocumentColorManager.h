#pragma once

#include "PDF/Objects/ColorSpace.h"

#include <vector>

namespace pdf {

// Colour service of one document.
class IPDFDocumentColorManager
{
public:
    virtual ~IPDFDocumentColorManager() = default;
    // The Separation colour spaces the document uses.
    virtual std::vector<ColorSpacePtr> separationColors() const = 0;
};

} // namespace pdf
