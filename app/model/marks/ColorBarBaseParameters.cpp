/*
 * Registers what colour bars have in common, after passing the base class a default placement on
 * the left side of the sheet.
 */
#include "app/model/marks/ColorBarBaseParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::physical::units;

ColorBarBaseParameters::ColorBarBaseParameters(toolbox::qt::model::Document* doc)
    : PlacedMarkParameters(doc, Placement{true, pdf::eSheetSide::Left, pdf::eSheetSideAlign::Near, units::pt, 0, 10000})
{
    registerDataProperty("tiled", false, boundNone(), boundNone(), Value);
    // 10 mm is about 28.3 pt, well inside the range of 0 to 10000 pt.
    registerDataProperty("size", lengthVariant(units::mm, 10), lengthVariant(units::pt, 0),
                         lengthVariant(units::pt, 10000), Value);
}

} // namespace app::model
