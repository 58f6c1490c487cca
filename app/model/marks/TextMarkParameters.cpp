/*
 * Places a new text mark at the near end of the content's left side and registers its font size, 4
 * to 72, and flip.
 */
#include "app/model/marks/TextMarkParameters.h"

namespace app::model {

TextMarkParameters::TextMarkParameters(toolbox::qt::model::Document* doc)
    : PlacedMarkParameters(doc, Placement{true, pdf::eSheetSide::Left, pdf::eSheetSideAlign::Near,
                                          toolbox::physical::units::pt, 0, 14400})
{
    registerDataProperty("fontSize", 9.0, 4.0, 72.0, Value);
    registerDataProperty("flip", false, boundNone(), boundNone(), Value);
}

} // namespace app::model
