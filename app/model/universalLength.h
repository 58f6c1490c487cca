#pragma once

#include "toolbox/units/multi_unit.h"

namespace app::model {

// A length of one figure in one unit: the form of the job setup's defaults,
// bounds and display figures.
toolbox::paper::universal_t universalLength(toolbox::paper::units::length unit, long double figure);

} // namespace app::model
