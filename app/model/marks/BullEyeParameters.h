#pragma once

#include "app/model/marks/RegistrationTargetParameters.h"

namespace app::model {

// Bull's eyes at the sheet corners and in its centre, as chosen in `mask`.
class BullEyeParameters : public RegistrationTargetParameters
{
    Q_OBJECT

public:
    enum eBullEyePosition : int { Corners = 1, Center = 2 };

    Q_INVOKABLE explicit BullEyeParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model
