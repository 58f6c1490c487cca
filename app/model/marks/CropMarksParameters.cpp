/*
 * Starts crop marks with no offset, not inverted, and with empty pages skipped.
 */
#include "app/model/marks/CropMarksParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

CropMarksParameters::CropMarksParameters(toolbox::qt::model::Document* doc)
    : LineMarksParameters(doc, 0)
{
    // Unlike the margin, whose minimum is passed as 0 above, the offset may be negative, down to
    // -1000 pt.
    registerDataProperty("offset", lengthVariant(units::mm, 0), lengthVariant(units::pt, -1000),
                         lengthVariant(units::pt, 1000), Value);
    registerDataProperty("inverted", false, boundNone(), boundNone(), Value);
    registerDataProperty("skipEmptyPages", true, boundNone(), boundNone(), Value);
}

} // namespace app::model
