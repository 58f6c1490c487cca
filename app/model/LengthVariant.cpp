/*
 * Wraps one figure and its unit as a universal_t variant for property defaults and bounds.
 */
#include "app/model/LengthVariant.h"

#include "toolbox/units/multi_unit.h"

namespace app::model {

QVariant lengthVariant(toolbox::physical::units::length unit, double figure)
{
    toolbox::paper::universal_t length;
    length.set(unit, figure);
    return QVariant::fromValue(length);
}

} // namespace app::model
