/*
 * Adds the choice of plates to the text mark settings; a new mark names both CMYK and spot plates.
 */
#include "app/model/marks/PlateNamesParameters.h"

namespace app::model {

PlateNamesParameters::PlateNamesParameters(toolbox::qt::model::Document* doc)
    : TextMarkParameters(doc)
{
    registerDataProperty("colorsToUse", QVariant::fromValue(CMYKAndSpot), boundNone(), boundNone(), Value);
}

} // namespace app::model
