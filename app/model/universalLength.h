#pragma once

#include "toolbox/units/multi_unit.h"

#include <QVariant>

namespace app::model {

// A length of one figure in one unit: the form of the job setup's defaults,
// bounds and display figures.
toolbox::paper::universal_t universalLength(toolbox::paper::units::length unit, long double figure);

// The same in a variant, as data properties register their defaults and bounds.
QVariant lengthVariant(toolbox::paper::units::length unit, long double figure);

} // namespace app::model
