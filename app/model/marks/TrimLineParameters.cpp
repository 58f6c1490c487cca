#include "app/model/marks/TrimLineParameters.h"

namespace app::model {

namespace units = toolbox::physical::units;

TrimLineParameters::TrimLineParameters(toolbox::qt::model::Document* doc)
    : MarkParameters(doc)
{
    registerDataProperty("width", lengthValue(units::mm, 0.07), lengthValue(units::pt, 0), lengthValue(units::pt, 1000),
                         Value);
    registerDataProperty("offset", lengthValue(units::pt, 0), lengthValue(units::pt, -1000),
                         lengthValue(units::pt, 1000), Value);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Magenta), boundNone(), boundNone(),
                         Value);
}

} // namespace app::model
