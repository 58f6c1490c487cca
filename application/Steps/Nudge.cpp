/*
 * Hands the helper a Nudge, without waiting for its answer.
 */
#include "application/Steps/Nudge.h"

#include "application/Steps/HandedStep.h"

#include <stdexcept>

void nudgeStepHelper()
{
    try {
        hand<Nudge>({});
    } catch (const std::runtime_error&) {
        // What waits says so.
    }
}
