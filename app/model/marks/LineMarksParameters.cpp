/*
 * Registers the settings shared by line marks, with defaults in millimetres and bounds in points.
 */
#include "app/model/marks/LineMarksParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

LineMarksParameters::LineMarksParameters(toolbox::qt::model::Document* doc, double marginMinimum)
    : MarkParameters(doc)
{
    // One upper bound serves margin, length and width: 1000 pt, about 353 mm.
    const QVariant limit = lengthVariant(units::pt, 1000);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration), boundNone(), boundNone(),
                         Value);
    // Only this lower bound varies by kind: 0 forbids a negative margin, while -1000 allows one.
    registerDataProperty("margin", lengthVariant(units::mm, 2), lengthVariant(units::pt, marginMinimum), limit, Value);
    registerDataProperty("length", lengthVariant(units::mm, 3), lengthVariant(units::pt, 0), limit, Value);
    // 0.07 mm is about 0.2 pt.
    registerDataProperty("width", lengthVariant(units::mm, 0.07), lengthVariant(units::pt, 0), limit, Value);
    registerDataProperty("outsideOnly", false, boundNone(), boundNone(), Value);
}

} // namespace app::model
