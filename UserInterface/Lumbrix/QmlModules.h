#pragma once

class QQmlEngine;
class QmlUserInterface;

namespace lumbrix {

// Makes the library's QML modules importable on the engine; their Ui object
// shows its dialogs through the given interface.
void registerQmlModules(QQmlEngine& engine, QmlUserInterface& userInterface);

} // namespace lumbrix
