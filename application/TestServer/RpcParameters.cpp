/*
 * Turns a request's params into one array in declaration order, whichever of the two forms the
 * caller used. Both forms send each value through the same type check, and the first mismatch
 * throws, so a partly filled array never reaches the caller.
 */
#include "application/TestServer/RpcParameters.h"

#include "application/TestServer/JsonRpc.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace spix {

namespace {

[[noreturn]] void invalidParams(const QString& message)
{
    throw RpcFailure(rpc_error::invalidParams, message);
}

// JSON numbers arrive as doubles, so an integer is a whole number within int's range: 3.0 passes,
// 3.5 and 2147483648 do not.
bool isInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

QJsonValue checkedValue(const QJsonValue& value, const Parameter& parameter)
{
    const bool fits = parameter.type == ParameterType::String ? value.isString() : isInteger(value);
    if (!fits)
        invalidParams(QStringLiteral("parameter '%1' must be %2")
                          .arg(parameter.name, parameter.type == ParameterType::String ? QStringLiteral("a string")
                                                                                       : QStringLiteral("an integer")));
    return value;
}

QString countText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 parameter") : QStringLiteral("%1 parameters").arg(count);
}

} // namespace

QJsonArray checkedArguments(const QJsonValue& params, const std::vector<Parameter>& declared)
{
    QJsonArray arguments;
    if (params.isObject()) {
        const QJsonObject named = params.toObject();
        // Unknown names are looked for before missing ones, so a misspelt name is reported as such
        // and not as the absence of the right one.
        for (auto it = named.begin(); it != named.end(); ++it)
            if (std::none_of(declared.begin(), declared.end(), [&](const Parameter& p) { return p.name == it.key(); }))
                invalidParams(QStringLiteral("unknown parameter '%1'").arg(it.key()));
        for (const Parameter& parameter : declared) {
            // A name given with a null value counts as present and then fails the type check.
            if (!named.contains(parameter.name))
                invalidParams(QStringLiteral("parameter '%1' is missing").arg(parameter.name));
            arguments.append(checkedValue(named.value(parameter.name), parameter));
        }
        return arguments;
    }

    // Anything that is not an array becomes an empty one here, so absent params suit a method that
    // declares none.
    const QJsonArray positional = params.toArray();
    if (static_cast<std::size_t>(positional.size()) != declared.size())
        invalidParams(
            QStringLiteral("expected %1, got %2").arg(countText(declared.size()), countText(positional.size())));
    for (std::size_t i = 0; i < declared.size(); ++i)
        arguments.append(checkedValue(positional.at(static_cast<int>(i)), declared[i]));
    return arguments;
}

} // namespace spix
