/*
 * Sends a refusal to the object's JavaScript engine or the log, then returns, so the caller must
 * stop itself.
 */
#include "application/Jobs/ScriptError.h"

#include "toolbox/logger/log.h"

#include <QJSEngine>

void raiseScriptError(const QObject& object, const QString& message)
{
    if (QJSEngine* engine = qjsEngine(&object)) {
        engine->throwError(message);
        return;
    }
    toolbox::logger::error() << message;
}
