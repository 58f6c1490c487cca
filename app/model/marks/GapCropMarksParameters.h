#pragma once

#include "app/model/marks/LineMarksParameters.h"

namespace app::model {

// Crop marks in the gaps between the cells of the grid.
class GapCropMarksParameters : public LineMarksParameters
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit GapCropMarksParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model
