/*
 * Reads one JSON-RPC 2.0 call from a body and writes the reply to it. parseRpcCall() reports
 * problems in the call's error instead of throwing, and fills the request only when all checks
 * have passed. The id it read is what rpcReply() takes to match a reply to its call.
 */
#include "application/TestServer/JsonRpc.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace spix {

namespace {

RpcCall invalid(RpcCall call, const QString& message)
{
    // The call is a copy that keeps the id and notification flag read so far.
    call.error = RpcError{rpc_error::invalidRequest, message};
    return call;
}

} // namespace

// The message is kept as UTF-8, which error() converts back.
RpcFailure::RpcFailure(int code, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_code(code)
{
}

RpcCall parseRpcCall(const QByteArray& body)
{
    RpcCall call;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        call.error = RpcError{rpc_error::parseError, QStringLiteral("Parse error: %1").arg(parseError.errorString())};
        return call;
    }
    if (document.isArray())
        return invalid(call, QStringLiteral("Batch requests are not supported"));
    const QJsonObject object = document.object();

    call.isNotification = !object.contains(QLatin1String("id"));
    const QJsonValue id = object.value(QLatin1String("id"));
    // An "id" of null is still a request; only a missing one makes a notification.
    if (!call.isNotification && !id.isString() && !id.isDouble() && !id.isNull())
        return invalid(call, QStringLiteral("Invalid request: \"id\" must be a string, a number or null"));
    // Set before the remaining checks, so that their errors carry the id.
    if (!call.isNotification)
        call.id = id;

    if (object.value(QLatin1String("jsonrpc")) != QLatin1String("2.0"))
        return invalid(call, QStringLiteral("Invalid request: \"jsonrpc\" must be \"2.0\""));
    const QJsonValue method = object.value(QLatin1String("method"));
    if (!method.isString())
        return invalid(call, QStringLiteral("Invalid request: \"method\" must be a string"));
    const QJsonValue params = object.value(QLatin1String("params"));
    // Parameters may be missing, but an explicit null is refused.
    if (!params.isUndefined() && !params.isArray() && !params.isObject())
        return invalid(call, QStringLiteral("Invalid request: \"params\" must be an array or an object"));

    call.request = RpcRequest{method.toString(), params};
    return call;
}

QByteArray rpcReply(const QJsonValue& id, const RpcOutcome& outcome)
{
    QJsonObject reply{{QLatin1String("jsonrpc"), QLatin1String("2.0")}, {QLatin1String("id"), id}};
    // A reply holds either an error or a result. An undefined result becomes null, since inserting
    // undefined would leave the key out.
    if (outcome.error)
        reply.insert(QLatin1String("error"), QJsonObject{{QLatin1String("code"), outcome.error->code},
                                                         {QLatin1String("message"), outcome.error->message}});
    else
        reply.insert(QLatin1String("result"), outcome.result.isUndefined() ? QJsonValue() : outcome.result);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace spix
