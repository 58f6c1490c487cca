/*
 * Draws into a pixel buffer held by the plug-in: the constructor creates it, clear and drawPage
 * change it by request, and getBitmap fetches the result as a local image. The size is fixed at
 * construction, and the same size is later used to check the reply before its bytes are copied.
 */
#include "PDF/Acrobat/DrawingContext.h"

#include "PDF/Acrobat/PipeGeometry.h"
#include "PDF/Objects/PDFBitmapQt.h"

#include <QImage>

#include <cstring>
#include <stdexcept>

namespace acrobat {

namespace {

const std::size_t kBytesPerPixel = 3;

// Both the stated dimensions and the byte count must match, with rows packed without padding: a 10
// by 4 bitmap needs exactly 120 bytes. The dimensions are compared as 64-bit values so that a
// large unsigned number cannot turn into a negative int.
bool hasSize(const fvpipe::BitmapRGB& bitmap, const pdf::SizeTemplate<int>& size)
{
    return std::int64_t(bitmap.width()) == size.width && std::int64_t(bitmap.height()) == size.height &&
           bitmap.data().size() == std::size_t(size.width) * std::size_t(size.height) * kBytesPerPixel;
}

} // namespace

DrawingContext::DrawingContext(TransportPtr transport, const pdf::SizeTemplate<int>& size, bool transparent)
    : IPDFDrawingContext(size)
    , RemoteObject(std::move(transport), std::string())
{
    // Refused before createRemote, so no remote object has been made that would need releasing.
    if (transparent)
        throw std::runtime_error("Acrobat does not support rendering with transparent background.");
    fvpipe::RequestDrawingContextCreate request;
    request.set_width(static_cast<std::uint32_t>(size.width));
    request.set_height(static_cast<std::uint32_t>(size.height));
    createRemote(request);
}

pdf::IPDFBitmapPtr DrawingContext::getBitmap() const
{
    fvpipe::RequestDrawingContextGetBitmap request;
    request.set_handle(handle());
    const auto bitmap = transport()->call<fvpipe::BitmapRGB>(request);
    const pdf::SizeTemplate<int> size = getSize();
    // This has to come before the copy below, which takes its row count and row length from the
    // expected size and would read past the end of a shorter reply.
    if (!hasSize(*bitmap, size))
        throw std::runtime_error("Acrobat plug-in returned data package of a wrong size for PDF rasterization request");

    QImage image(size.width, size.height, QImage::Format_RGB888);
    const std::size_t rowBytes = std::size_t(size.width) * kBytesPerPixel;
    // QImage pads each scan line to a multiple of four bytes, while the reply has no padding. At a
    // width of 10, rows start 30 bytes apart in the reply and 32 in the image, so one copy of the
    // whole block would skew the picture.
    for (int row = 0; row < size.height; ++row)
        std::memcpy(image.scanLine(row), bitmap->data().data() + std::size_t(row) * rowBytes, rowBytes);
    return std::make_shared<pdf::PDFBitmapQt>(image);
}

void DrawingContext::clear(const pdf::ColorRGB& color)
{
    fvpipe::RequestDrawingContextClear request;
    request.set_handle(handle());
    *request.mutable_color() = toPipeColorRGB(color);
    transport()->call<fvpipe::ResponseOK>(request);
}

// toPipePage throws for a page of another engine while the request is still being filled, so
// nothing is sent in that case.
void DrawingContext::drawPage(const pdf::IPDFPageConstPtr& page, const pdf::Transform2D& matrix)
{
    fvpipe::RequestDrawingContextDrawPage request;
    request.set_handle(handle());
    *request.mutable_page() = toPipePage(*page);
    *request.mutable_transform() = toPipeTransform(matrix);
    transport()->call<fvpipe::ResponseOK>(request);
}

} // namespace acrobat
