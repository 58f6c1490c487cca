/*
 * Turns drawing calls into requests against one output stream in the plug-in. The constructor
 * creates the stream, the drawing methods convert their parameters to pipe messages, and
 * finalizeAndReturnDocument wraps the handle from the reply in a Document on the same transport.
 * No page state is kept here, so the order of beginPage, drawing and endPage is up to the caller
 * and is not checked on this side.
 */
#include "PDF/Acrobat/OStream.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/PipeGeometry.h"
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/Objects/IPDFBitmap.h"

#include <QImage>

#include <cstring>

namespace acrobat {

namespace {

// The image's pixels as rows of red, green and blue bytes, top row first.
fvpipe::BitmapRGB packedRGB(const QImage& source)
{
    // After the conversion a pixel takes three bytes whatever the source format was, which the row
    // length below relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const std::size_t rowBytes = std::size_t(image.width()) * 3;
    std::string data(rowBytes * std::size_t(image.height()), '\0');
    // Copied by row to leave out QImage's padding: a row 5 pixels wide is 15 bytes in the message
    // but 16 in the image. An image without rows skips the loop and gives empty data.
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(data.data() + std::size_t(row) * rowBytes, image.constScanLine(row), rowBytes);
    fvpipe::BitmapRGB bitmap;
    bitmap.set_width(static_cast<std::uint32_t>(image.width()));
    bitmap.set_height(static_cast<std::uint32_t>(image.height()));
    bitmap.set_data(std::move(data));
    return bitmap;
}

} // namespace

OStream::OStream(TransportPtr transport, const std::string& title)
    : RemoteObject(std::move(transport), std::string())
{
    fvpipe::RequestOStreamCreate request;
    request.set_title(title);
    createRemote(request);
}

// Fills in the handle, so the drawing methods set only their own fields. It suits requests
// answered with a plain OK; addBitmap and finalizeAndReturnDocument call the transport themselves
// because they need a value from the reply.
template <typename Request>
void OStream::send(Request& request)
{
    request.set_handle(handle());
    transport()->call<fvpipe::ResponseOK>(request);
}

void OStream::beginPage(const pdf::RectTemplate<double>& mediaBox, pdf::eRotation rotation)
{
    fvpipe::RequestOStreamBeginPage request;
    request.set_rotation(toPipeRotation(rotation));
    *request.mutable_mediabox() = toPipeRect(mediaBox);
    send(request);
}

void OStream::setPageBox(pdf::ePageBoxType type, const pdf::RectTemplate<double>& box)
{
    fvpipe::RequestOStreamSetPageBox request;
    request.set_type(toPipeBoxType(type));
    *request.mutable_value() = toPipeRect(box);
    send(request);
}

void OStream::addPageFreeform(const pdf::OStreamPageParamsEx& params)
{
    if (!params.page)
        return;
    fvpipe::RequestOStreamAddPage request;
    fvpipe::PageParams& page = *request.mutable_page();
    *page.mutable_page() = toPipePage(*params.page);
    *page.mutable_transform() = toPipeTransform(params.matrix);
    // The corners keep the caller's order. An empty clip adds no points, and the page is sent all
    // the same.
    for (const pdf::PointTemplate<double>& corner : params.clip)
        *page.add_clippath() = toPipePoint(corner);
    send(request);
}

void OStream::addLine(const pdf::OStreamLineParams& params)
{
    if (!params.color)
        return;
    fvpipe::RequestOStreamAddLine request;
    fvpipe::LineParams& line = *request.mutable_line();
    *line.mutable_color() = toPipeColor(params.color);
    *line.mutable_p1() = toPipePoint(params.p1);
    *line.mutable_p2() = toPipePoint(params.p2);
    line.set_thickness(params.thickness);
    // The dash lengths are floats here and doubles in the message. An empty pattern leaves the
    // list empty, though the dash phase is still set.
    for (const float dash : params.pattern)
        line.add_pattern(double(dash));
    line.set_dashphase(params.dashPhase);
    send(request);
}

void OStream::addRect(const pdf::OStreamRectParams& params)
{
    // One colour is enough: a rectangle may be only filled, only stroked or both.
    if (!params.fillColor && !params.strokeColor)
        return;
    fvpipe::RequestOStreamAddRectangle request;
    fvpipe::RectangleParams& rectangle = *request.mutable_rectangle();
    *rectangle.mutable_rect() = toPipeRect(params.rect);
    // Calling the mutable accessor marks a message field as present, even if nothing is then
    // written to it. It is therefore called only for a colour that exists, which leaves the other
    // one absent.
    if (params.fillColor)
        *rectangle.mutable_fillcolor() = toPipeColor(params.fillColor);
    if (params.strokeColor)
        *rectangle.mutable_strokecolor() = toPipeColor(params.strokeColor);
    // Set even without a stroke colour.
    rectangle.set_strokethickness(params.strokeThickness);
    send(request);
}

std::int32_t OStream::addBitmap(const pdf::OStreamBitmapParams& params)
{
    if (!params.bitmap)
        return 0;
    fvpipe::RequestOStreamAddBitmap request;
    request.set_handle(handle());
    *request.mutable_bitmap()->mutable_bitmap() = packedRGB(params.bitmap->getImage());
    *request.mutable_bitmap()->mutable_transform() = toPipeTransform(params.matrix);
    // The number arrives unsigned and is narrowed to the signed type of the interface. The early
    // return above gives 0 without a request.
    return static_cast<std::int32_t>(transport()->call<fvpipe::UnsignedInt32>(request)->value());
}

void OStream::addPath(const pdf::OStreamPathParams& params)
{
    if (!params.color)
        return;
    fvpipe::RequestOStreamAddPath request;
    fvpipe::PathParams& path = *request.mutable_path();
    *path.mutable_color() = toPipeColor(params.color);
    *path.mutable_matrix() = toPipeTransform(params.matrix);
    // Only EvenOdd is tested for; any other fill rule is sent as Winding.
    path.set_rule(params.fillRule == pdf::OStreamPathParams::EvenOdd ? fvpipe::PathParams::OddEven
                                                                     : fvpipe::PathParams::Winding);
    // With no flag set, the overprint message stays absent instead of being sent with both parts
    // off. With only the fill flag set, it is sent with stroke off and fill on.
    if (params.overprint != 0) {
        fvpipe::Overprint& overprint = *path.mutable_overprint();
        overprint.set_stroke(params.overprint & pdf::OStreamPathParams::kStrokeOverprint);
        overprint.set_fill(params.overprint & pdf::OStreamPathParams::kFillOverprint);
        overprint.set_mode(1);
    }
    for (const pdf::OStreamPathElement& element : params.elements) {
        fvpipe::PathParams::Element& sent = *path.add_elements();
        // The number is cast without a check, so the element types of both enums must keep equal
        // values; a type added to one needs the same number in the other.
        sent.set_type(static_cast<fvpipe::PathParams::Element::eType>(element.type));
        *sent.mutable_point() = toPipePoint(element.point);
    }
    send(request);
}

void OStream::endPage()
{
    fvpipe::RequestOStreamEndPage request;
    send(request);
}

// The new Document asks for its page count as it is constructed, so this method makes two round
// trips. The stream keeps its own handle, separate from the document's.
pdf::IPDFDocumentPtr OStream::finalizeAndReturnDocument()
{
    fvpipe::RequestOStreamFinalize request;
    request.set_handle(handle());
    const auto reply = transport()->call<fvpipe::ResponseObjectHandle>(request);
    return std::make_shared<Document>(transport(), reply->handle());
}

} // namespace acrobat
