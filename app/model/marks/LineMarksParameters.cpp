#include "app/model/marks/LineMarksParameters.h"


namespace app::model {

namespace units = toolbox::physical::units;

LineMarksParameters::LineMarksParameters(toolbox::qt::model::Document* doc, double marginMinimum)
    : MarkParameters(doc)
{
    const QVariant limit = lengthValue(units::pt, 1000);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration), boundNone(),
                         boundNone(), Value);
    registerDataProperty("margin", lengthValue(units::mm, 2), lengthValue(units::pt, marginMinimum), limit, Value);
    registerDataProperty("length", lengthValue(units::mm, 3), lengthValue(units::pt, 0), limit, Value);
    registerDataProperty("width", lengthValue(units::mm, 0.07), lengthValue(units::pt, 0), limit, Value);
    registerDataProperty("outsideOnly", false, boundNone(), boundNone(), Value);
}

} // namespace app::model
