#pragma once

#include "toolbox/units/length.h"

#include <QVariant>

namespace app::model {

// A variant holding a universal_t length of one figure in unit, the way model
// defaults and bounds are written: the length keeps the unit it is given in.
QVariant lengthVariant(toolbox::physical::units::length unit, double figure);

} // namespace app::model
