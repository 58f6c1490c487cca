/*
 * Registers the line width, offset and colour of the trim line with their defaults and bounds.
 */
#include "app/model/marks/TrimLineParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

TrimLineParameters::TrimLineParameters(toolbox::qt::model::Document* doc)
    : MarkParameters(doc)
{
    // The default is in millimetres and the bounds in points: 0.07 mm is about 0.2 pt, well inside
    // 0 to 1000 pt.
    registerDataProperty("width", lengthVariant(units::mm, 0.07), lengthVariant(units::pt, 0),
                         lengthVariant(units::pt, 1000), Value);
    registerDataProperty("offset", lengthVariant(units::pt, 0), lengthVariant(units::pt, -1000),
                         lengthVariant(units::pt, 1000), Value);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Magenta), boundNone(), boundNone(),
                         Value);
}

} // namespace app::model
