#pragma once

#include "application/Steps/StepKind.h"

#include <QString>

#include <tuple>

// The removal of what the jobs of a killed program, or of a helper that
// ended, left in an output folder (StagedOutput::removeAbandoned), as a step
// of the helper.
struct SweepOutputFolder
{
    static constexpr std::string_view name = "output-sweep";
    struct Request
    {
        QString folder;

        static constexpr auto fields = [](auto& s) { return std::tie(s.folder); };
    };
    using Report = NoData;
    using Result = NoData;
    static Result serve(ServedStep<SweepOutputFolder>& step, const Request& request);
};
