// Step kinds as types: a request, a report or a result of another type than
// the kind names does not compile, neither where the program hands a step nor
// where the helper serves it, and the helper's table names each kind once.
#include "application/Steps/HandedStep.h"
#include "application/Steps/Nudge.h"
#include "application/Steps/ServedStep.h"
#include "tests/application/Steps/EchoStep.h"
#include "tests/application/Steps/StepRoundTrip.h"

#include <QString>

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

using folvane::test::Echo;

// Served on another kind's request.
struct Misread
{
    static constexpr std::string_view name = "misread";
    using Request = Echo::Request;
    using Report = NoData;
    using Result = Echo::Result;
    // The parameter is Echo::Result where Request is Echo::Request, so isServedKind must turn this
    // kind down.
    static Result serve(ServedStep<Misread>& step, const Echo::Result& result);
};

// Served as a step of another kind.
struct Borrowed
{
    // Deliberately the name Echo has, so that a table holding both gives namesDiffer a duplicate
    // to find.
    static constexpr std::string_view name = "echo";
    using Request = Echo::Request;
    using Report = Echo::Report;
    using Result = Echo::Result;
    static Result serve(ServedStep<Echo>& step, const Request& request);
};

// False unless the specialization below fits: its void_t argument drops out without a compile
// error when the call it spells is ill-formed. The next two traits work alike, which lets a
// refused type be asserted on instead of breaking the build.
template <class Kind, class Request, class = void>
struct Handable : std::false_type
{
};

template <class Kind, class Request>
struct Handable<Kind, Request, std::void_t<decltype(hand<Kind>(std::declval<const Request&>()))>> : std::true_type
{
};

template <class Kind, class Report, class = void>
struct Reportable : std::false_type
{
};

template <class Kind, class Report>
struct Reportable<Kind, Report,
                  std::void_t<decltype(std::declval<ServedStep<Kind>&>().report(std::declval<const Report&>()))>>
    : std::true_type
{
};

template <class Kind, class Result, class = void>
struct EndsWith : std::false_type
{
};

// Result here is the handler's whole parameter type, an optional by const reference in the
// assertions below; the trait asks whether a function pointer taking it can be assigned to ended.
template <class Kind, class Result>
struct EndsWith<Kind, Result,
                std::void_t<decltype(std::declval<StepHandlers<Kind>&>().ended = std::declval<void (*)(Result)>())>>
    : std::true_type
{
};

// Each trait is also asserted true for the right type, since one that was false for everything
// would pass the negated lines.
static_assert(Handable<Echo, Echo::Request>::value);
static_assert(!Handable<Echo, Echo::Result>::value, "a request of another type is handed");
static_assert(!Handable<Echo, QString>::value, "a request's value alone is handed");
static_assert(!Handable<Nudge, Echo::Request>::value, "another kind's request is handed");
static_assert(Reportable<Echo, Echo::Report>::value);
static_assert(!Reportable<Echo, Echo::Result>::value, "a report of another type is sent");
static_assert(EndsWith<Echo, const std::optional<Echo::Result>&>::value);
static_assert(!EndsWith<Echo, const std::optional<Echo::Report>&>::value, "a result of another type is taken");
static_assert(isServedKind<Echo>);
static_assert(!isServedKind<Misread>, "a kind is served on another request");
static_assert(!isServedKind<Borrowed>, "a kind is served as another");
static_assert(stepKind::namesDiffer<Echo, Misread, Nudge>());
static_assert(!stepKind::namesDiffer<Echo, Misread, Borrowed>(), "two kinds of a table have one name");

TEST(StepKindTest, TheNudgeComesBackThroughTheWireAsItWent)
{
    EXPECT_TRUE(folvane::test::RoundTrip<Nudge>::request({}));
    EXPECT_TRUE(folvane::test::RoundTrip<Nudge>::result({}));
}

// What comes is no value of the kind: more, less or another.
TEST(StepKindTest, BytesThatHoldNoWholeValueOfTheTypeGiveNone)
{
    const QByteArray request = stepBytes(Echo::Request{"hello"});
    // The value_or turns a failed read into an empty text, so the comparison fails instead of
    // reaching into an empty optional.
    EXPECT_EQ(fromStepBytes<Echo::Request>(request).value_or(Echo::Request()).text, "hello");
    // A whole value with a further one behind it is refused, as is one cut by a single byte.
    EXPECT_FALSE(fromStepBytes<Echo::Request>(request + stepBytes(qint32(1))));
    EXPECT_FALSE(fromStepBytes<Echo::Request>(request.left(request.size() - 1)));
    EXPECT_FALSE(fromStepBytes<Echo::Report>(request));
    using Either = std::variant<Echo::Report, Echo::Result>;
    EXPECT_EQ(fromStepBytes<Either>(stepBytes(Either(Echo::Result{"x"})))->index(), 1u);
    QByteArray unknown = stepBytes(Either(Echo::Result{"x"}));
    // The leading byte tells which alternative follows. Two alternatives leave 0 and 1 as valid
    // indexes, so 2 names none and the read gives nothing.
    unknown[0] = char(2);
    EXPECT_FALSE(fromStepBytes<Either>(unknown));
}

} // namespace
