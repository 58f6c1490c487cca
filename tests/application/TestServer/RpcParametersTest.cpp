/*
 * Checks how the params of an RPC request are matched against a declared parameter list. check()
 * turns JSON text into a value, passes it to checkedArguments() and folds both outcomes, the
 * ordered arguments or the failure message, into one string, so that a table of input and expected
 * text covers them.
 */
#include "application/TestServer/RpcParameters.h"

#include "application/TestServer/JsonRpc.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using spix::ParameterType;

namespace {

// The order counts: named arguments come out in it, so {"key": 3, "path": "a"} becomes ["a",3].
const std::vector<spix::Parameter> declared = {{"path", ParameterType::String}, {"key", ParameterType::Integer}};

// The arguments as compact JSON, or "invalid: <message>".
QString check(const QByteArray& params)
{
    const QJsonDocument document = QJsonDocument::fromJson(params);
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    try {
        return QString(QJsonDocument(spix::checkedArguments(value, declared)).toJson(QJsonDocument::Compact));
    } catch (const spix::RpcFailure& failure) {
        // The code is checked here for each refused input, so the table needs to hold only
        // messages.
        EXPECT_EQ(failure.error().code, spix::rpc_error::invalidParams);
        return "invalid: " + failure.error().message;
    }
}

} // namespace

TEST(RpcParameters, TakesParamsByPositionOrByNameAndChecksThem)
{
    // 1e12 is a whole number but does not fit in 32 bits, and is refused like 1.5.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(["a/b", 16777220])", R"(["a/b",16777220])"},
        {R"({"key": 3, "path": "a"})", R"(["a",3])"},
        {R"(["a"])", "invalid: expected 2 parameters, got 1 parameter"},
        {R"(["a", 1, 2])", "invalid: expected 2 parameters, got 3 parameters"},
        {R"([1, 1])", "invalid: parameter 'path' must be a string"},
        {R"(["a", "1"])", "invalid: parameter 'key' must be an integer"},
        {R"(["a", 1.5])", "invalid: parameter 'key' must be an integer"},
        {R"(["a", 1e12])", "invalid: parameter 'key' must be an integer"},
        {R"(["a", null])", "invalid: parameter 'key' must be an integer"},
        {R"({"path": "a"})", "invalid: parameter 'key' is missing"},
        {R"({"path": "a", "key": 1, "extra": 2})", "invalid: unknown parameter 'extra'"},
    };
    for (const auto& [params, expected] : cases)
        EXPECT_EQ(check(params), expected) << params.toStdString();
}

TEST(RpcParameters, AbsentParamsAreNoParameters)
{
    // Undefined is what QJsonObject yields for a key that is not there, as in a request without
    // "params".
    EXPECT_TRUE(spix::checkedArguments(QJsonValue(QJsonValue::Undefined), {}).isEmpty());
    EXPECT_THROW(spix::checkedArguments(QJsonValue(QJsonValue::Undefined), declared), spix::RpcFailure);
}
