/*
 * Builds a length by setting one unit on a default-constructed value, and wraps it in a QVariant
 * for property registration.
 */
#include "app/model/universalLength.h"

namespace app::model {

toolbox::paper::universal_t universalLength(toolbox::paper::units::length unit, long double figure)
{
    toolbox::paper::universal_t length;
    length.set(unit, figure);
    return length;
}

QVariant lengthVariant(toolbox::paper::units::length unit, long double figure)
{
    return QVariant::fromValue(universalLength(unit, figure));
}

} // namespace app::model
