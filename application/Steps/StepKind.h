#pragma once

#include "application/Steps/StepData.h"

#include <QByteArray>

#include <string_view>
#include <type_traits>

// A kind of step that the program hands its steps helper is one type, declared
// with the layer whose work it does:
//
//     struct ListFolder
//     {
//         static constexpr std::string_view name = "hot-folder-list";
//         struct Request { ... };
//         using Report = NoData;      // what the step tells as it goes
//         using Result = Listed;      // what it ends with
//         // Runs the step in the helper (ServedStep.h).
//         static Result serve(ServedStep<ListFolder>& step, const Request& request);
//     };
//
// where each struct of its request, report and result lists its fields once,
// which gives it its QDataStream operators (basics/DataStreams.h). The program hands it with hand<ListFolder>(request)
// (HandedStep.h), which gives the typed result; the helper serves the kinds
// of its table (serveStepKinds). A request, report or result of another type
// than its kind names does not compile.
template <class Kind>
class ServedStep;

namespace stepKind {

template <class Kind, class = void>
struct IsKind : std::false_type
{
};

template <class Kind>
struct IsKind<Kind,
              std::void_t<decltype(Kind::name), typename Kind::Request, typename Kind::Report, typename Kind::Result>>
    : std::true_type
{
};

template <class... Kinds>
constexpr bool namesDiffer()
{
    constexpr std::string_view names[] = {Kinds::name...};
    for (std::size_t a = 0; a < sizeof...(Kinds); ++a) {
        for (std::size_t b = a + 1; b < sizeof...(Kinds); ++b) {
            if (names[a] == names[b])
                return false;
        }
    }
    return true;
}

} // namespace stepKind

// Whether the type is a step kind: a name, a request, a report and a result.
template <class Kind>
constexpr bool isStepKind = stepKind::IsKind<Kind>::value;

// The kind's name as the message that hands a step of it holds it.
template <class Kind>
QByteArray stepKindName()
{
    return QByteArray(Kind::name.data(), int(Kind::name.size()));
}
