#pragma once

#include "app/model/marks/RegistrationTargetParameters.h"

namespace app::model {

// Star targets at the sheet corners chosen in `mask`.
class StarTargetParameters : public RegistrationTargetParameters
{
    Q_OBJECT

public:
    enum eStarTargetPosition : int { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

    Q_INVOKABLE explicit StarTargetParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model
