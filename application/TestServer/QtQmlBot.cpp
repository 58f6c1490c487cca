/*
 * Runs test commands against the application's own user interface. runTestServer() gives the
 * server a handler that passes each request to run(), which finds the method by name, has its
 * arguments checked and calls the member function. Commands end by returning a value or by
 * throwing, and run() turns what is thrown into an error reply and also keeps its text in m_errors
 * until getErrors() fetches it. The path is the first argument of each command that has any.
 */
#include "application/TestServer/QtQmlBot.h"

#include "application/TestServer/AnyRpcServer.h"
#include "application/TestServer/ItemInput.h"
#include "application/TestServer/ItemPath.h"
#include "application/TestServer/ItemScreenshot.h"
#include "application/TestServer/MenuPath.h"
#include "application/TestServer/RpcParameters.h"

#include <QCoreApplication>
#include <QQmlProperty>
#include <QQuickItem>

#include <map>

namespace spix {

// One command: the parameters it takes, in the order in which the member function reads them by
// index, and that function. A change to one must be matched in the other.
struct QtQmlBot::Method
{
    std::vector<Parameter> parameters;
    QJsonValue (QtQmlBot::*run)(const QJsonArray&);
};

namespace {

[[noreturn]] void commandFailed(const QString& message)
{
    throw RpcFailure(rpc_error::commandFailed, message);
}

// Callers get an item that is not null, as a failed lookup ends the call with the lookup's own
// reason.
LocatedItem requireItem(const QJsonValue& path)
{
    const ItemLookup lookup = findItem(path.toString());
    if (!lookup)
        commandFailed(lookup.problem);
    return lookup.found;
}

// Input reaches only what a user could reach.
LocatedItem requireShownItem(const QJsonValue& path)
{
    const LocatedItem located = requireItem(path);
    if (!located.isShown())
        commandFailed(QStringLiteral("item '%1' is not visible").arg(path.toString()));
    return located;
}

// arguments: the path, the property's name, ...
[[noreturn]] void propertyFailed(const QJsonArray& arguments, const QString& what)
{
    commandFailed(QStringLiteral("property '%1' of item '%2' %3")
                      .arg(arguments.at(1).toString(), arguments.at(0).toString(), what));
}

QQmlProperty requireProperty(const LocatedItem& located, const QJsonArray& arguments)
{
    // A name that does not resolve, or that names a signal handler, is no property.
    QQmlProperty property(located.item, arguments.at(1).toString());
    if (!property.isProperty())
        commandFailed(QStringLiteral("item '%1' has no property '%2'")
                          .arg(arguments.at(0).toString(), arguments.at(1).toString()));
    return property;
}

} // namespace

const QtQmlBot::Method* QtQmlBot::findMethod(const QString& name)
{
    const Parameter path{QStringLiteral("path"), ParameterType::String};
    const Parameter property{QStringLiteral("property"), ParameterType::String};
    // Built on the first call and not changed afterwards, so the pointers given out stay valid. A
    // new command needs an entry here.
    static const std::map<QString, Method> methods = {
        {QStringLiteral("existsAndVisible"), {{path}, &QtQmlBot::existsAndVisible}},
        {QStringLiteral("getStringProperty"), {{path, property}, &QtQmlBot::getStringProperty}},
        {QStringLiteral("setStringProperty"),
         {{path, property, {QStringLiteral("value"), ParameterType::String}}, &QtQmlBot::setStringProperty}},
        {QStringLiteral("mouseClick"), {{path}, &QtQmlBot::mouseClick}},
        {QStringLiteral("inputText"), {{path, {QStringLiteral("text"), ParameterType::String}}, &QtQmlBot::inputText}},
        {QStringLiteral("enterKey"),
         {{path,
           {QStringLiteral("key"), ParameterType::Integer},
           {QStringLiteral("modifiers"), ParameterType::Integer}},
          &QtQmlBot::enterKey}},
        {QStringLiteral("takeScreenshot"),
         {{path, {QStringLiteral("file"), ParameterType::String}}, &QtQmlBot::takeScreenshot}},
        {QStringLiteral("chooseMenuItem"), {{path}, &QtQmlBot::chooseMenuItem}},
        {QStringLiteral("getErrors"), {{}, &QtQmlBot::getErrors}},
        {QStringLiteral("quit"), {{}, &QtQmlBot::quit}},
    };
    const auto found = methods.find(name);
    return found == methods.end() ? nullptr : &found->second;
}

bool QtQmlBot::runTestServer(AnyRpcServer& server)
{
    // The handler captures this, so the bot must live as long as the server may call it.
    return server.listen(this, [this](const RpcRequest& request) { return run(request); });
}

RpcOutcome QtQmlBot::run(const RpcRequest& request)
{
    // Declared outside the try block so that every catch fills it and the lines after them handle
    // all failures alike.
    RpcError error;
    try {
        const Method* method = findMethod(request.method);
        if (!method)
            throw RpcFailure(rpc_error::methodNotFound, QStringLiteral("no method '%1'").arg(request.method));
        // checkedArguments() comes first, so the command does not run if that throws.
        return {(this->*method->run)(checkedArguments(request.params, method->parameters)), {}};
    } catch (const RpcFailure& failure) {
        // Caught before std::exception, its base class, which would lose the error code.
        error = failure.error();
    } catch (const std::exception& failure) {
        error = {rpc_error::commandFailed, QString::fromUtf8(failure.what())};
    } catch (...) {
        // The connection waits for a reply, whatever went wrong.
        error = {rpc_error::commandFailed, QStringLiteral("unexpected error")};
    }
    // The reply and the kept list get the same text, such as "mouseClick: item 'main/ok' is not
    // visible". Unknown methods are recorded too.
    error.message = QStringLiteral("%1: %2").arg(request.method, error.message);
    m_errors.append(error.message);
    return {{}, error};
}

QJsonValue QtQmlBot::existsAndVisible(const QJsonArray& arguments)
{
    // A missing item or malformed path is the answer false here, not an error, so nothing is added
    // to m_errors.
    const ItemLookup lookup = findItem(arguments.at(0).toString());
    return lookup && lookup.found.isShown();
}

QJsonValue QtQmlBot::getStringProperty(const QJsonArray& arguments)
{
    // The item need not be shown to have its properties read or written.
    const QVariant value = requireProperty(requireItem(arguments.at(0)), arguments).read();
    if (!value.canConvert<QString>())
        propertyFailed(arguments, QStringLiteral("holds no text"));
    return value.toString();
}

QJsonValue QtQmlBot::setStringProperty(const QJsonArray& arguments)
{
    QQmlProperty property = requireProperty(requireItem(arguments.at(0)), arguments);
    // Text written to a list property would empty the list.
    if (property.propertyTypeCategory() != QQmlProperty::Normal)
        propertyFailed(arguments, QStringLiteral("takes no text"));
    if (!property.isWritable())
        propertyFailed(arguments, QStringLiteral("is read-only"));
    // The write converts the text to the property's type where it can, so "12" suits an integer
    // property; it gives false where it cannot.
    if (!property.write(arguments.at(2).toString()))
        propertyFailed(arguments, QStringLiteral("cannot take '%1'").arg(arguments.at(2).toString()));
    return {};
}

QJsonValue QtQmlBot::mouseClick(const QJsonArray& arguments)
{
    // The shown check and the click use the same lookup, so the click goes to the very item that
    // was checked.
    clickItem(requireShownItem(arguments.at(0)).item);
    return {};
}

QJsonValue QtQmlBot::inputText(const QJsonArray& arguments)
{
    typeText(requireShownItem(arguments.at(0)).item, arguments.at(1).toString());
    return {};
}

QJsonValue QtQmlBot::enterKey(const QJsonArray& arguments)
{
    const int key = arguments.at(1).toInt();
    const int modifiers = arguments.at(2).toInt();
    // Both numbers are checked before the item is looked up, so a bad number is reported even when
    // the path is wrong as well.
    if (key <= 0)
        throw RpcFailure(rpc_error::invalidParams, QStringLiteral("parameter 'key' must be a Qt key code"));
    // Any bit outside Qt's modifier mask is refused: 33554432 (Shift) passes, 1 does not.
    if (modifiers < 0 || (modifiers & ~Qt::KeyboardModifierMask) != 0)
        throw RpcFailure(rpc_error::invalidParams,
                         QStringLiteral("parameter 'modifiers' must be a mask of Qt keyboard modifiers"));
    pressKey(requireShownItem(arguments.at(0)).item, key, Qt::KeyboardModifiers(modifiers));
    return {};
}

QJsonValue QtQmlBot::takeScreenshot(const QJsonArray& arguments)
{
    // Visibility is not required here; saveItemScreenshot() throws its own reason when it cannot
    // write the picture, and run() reports it as commandFailed.
    saveItemScreenshot(requireItem(arguments.at(0)), arguments.at(1).toString());
    return {};
}

QJsonValue QtQmlBot::chooseMenuItem(const QJsonArray& arguments)
{
    // The qualifier picks the free function; the plain name would mean this member.
    const QString problem = spix::chooseMenuItem(arguments.at(0).toString());
    if (!problem.isEmpty())
        commandFailed(problem);
    return {};
}

QJsonValue QtQmlBot::getErrors(const QJsonArray&)
{
    // Copied before the list is cleared, so each error is reported once and the next call gives
    // only newer ones.
    const QJsonArray errors = QJsonArray::fromStringList(m_errors);
    m_errors.clear();
    return errors;
}

QJsonValue QtQmlBot::quit(const QJsonArray&)
{
    // The reply is handed to the socket thread before the loop can end.
    QCoreApplication::exit(0);
    // exit() only tells the event loop to end and returns, so this null result still goes back
    // through run().
    return {};
}

} // namespace spix
