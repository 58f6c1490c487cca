#pragma once

#include "application/Steps/StepHelper.h"
#include "application/Steps/StepKind.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>

// What the program hears of a step of the kind, as Step::Handlers has it.
template <class Kind>
struct StepHandlers
{
    // Each report, in order, on the thread that reads the helper; one that
    // holds no report of the kind is dropped.
    std::function<void(const typename Kind::Report& report)> report;
    // The end, with the result (nothing when the step had none), queued to
    // the receiver's thread.
    QObject* receiver = nullptr;
    std::function<void(const std::optional<typename Kind::Result>& result)> ended;
};

// A step of the kind handed to the steps helper: the step, and its result as
// the kind's type.
template <class Kind>
class HandedStep
{
public:
    explicit HandedStep(StepPtr step)
        : m_step(std::move(step))
    {
    }

    const StepPtr& step() const { return m_step; }
    Step* operator->() const { return m_step.get(); }

    // Once the step has ended with its result; nothing while it runs, when
    // it had none, or when what came is no result of the kind.
    std::optional<typename Kind::Result> result() const
    {
        const std::optional<QByteArray> bytes = m_step->result();
        return bytes ? fromStepBytes<typename Kind::Result>(*bytes) : std::nullopt;
    }

private:
    StepPtr m_step;
};

// Hands steps to a helper for hand().
struct StepHanding
{
    static StepPtr hand(StepConnection& connection, const QByteArray& kind, const QByteArray& request,
                        Step::Handlers handlers, int descriptor)
    {
        return connection.hand(kind, request, std::move(handlers), descriptor);
    }
};

// Hands the helper a step of the kind with its request, and the descriptor
// (-1 for none), which stays open here.
template <class Kind>
HandedStep<Kind> hand(StepConnection& connection, const typename Kind::Request& request,
                      StepHandlers<Kind> handlers = {}, int descriptor = -1)
{
    static_assert(isStepKind<Kind>, "a step kind names its name, request, report and result");
    Step::Handlers untyped;
    if (handlers.report) {
        untyped.report = [report = std::move(handlers.report)](const QByteArray& bytes) {
            if (const std::optional<typename Kind::Report> given = fromStepBytes<typename Kind::Report>(bytes))
                report(*given);
        };
    }
    untyped.receiver = handlers.receiver;
    if (handlers.ended) {
        untyped.ended = [ended = std::move(handlers.ended)](const std::optional<QByteArray>& bytes) {
            ended(bytes ? fromStepBytes<typename Kind::Result>(*bytes) : std::nullopt);
        };
    }
    return HandedStep<Kind>(
        StepHanding::hand(connection, stepKindName<Kind>(), stepBytes(request), std::move(untyped), descriptor));
}

// The same to the current helper (StepConnection::current). Throws
// std::runtime_error when no helper can be had.
template <class Kind>
HandedStep<Kind> hand(const typename Kind::Request& request, StepHandlers<Kind> handlers = {}, int descriptor = -1)
{
    return hand<Kind>(*StepConnection::current(), request, std::move(handlers), descriptor);
}
