/*
 * Translates between pipe messages and host types through stateless overloads chosen by argument
 * type. Rectangles change between origin with size and four edges, matrices pass their six values
 * in order, and enumerations are mapped or refused with std::runtime_error.
 */
#include "plugin/VozaruzArorary/PageConverter.h"

#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::converter {

// The result is filled by position as left, top, right, bottom: origin (10, 20) with size 100 × 50
// gives 10, 70, 110, 20.
ASFixedRect transform(const fvpipe::Rect& rect)
{
    const double x = rect.point().x();
    const double y = rect.point().y();
    return {FloatToASFixed(x), FloatToASFixed(y + rect.size().height()), FloatToASFixed(x + rect.size().width()),
            FloatToASFixed(y)};
}

// Swapped edges show up as a negative size: left 10 and right 5 give width -5.
fvpipe::Rect transform(const ASFixedRect& rect)
{
    const float left = ASFixedToFloat(rect.left);
    const float bottom = ASFixedToFloat(rect.bottom);
    const float width = ASFixedToFloat(rect.right) - left;
    const float height = ASFixedToFloat(rect.top) - bottom;
    fvpipe::Rect result;
    result.mutable_point()->set_x(left);
    result.mutable_point()->set_y(bottom);
    result.mutable_size()->set_width(width);
    result.mutable_size()->set_height(height);
    return result;
}

ASFixedMatrix transform(const pdf::Transform2D& m)
{
    return {FloatToASFixed(m.a), FloatToASFixed(m.b), FloatToASFixed(m.c),
            FloatToASFixed(m.d), FloatToASFixed(m.e), FloatToASFixed(m.f)};
}

ASFixedMatrix transform(const fvpipe::Transform2D& m)
{
    return transform(pdf::Transform2D(m.a(), m.b(), m.c(), m.d(), m.h(), m.v()));
}

ASAtom transform(fvpipe::eBoxType type)
{
    // Indexed by the enum value, so the order must follow the enum from MediaBox at 0; the range
    // check has to stay ahead of the lookup.
    static const char* const names[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};
    if (type < fvpipe::MediaBox || type > fvpipe::ArtBox)
        throw std::runtime_error("Unknown pdf box specified.");
    return ASAtomFromString(names[type]);
}

std::string transform(fvpipe::eFont font)
{
    switch (font) {
    case fvpipe::Courier:
        return "Courier";
    case fvpipe::Helvetica:
        return "Helvetica";
    case fvpipe::Times:
        return "TimesNewRoman";
    }
    throw std::runtime_error("Specified font is not supported y Acrobat plug-in.");
}

// Angles are not reduced to one turn first, so 360 and -90 throw.
fvpipe::eRotation transform(PDRotate rotation)
{
    switch (rotation) {
    case 0:
        return fvpipe::Rotation0;
    case 90:
        return fvpipe::Rotation90;
    case 180:
        return fvpipe::Rotation180;
    case 270:
        return fvpipe::Rotation270;
    default:
        throw std::runtime_error("Provided PDRotate value is unsupported by VozaruzArorary.");
    }
}

PDRotate transform(fvpipe::eRotation rotation)
{
    if (rotation < fvpipe::Rotation0 || rotation > fvpipe::Rotation270)
        throw std::runtime_error("Provided fvpipe::eRotation value is unsupported by VozaruzArorary.");
    // Relies on the enum counting quarter turns from 0: Rotation270 is 3 and gives 270.
    return static_cast<PDRotate>(rotation * 90);
}

namespace ex {

// Keeps the fractions that the fixed-point versions round to steps of 1/65536.
ASDoubleMatrix transform(const pdf::Transform2D& m)
{
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

ASDoubleMatrix transform(const fvpipe::Transform2D& m)
{
    return {m.a(), m.b(), m.c(), m.d(), m.h(), m.v()};
}

} // namespace ex
} // namespace acrobat::converter
