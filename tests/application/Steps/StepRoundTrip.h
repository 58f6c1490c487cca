#pragma once

#include "application/Steps/StepKind.h"
#include "application/Steps/StepWire.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace folvane::test {

// The message as the other end of a socket pair reads it, through the wire
// the program and its steps helper talk over; nothing when none arrives.
std::optional<StepMessage> throughTheWire(const StepMessage& message);

// A step of the kind's request, as the helper takes it from the message that
// hands it, and its reports and result, as the program takes them, each
// through the wire and back: each comes back as it went, and is read as it
// was written. The caller checks what the values hold.
template <class Kind>
struct RoundTrip
{
    static std::optional<typename Kind::Request> request(const typename Kind::Request& request)
    {
        const StepHanded handed{stepKindName<Kind>(), stepBytes(request)};
        const std::optional<StepMessage> message = throughTheWire({StepMessage::Hand, 1, 0, stepBytes(handed)});
        if (!message)
            return std::nullopt;
        const std::optional<StepHanded> taken = fromStepBytes<StepHanded>(message->payload);
        if (!taken || taken->kind != stepKindName<Kind>())
            return std::nullopt;
        return backAsItWent(request, taken->request);
    }

    static std::optional<typename Kind::Report> report(const typename Kind::Report& report)
    {
        return back(report, StepMessage::Report);
    }

    static std::optional<typename Kind::Result> result(const typename Kind::Result& result)
    {
        return back(result, StepMessage::Ended);
    }

private:
    template <class T>
    static std::optional<T> back(const T& value, StepMessage::Type type)
    {
        const std::optional<StepMessage> message = throughTheWire({type, 1, 0, stepBytes(value)});
        return message ? backAsItWent(value, message->payload) : std::nullopt;
    }

    template <class T>
    static std::optional<T> backAsItWent(const T& value, const QByteArray& bytes)
    {
        std::optional<T> read = fromStepBytes<T>(bytes);
        EXPECT_TRUE(read) << "no whole value of the kind " << Kind::name;
        if (read) {
            EXPECT_EQ(stepBytes(*read), stepBytes(value)) << "read otherwise than written, kind " << Kind::name;
        }
        return read;
    }
};

} // namespace folvane::test
