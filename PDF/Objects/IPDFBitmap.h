#pragma once

#include "PDF/Objects/EnginePointers.h"

class QImage;

namespace pdf {

// Pixels handed out by an engine: rendered pages, images to place.
class IPDFBitmap
{
public:
    virtual const QImage& getImage() const = 0;
    virtual ~IPDFBitmap() = default;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
};

} // namespace pdf
