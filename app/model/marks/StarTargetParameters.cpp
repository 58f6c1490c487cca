/*
 * Starts a star target with all four corners set, 1 | 2 | 4 | 8 = 15.
 */
#include "app/model/marks/StarTargetParameters.h"

namespace app::model {

StarTargetParameters::StarTargetParameters(toolbox::qt::model::Document* doc)
    : RegistrationTargetParameters(doc, TopLeft | TopRight | BottomLeft | BottomRight, QStringLiteral("Star.pdf"))
{
}

} // namespace app::model
