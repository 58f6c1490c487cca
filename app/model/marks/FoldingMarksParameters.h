#pragma once

#include "app/model/marks/LineMarksParameters.h"

namespace app::model {

// Marks at the folds of a booklet sheet.
class FoldingMarksParameters : public LineMarksParameters
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit FoldingMarksParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model
