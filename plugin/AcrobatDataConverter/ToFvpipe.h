#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatColor/AcrobatColor.h"

// Cos objects of the host made wire values (fvpipe::Variant trees). An
// indirect object becomes its value, never a Reference; an array, dictionary
// or stream met again inside itself (a damaged file) becomes a Null.
// std::runtime_error "Unsupported CosObj type '<n>'" for an unknown type, and
// when the objects nest deeper than any real file nests them.
namespace acrobat::converter::to_fvpipe {

fvpipe::Variant processObject(const cos::object& object);
// Adds each key of the dictionary the map does not hold yet.
void convertMap(fvpipe::VariantMap& target, const cos::dictionary& dictionary);
// The data decoded, all of it, with the dictionary; the entries that say how
// the stored data is encoded ("Filter", "DecodeParms") are left out and
// "Length" counts the decoded bytes.
fvpipe::Stream convertStream(const cos::stream& stream);
// The colour space's Cos object; a Null for an empty colour space.
fvpipe::Variant convertColorSpace(const ColorSpace& space);
fvpipe::Color convertColor(const Color& color);

} // namespace acrobat::converter::to_fvpipe
