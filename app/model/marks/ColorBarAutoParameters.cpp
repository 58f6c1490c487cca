#include "app/model/marks/ColorBarAutoParameters.h"


namespace app::model {

namespace units = toolbox::physical::units;

ColorBarAutoParameters::ColorBarAutoParameters(toolbox::qt::model::Document* doc)
    : ColorBarBaseParameters(doc)
{
    registerDataProperty("spacing", lengthValue(units::mm, 1), lengthValue(units::pt, 0),
                         lengthValue(units::pt, 10000), Value);
    registerDataProperty("colorsToUse", QVariant::fromValue(CMYKAndSpot), boundNone(), boundNone(), Value);
}

} // namespace app::model
