/*
 * Registers the stored entries behind a placed mark, taking the starting values from the Placement
 * that the derived kind passes in.
 */
#include "app/model/marks/PlacedMarkParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

PlacedMarkParameters::PlacedMarkParameters(toolbox::qt::model::Document* doc, const Placement& placement)
    : MarkParameters(doc)
{
    // One limit yields both bounds, in points even when the vertical offset starts in another
    // unit. A limit of 14400 gives -14400 pt to 14400 pt.
    const QVariant upper = lengthVariant(units::pt, placement.offsetLimit);
    const QVariant lower = lengthVariant(units::pt, -placement.offsetLimit);
    registerDataProperty("relativeToContent", placement.relativeToContent, boundNone(), boundNone(), Value);
    registerDataProperty("location", QVariant::fromValue(placement.location), boundNone(), boundNone(), Value);
    registerDataProperty("alignment", QVariant::fromValue(placement.alignment), boundNone(), boundNone(), Value);
    // The horizontal offset starts at zero for every kind; Placement can preset only the vertical
    // one.
    registerDataProperty("offsetHorizontal", lengthVariant(units::pt, 0), lower, upper, Value);
    registerDataProperty("offsetVertical", lengthVariant(placement.offsetVerticalUnit, placement.offsetVertical), lower,
                         upper, Value);
}

} // namespace app::model
