/*
 * Checks the JSON-RPC layer by itself, without a socket. Request bodies go through parseRpcCall
 * and are described as one line of text, which the table compares with the expected call,
 * notification or error. Replies are built by rpcReply and compared as whole strings.
 */
#include "application/TestServer/JsonRpc.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString compact(const QJsonValue& value)
{
    // An absent member must read differently from a JSON null, so that "params none" and "id null"
    // stay apart.
    if (value.isUndefined())
        return "none";
    // QJsonDocument takes only arrays and objects, so the value is wrapped in an array and the
    // outer brackets are cut off again: 7 becomes [7] and then 7.
    return QString(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// "call m id 7 params [1]", "notification m params none", "error -32600 id 3".
QString describe(const spix::RpcCall& call)
{
    // The error comes first, so a refused body is described by its code and id alone, whatever
    // else the call holds.
    if (call.error)
        return QStringLiteral("error %1 id %2").arg(call.error->code).arg(compact(call.id));
    if (call.isNotification)
        return QStringLiteral("notification %1 params %2").arg(call.request.method, compact(call.request.params));
    return QStringLiteral("call %1 id %2 params %3")
        .arg(call.request.method, compact(call.id), compact(call.request.params));
}

struct CallCase
{
    const char* name;
    QByteArray body;
    QString expected;
};

// The error cases also settle which id is answered: a usable one is kept, as in "error -32600 id
// 3", while unreadable JSON, an array or an id that is itself an object gives null.
const CallCase callCases[] = {
    {"PositionalParams", R"({"jsonrpc":"2.0","id":7,"method":"m","params":[1,"a"]})", R"(call m id 7 params [1,"a"])"},
    {"NamedParams", R"({"jsonrpc":"2.0","id":"x","method":"m","params":{"path":"a"}})",
     R"(call m id "x" params {"path":"a"})"},
    {"NoParamsAndNullId", R"({"jsonrpc":"2.0","id":null,"method":"m"})", "call m id null params none"},
    {"Notification", R"({"jsonrpc":"2.0","method":"m"})", "notification m params none"},
    {"NotJson", "not json", "error -32700 id null"},
    {"EmptyBody", "", "error -32700 id null"},
    {"NestedTooDeeply", QByteArray(100000, '['), "error -32700 id null"},
    {"Batch", R"([{"jsonrpc":"2.0","id":1,"method":"m"}])", "error -32600 id null"},
    {"WrongVersionKeepsTheId", R"({"jsonrpc":"1.0","id":3,"method":"m"})", "error -32600 id 3"},
    {"ObjectId", R"({"jsonrpc":"2.0","id":{},"method":"m"})", "error -32600 id null"},
    {"MethodNotAString", R"({"jsonrpc":"2.0","id":1,"method":5})", "error -32600 id 1"},
    {"ParamsNotStructured", R"({"jsonrpc":"2.0","id":1,"method":"m","params":"a"})", "error -32600 id 1"},
};

void PrintTo(const CallCase& callCase, std::ostream* out)
{
    *out << callCase.name;
}

class JsonRpcCallCases : public testing::TestWithParam<CallCase>
{ };

} // namespace

TEST_P(JsonRpcCallCases, ReadsTheCallOrTheError)
{
    EXPECT_EQ(describe(spix::parseRpcCall(GetParam().body)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(JsonRpc, JsonRpcCallCases, testing::ValuesIn(callCases),
                         [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

TEST(JsonRpc, RepliesCarryTheIdAndTheResultOrTheError)
{
    // QJsonObject keeps its keys sorted, which fixes the order in the expected text. An empty
    // outcome, as in the second reply, still writes "result":null.
    EXPECT_EQ(spix::rpcReply(7, {true, {}}), R"({"id":7,"jsonrpc":"2.0","result":true})");
    EXPECT_EQ(spix::rpcReply("a", {}), R"({"id":"a","jsonrpc":"2.0","result":null})");
    EXPECT_EQ(spix::rpcReply(QJsonValue(), {{}, spix::RpcError{-32700, "Parse error"}}),
              R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})");
}
