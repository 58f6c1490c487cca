#pragma once

#include <QString>

class QObject;

// Refuses a request made to an object published to QML: a JavaScript error
// with the message in the engine that owns the object, or an error in the
// log when no engine does.
void raiseScriptError(const QObject& object, const QString& message);
