#include "UserInterface/Lumbrix/ScriptCall.h"

#include <QDebug>
#include <QJSValue>
#include <QQmlEngine>
#include <QQmlError>
#include <QUrl>

namespace lumbrix {

namespace {

// Printed when the engine prints its warnings, and handed to its `warnings`
// signal, which the windows turn into error reports.
void reportWarning(QQmlEngine& engine, const QQmlError& warning)
{
    if (engine.outputWarningsToStandardError())
        qWarning().noquote() << warning.toString();
    emit engine.warnings({warning});
}

} // namespace

void callScriptFunction(QQmlEngine& engine, QJSValue function)
{
    if (!function.isCallable())
        return;
    const QJSValue result = function.call();
    if (!result.isError())
        return;
    QQmlError warning;
    warning.setUrl(QUrl(result.property("fileName").toString()));
    warning.setLine(result.property("lineNumber").toInt());
    warning.setDescription(result.toString());
    reportWarning(engine, warning);
}

void warnCallingScript(const QObject& context, const QString& text)
{
    auto* engine = qobject_cast<QQmlEngine*>(qjsEngine(&context));
    if (!engine) {
        qWarning().noquote() << text;
        return;
    }
    QQmlError warning;
    warning.setDescription(text);
    reportWarning(*engine, warning);
}

} // namespace lumbrix
