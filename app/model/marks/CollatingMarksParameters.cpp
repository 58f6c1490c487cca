/*
 * Gives new collating marks their starting values and the limits of their size.
 */
#include "app/model/marks/CollatingMarksParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

CollatingMarksParameters::CollatingMarksParameters(toolbox::qt::model::Document* doc)
    : MarkParameters(doc)
{
    // The default is in points, 9 pt or 3.175 mm; the lower bound of 1 pt keeps the squares from
    // shrinking to nothing.
    registerDataProperty("size", lengthVariant(units::pt, 9), lengthVariant(units::pt, 1),
                         lengthVariant(units::pt, 100), Value);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration), boundNone(), boundNone(),
                         Value);
    registerDataProperty("addNumbers", true, boundNone(), boundNone(), Value);
}

} // namespace app::model
