#pragma once

#include "application/Steps/StepKind.h"

// The helper's own step: it asks the helper's threads to make room for steps
// that wait behind stuck ones (StepThreads::nudge), and the helper answers it
// at once, as it reads it, which tells that the helper runs at all.
struct Nudge
{
    static constexpr std::string_view name = "nudge";
    using Request = NoData;
    using Report = NoData;
    using Result = NoData;
};
