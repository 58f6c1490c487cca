#pragma once

#include "application/Steps/StepKind.h"
#include "application/Steps/StepServer.h"

#include <atomic>
#include <optional>
#include <type_traits>

// A step of the kind as the steps helper runs it (Kind::serve): what it has of
// the program that handed it (StepContext), its reports of the kind's type.
template <class Kind>
class ServedStep
{
public:
    explicit ServedStep(StepContext& context)
        : m_context(context)
    {
    }

    // The descriptor handed with the step, open until the step ends; -1 for none.
    int descriptor() const { return m_context.descriptor(); }
    // Set once the program stops the step, or has gone.
    const std::atomic_bool& stopRequested() const { return m_context.stopRequested(); }
    void report(const typename Kind::Report& report)
    {
        static_assert(!std::is_same_v<typename Kind::Report, NoData>, "the kind has no reports");
        m_context.report(stepBytes(report));
    }
    // What its child asks of the program.
    ChildGate& child() { return m_context; }

private:
    StepContext& m_context;
};

namespace stepKind {

template <class Kind, class = void>
struct IsServed : std::false_type
{
};

template <class Kind>
struct IsServed<Kind, std::void_t<decltype(&Kind::serve)>>
    : std::is_same<decltype(&Kind::serve), typename Kind::Result (*)(ServedStep<Kind>&, const typename Kind::Request&)>
{
};

} // namespace stepKind

// Whether the kind's serve takes a step of its own kind and its own request,
// and gives its own result.
template <class Kind>
constexpr bool isServedKind = stepKind::IsServed<Kind>::value;

// Makes the kind known to the helper: Kind::serve runs each of its steps, on
// the request that came with it; a step whose request is none of the kind's
// could not run.
template <class Kind>
void serveStepKind()
{
    static_assert(isStepKind<Kind>, "a step kind names its name, request, report and result");
    static_assert(isServedKind<Kind>,
                  "a step kind is served on its own request, with its own reports, to its own result");
    registerStepKind(stepKindName<Kind>(), [](StepContext& context) -> std::optional<QByteArray> {
        const std::optional<typename Kind::Request> request = fromStepBytes<typename Kind::Request>(context.request());
        if (!request)
            return std::nullopt;
        ServedStep<Kind> step(context);
        return stepBytes(Kind::serve(step, *request));
    });
}

// The helper's table of step kinds: every kind it serves, each once.
template <class... Kinds>
void serveStepKinds()
{
    static_assert(stepKind::namesDiffer<Kinds...>(), "two step kinds of the table have one name");
    (serveStepKind<Kinds>(), ...);
}
