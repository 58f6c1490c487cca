/*
 * Permits negative margins, as far as -1000 pt.
 */
#include "app/model/marks/GapCropMarksParameters.h"

namespace app::model {

GapCropMarksParameters::GapCropMarksParameters(toolbox::qt::model::Document* doc)
    : LineMarksParameters(doc, -1000)
{
}

} // namespace app::model
