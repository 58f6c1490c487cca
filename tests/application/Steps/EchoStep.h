#pragma once

#include "application/Steps/ServedStep.h"

#include <QString>

#include <string_view>
#include <tuple>

namespace folvane::test {

// The kind the step tests hand: a text back for a text. Its report and its
// result are types of their own, so that one cannot pass for the other.
struct Echo
{
    static constexpr std::string_view name = "echo";
    struct Request
    {
        QString text;

        static constexpr auto fields = [](auto& s) { return std::tie(s.text); };
    };
    struct Report
    {
        qint32 done = 0;

        static constexpr auto fields = [](auto& s) { return std::tie(s.done); };
    };
    struct Result
    {
        QString text;

        static constexpr auto fields = [](auto& s) { return std::tie(s.text); };
    };
    static Result serve(ServedStep<Echo>& step, const Request& request);
};

} // namespace folvane::test
