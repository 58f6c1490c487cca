#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace spix {

// JSON-RPC 2.0 error codes; commandFailed is the server-defined code for a
// method that could not do its work (an unknown item, a file not written).
namespace rpc_error {
constexpr int parseError = -32700;
constexpr int invalidRequest = -32600;
constexpr int methodNotFound = -32601;
constexpr int invalidParams = -32602;
constexpr int commandFailed = -32000;
} // namespace rpc_error

struct RpcError
{
    int code = rpc_error::commandFailed;
    QString message;
};

// Thrown by a method to end its call with this error.
class RpcFailure : public std::runtime_error
{
public:
    RpcFailure(int code, const QString& message);

    RpcError error() const { return {m_code, QString::fromUtf8(what())}; }

private:
    int m_code;
};

struct RpcRequest
{
    QString method;
    QJsonValue params; // an array, an object, or undefined when absent
};

// What a method gives back: its result, or the error instead.
struct RpcOutcome
{
    QJsonValue result;
    std::optional<RpcError> error;
};

// One request read from a body. A request without "id" is a notification and
// gets no JSON-RPC reply. When the body is no valid request, `error` says why
// and `id` is null unless it could be read.
struct RpcCall
{
    QJsonValue id = QJsonValue::Null;
    bool isNotification = false;
    RpcRequest request;
    std::optional<RpcError> error;
};

RpcCall parseRpcCall(const QByteArray& body);

// Runs one request and gives its outcome.
using RpcHandler = std::function<RpcOutcome(const RpcRequest&)>;

QByteArray rpcReply(const QJsonValue& id, const RpcOutcome& outcome);

} // namespace spix
