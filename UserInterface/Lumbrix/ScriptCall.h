#pragma once

class QJSValue;
class QObject;
class QQmlEngine;
class QString;

namespace lumbrix {

// Calls a function handed over by QML, if it is one. An exception it throws is
// reported as a warning of the engine, like any other script error.
void callScriptFunction(QQmlEngine& engine, QJSValue function);

// A warning for the script calling into `context`, reported as the engine reports
// its own warnings; printed only when no engine has `context`.
void warnCallingScript(const QObject& context, const QString& text);

} // namespace lumbrix
