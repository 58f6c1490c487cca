/*
 * Registers the perforation settings and lets the inherited margin go down to -1000 pt.
 */
#include "app/model/marks/PerforationMarksParameters.h"

namespace app::model {

namespace units = toolbox::physical::units;

PerforationMarksParameters::PerforationMarksParameters(toolbox::qt::model::Document* doc)
    : LineMarksParameters(doc, -1000)
{
    registerDataProperty("side", QVariant::fromValue(pdf::ePageSide::Top), boundNone(), boundNone(), Value);
    // The intervals start as the text "10" in millimetres; with no bounds registered, no range
    // limits them here.
    registerDataProperty("intervals",
                         QVariant::fromValue(GapValues(QStringLiteral("10"), toolbox::physical::units::mm)),
                         boundNone(), boundNone(), Value);
    registerDataProperty("dashedLine", false, boundNone(), boundNone(), Value);
    // Starts as true, whereas the setting of the same name in CustomMarkParameters starts as
    // false.
    registerDataProperty("flipOnBacks", true, boundNone(), boundNone(), Value);
}

} // namespace app::model
