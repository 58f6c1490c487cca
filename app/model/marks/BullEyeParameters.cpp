/*
 * Starts a bull's-eye mark with both position bits set, 1 | 2 = 3.
 */
#include "app/model/marks/BullEyeParameters.h"

namespace app::model {

BullEyeParameters::BullEyeParameters(toolbox::qt::model::Document* doc)
    : RegistrationTargetParameters(doc, Corners | Center, QStringLiteral("BullEye.pdf"))
{
}

} // namespace app::model
