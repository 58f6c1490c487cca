/*
 * Wraps a turned rotation back below 360; the added 360 absorbs negative turns: 90 by -180 gives
 * 270.
 */
#include "PDF/Imposition/CellRotation.h"

namespace pdf::imposition {

std::int32_t turnedClockwise(std::int32_t rotation, std::int32_t degrees)
{
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return rotation;
    return (rotation + degrees % 360 + 360) % 360;
}

} // namespace pdf::imposition
