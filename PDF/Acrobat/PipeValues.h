#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/Stream.h"
#include "pipe/messages.pb.h"

#include <QVariant>
#include <QVariantMap>

// PDF values and colours between the application's value model and the pipe.
// Each throws std::runtime_error for a value the other side cannot express.
namespace acrobat {

// Booleans and every integer go as Int32 (an integer outside its range is
// refused); a reference carries the value it points to.
fvpipe::Variant toPipeVariant(const QVariant& value);
fvpipe::Stream toPipeStream(const pdf::StreamPtr& stream);
fvpipe::VariantMap toPipeMap(const QVariantMap& map);
fvpipe::Variant toPipeColorSpace(const pdf::ColorSpacePtr& space);
// The colour and its space must exist.
fvpipe::Color toPipeColor(const pdf::ColorPtr& color);

// Reads only the payload the type names; an absent one reads as its default.
QVariant fromPipeVariant(const fvpipe::Variant& value);
pdf::StreamPtr fromPipeStream(const fvpipe::Stream& stream);
QVariantMap fromPipeMap(const fvpipe::VariantMap& map);
pdf::ColorSpacePtr fromPipeColorSpace(const fvpipe::Variant& space);
pdf::ColorPtr fromPipeColor(const fvpipe::Color& color);

} // namespace acrobat
