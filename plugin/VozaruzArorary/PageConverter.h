#pragma once

#include "PDF/Types/Transform2D.h"
#include "pipe/messages.pb.h"
#include "plugin/sdk/PDETypes.h"
#include "plugin/sdk/PDTypes.h"

#include <string>

// Conversions between the pipe's page geometry and enumerations and the
// host's fixed-point rectangles, matrices, box names and rotations.
namespace acrobat::converter {

// left x, top y + height, right x + width, bottom y.
ASFixedRect transform(const fvpipe::Rect& rect);
// Origin (left, bottom), size (right - left, top - bottom) in single
// precision, not normalised.
fvpipe::Rect transform(const ASFixedRect& rect);
ASFixedMatrix transform(const pdf::Transform2D& matrix);
// The wire's matrix a b c d h v, likewise.
ASFixedMatrix transform(const fvpipe::Transform2D& matrix);
// The box's name as an atom; std::runtime_error "Unknown pdf box specified."
// for a value outside the five boxes.
ASAtom transform(fvpipe::eBoxType type);
// "Courier", "Helvetica" or "TimesNewRoman"; std::runtime_error for others.
std::string transform(fvpipe::eFont font);
// From degrees 0, 90, 180 or 270; std::runtime_error for any other value.
fvpipe::eRotation transform(PDRotate rotation);
// To degrees; std::runtime_error for a value outside Rotation0 ... Rotation270.
PDRotate transform(fvpipe::eRotation rotation);

namespace ex {

// The same six values in the host's double-precision matrix.
ASDoubleMatrix transform(const pdf::Transform2D& matrix);
ASDoubleMatrix transform(const fvpipe::Transform2D& matrix);

} // namespace ex
} // namespace acrobat::converter
