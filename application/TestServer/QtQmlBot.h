#pragma once

#include "application/TestServer/JsonRpc.h"

#include <QJsonArray>
#include <QObject>
#include <QStringList>

namespace spix {

class AnyRpcServer;
struct LocatedItem;

// Drives the running Qt Quick interface for the test server. Requests run on
// the bot's thread, the main thread, where the scenes live. Items are named by
// paths (see findItem). Every call that fails here is also gathered, for getErrors.
//
// Methods (params by position or by name):
//   existsAndVisible(path) -> bool
//   getStringProperty(path, property) -> string
//   setStringProperty(path, property, value)
//   mouseClick(path)                  left click at the item's centre
//   inputText(path, text)             types the text into the item
//   enterKey(path, key, modifiers)    a Qt::Key code and a Qt::KeyboardModifiers mask
//   takeScreenshot(path, file)        PNG of the item's area of its window
//   chooseMenuItem(path)              "<window>/<menu>/…/<item>" of a menu bar
//   getErrors() -> [string]           errors since the last call, then cleared
//   quit()                            ends the event loop with 0
class QtQmlBot : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Serves the server's requests; false when it cannot listen (see the
    // server's errorString). The bot must outlive the server.
    bool runTestServer(AnyRpcServer& server);

private:
    RpcOutcome run(const RpcRequest& request);

    struct Method;
    static const Method* findMethod(const QString& name);

    QJsonValue existsAndVisible(const QJsonArray& arguments);
    QJsonValue getStringProperty(const QJsonArray& arguments);
    QJsonValue setStringProperty(const QJsonArray& arguments);
    QJsonValue mouseClick(const QJsonArray& arguments);
    QJsonValue inputText(const QJsonArray& arguments);
    QJsonValue enterKey(const QJsonArray& arguments);
    QJsonValue takeScreenshot(const QJsonArray& arguments);
    QJsonValue chooseMenuItem(const QJsonArray& arguments);
    QJsonValue getErrors(const QJsonArray& arguments);
    QJsonValue quit(const QJsonArray& arguments);

    QStringList m_errors;
};

} // namespace spix
