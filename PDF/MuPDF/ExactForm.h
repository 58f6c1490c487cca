#pragma once

#include <QVariant>

#include <string>

namespace mupdf {

// The bytes of a PDF value, exact to the last bit of every number, to key
// caches by: two values have the same form only when they are the same value
// of the same types. Unlike the comparison of PDF values, nothing is converted
// and numbers are not rounded.
std::string exactForm(const QVariant& value);

} // namespace mupdf
