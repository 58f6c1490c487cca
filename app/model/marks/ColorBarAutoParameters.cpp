/*
 * Sets up the generated bar after its base class has registered the settings shared by colour
 * bars.
 */
#include "app/model/marks/ColorBarAutoParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

ColorBarAutoParameters::ColorBarAutoParameters(toolbox::qt::model::Document* doc)
    : ColorBarBaseParameters(doc)
{
    // A spacing of 0 is allowed, so patches may touch.
    registerDataProperty("spacing", lengthVariant(units::mm, 1), lengthVariant(units::pt, 0),
                         lengthVariant(units::pt, 10000), Value);
    registerDataProperty("colorsToUse", QVariant::fromValue(CMYKAndSpot), boundNone(), boundNone(), Value);
}

} // namespace app::model
