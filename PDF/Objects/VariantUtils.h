#pragma once

#include <QVariant>

namespace pdf::VariantUtils {

// Deep equality of two PDF values. References are followed one level; a value
// of another type is converted to the first one's type; a null first value
// equals anything; numbers are equal within 0.0001.
bool areEqual(QVariant a, QVariant b);

} // namespace pdf::VariantUtils
