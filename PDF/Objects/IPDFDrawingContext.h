#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Geometry.h"
#include "PDF/Types/Transform2D.h"

#include <cstdint>

namespace pdf {

// A device colour to clear a drawing context with; `a` counts only with an alpha channel.
struct ColorRGB
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A bitmap surface that pages are rendered onto.
class IPDFDrawingContext
{
public:
    explicit IPDFDrawingContext(const SizeTemplate<int>& size);
    virtual ~IPDFDrawingContext();

    virtual SizeTemplate<int> getSize() const;
    virtual IPDFBitmapPtr getBitmap() const = 0;
    virtual void clear(const ColorRGB& color) = 0;
    // The matrix maps the page's unrotated user space onto the surface, y upwards
    // from the lower-left corner.
    virtual void drawPage(const IPDFPageConstPtr& page, const Transform2D& matrix) = 0;

private:
    SizeTemplate<int> m_size;
};

} // namespace pdf
