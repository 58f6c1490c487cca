#include "UserInterface/Lumbrix/ScriptCall.h"

#include <QDebug>
#include <QJSValue>
#include <QQmlEngine>
#include <QQmlError>
#include <QUrl>

namespace lumbrix {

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
    if (engine.outputWarningsToStandardError())
        qWarning().noquote() << warning.toString();
    emit engine.warnings({warning});
}

} // namespace lumbrix
