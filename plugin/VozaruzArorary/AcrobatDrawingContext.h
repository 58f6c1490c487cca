#pragma once

#include "pipe/messages.pb.h"
#include "plugin/VozaruzArorary/AcrobatManageable.h"
#include "plugin/VozaruzArorary/AcrobatPage.h"

#include <cstddef>
#include <memory>

namespace acrobat {

// A surface of RGB pixels that pages are drawn onto, kept for the application
// under a handle.
class AcrobatDrawingContext : public AcrobatManageable
{
public:
    AcrobatDrawingContext(const AcrobatHandle& handle, std::size_t width, std::size_t height)
        : AcrobatManageable(handle)
        , m_width(width)
        , m_height(height)
    {
    }

    // The background of the next drawPage; the pixels are not touched.
    virtual void clear(const fvpipe::ColorRGB& color) = 0;
    // The page over the background; matrix maps the page's space to pixels, y up.
    virtual void drawPage(AcrobatPagePtr page, const fvpipe::Transform2D& matrix) = 0;
    // Width, height and the pixel rows, the top row first, 3 bytes a pixel.
    virtual void getContextData(fvpipe::BitmapRGB& bitmap) const = 0;

    std::size_t width() const { return m_width; }
    std::size_t height() const { return m_height; }
    int bytesPerPixel() const { return m_bytesPerPixel; }

private:
    const std::size_t m_width;
    const std::size_t m_height;
    const int m_bytesPerPixel = 3;
};

// A bitmap of the wire.
class AcrobatBitmap
{
public:
    explicit AcrobatBitmap(std::shared_ptr<fvpipe::BitmapRGB> bitmap)
        : m_bitmap(std::move(bitmap))
    {
    }

    const std::shared_ptr<fvpipe::BitmapRGB>& bitmap() const { return m_bitmap; }

private:
    std::shared_ptr<fvpipe::BitmapRGB> m_bitmap;
};

} // namespace acrobat
