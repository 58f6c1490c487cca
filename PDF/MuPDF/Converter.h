#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/Stream.h"

#include <QVariant>
#include <QVariantMap>

// Translation between the engine-neutral PDF values carried in QVariant and
// MuPDF objects.
namespace mupdf::converter {

// Reading; nothing in the source changes. A reference survives only when it is
// the object handed in: everything below it is read by value. An object met
// again inside itself (a reference cycle) reads as an invalid QVariant.
QVariant convertObject(pdf_obj* object);
QVariantMap convertDictionary(pdf_obj* dictionary);
// The stream's raw (still filtered) bytes and its dictionary; stream must be
// the indirect reference MuPDF keeps streams under.
pdf::StreamPtr convertStream(pdf_obj* stream);
pdf::ColorSpacePtr convertColorSpace(pdf_obj* description);

// Writing into target. Null values write nothing; a pdf::ReferencePtr makes
// the value it holds an indirect object; a stream is always a new indirect
// object. Throws std::runtime_error "Unsupported QVariant type".
void convertDictionary(pdf_document* target, pdf_obj* dictionary, const QVariantMap& map);
ObjHandle convertStream(pdf_document* target, const pdf::StreamPtr& stream);
// The description as a new indirect object; empty for a null description.
ObjHandle convertColorSpace(pdf_document* target, const pdf::ColorSpacePtr& space);

} // namespace mupdf::converter
