/*
 * Allows the margin to go down to -1000 pt.
 */
#include "app/model/marks/FoldingMarksParameters.h"

namespace app::model {

FoldingMarksParameters::FoldingMarksParameters(toolbox::qt::model::Document* doc)
    : LineMarksParameters(doc, -1000)
{
}

} // namespace app::model
