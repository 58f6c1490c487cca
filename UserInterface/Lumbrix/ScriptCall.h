#pragma once

class QJSValue;
class QQmlEngine;

namespace lumbrix {

// Calls a function handed over by QML, if it is one. An exception it throws is
// reported as a warning of the engine, like any other script error.
void callScriptFunction(QQmlEngine& engine, QJSValue function);

} // namespace lumbrix
