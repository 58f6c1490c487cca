/*
 * Converts values between the engine's types and the pipe's messages, field by field and without
 * keeping state. Enum values and page ownership are checked on the way, so an unsupported value
 * throws during conversion, before the caller sends its request.
 */
#include "PDF/Acrobat/PipeGeometry.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Objects/IPDFPage.h"

#include <stdexcept>

namespace acrobat {

namespace {

const int kDegreesPerQuarterTurn = 90;

[[noreturn]] void refuseRotation()
{
    throw std::runtime_error("Provided rotation constant is not supported by Library.");
}

} // namespace

// Corners (10, 20) and (110, 70) become the point (10, 20) with width 100 and height 50. The
// corners are not reordered, so fromPipeRect can rebuild the same ones, up to rounding.
fvpipe::Rect toPipeRect(const pdf::RectTemplate<double>& rect)
{
    fvpipe::Rect result;
    *result.mutable_point() = toPipePoint({rect.x0, rect.y0});
    result.mutable_size()->set_width(rect.x1 - rect.x0);
    result.mutable_size()->set_height(rect.y1 - rect.y0);
    return result;
}

pdf::RectTemplate<double> fromPipeRect(const fvpipe::Rect& rect)
{
    const double x = rect.point().x();
    const double y = rect.point().y();
    return {x, y, x + rect.size().width(), y + rect.size().height()};
}

fvpipe::Point toPipePoint(const pdf::PointTemplate<double>& point)
{
    fvpipe::Point result;
    result.set_x(point.x);
    result.set_y(point.y);
    return result;
}

fvpipe::Transform2D toPipeTransform(const pdf::Transform2D& matrix)
{
    fvpipe::Transform2D result;
    result.set_a(matrix.a);
    result.set_b(matrix.b);
    result.set_c(matrix.c);
    result.set_d(matrix.d);
    // The translation parts e and f travel under the names h and v.
    result.set_h(matrix.e);
    result.set_v(matrix.f);
    return result;
}

fvpipe::ColorRGB toPipeColorRGB(const pdf::ColorRGB& color)
{
    fvpipe::ColorRGB result;
    result.set_r(color.r);
    result.set_g(color.g);
    result.set_b(color.b);
    return result;
}

// The number is carried over unchanged, so both enums must give the same box the same value. The
// check catches numbers the pipe does not know, not a box numbered differently on the two sides.
fvpipe::eBoxType toPipeBoxType(pdf::ePageBoxType type)
{
    const int number = static_cast<int>(type);
    if (!fvpipe::eBoxType_IsValid(number))
        throw std::runtime_error("Provided box type is not supported by Library.");
    return static_cast<fvpipe::eBoxType>(number);
}

fvpipe::eRotation toPipeRotation(pdf::eRotation rotation)
{
    const int degrees = static_cast<int>(rotation);
    // The remainder is tested first because integer division would turn 45 degrees into 0 and let
    // it pass as no rotation. A value of 270 divides evenly and goes on as 3, if the pipe has that
    // constant.
    if (degrees % kDegreesPerQuarterTurn != 0 || !fvpipe::eRotation_IsValid(degrees / kDegreesPerQuarterTurn))
        refuseRotation();
    return static_cast<fvpipe::eRotation>(degrees / kDegreesPerQuarterTurn);
}

pdf::eRotation fromPipeRotation(fvpipe::eRotation rotation)
{
    // Checked before multiplying, so an unknown number from the pipe is not turned into a made-up
    // angle; a valid 3 becomes 270.
    if (!fvpipe::eRotation_IsValid(rotation))
        refuseRotation();
    return static_cast<pdf::eRotation>(rotation * kDegreesPerQuarterTurn);
}

fvpipe::PageHandle toPipePage(const pdf::IPDFPage& page)
{
    // The cast gives null both for another engine's document and for a page without one, so the
    // check below covers both cases.
    const auto* document = dynamic_cast<const Document*>(page.getDocument());
    if (!document)
        throw std::runtime_error("Page does not belong to the Acrobat PDF Library");
    fvpipe::PageHandle result;
    result.set_dochandle(document->handle());
    // The index is narrowed to the 32 bits used for it in the message.
    result.set_index(static_cast<std::uint32_t>(page.getIndex()));
    return result;
}

} // namespace acrobat
