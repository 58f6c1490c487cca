#include "UserInterface/Lumbrix/QmlModules.h"

#include "UserInterface/Lumbrix/QmlUserInterface.h"

#include <QQmlEngine>

namespace lumbrix {

void registerQmlModules(QQmlEngine& engine, QmlUserInterface& userInterface)
{
    // The modules' Ui object finds the interface of its engine here.
    engine.setProperty("lumbrixUserInterface", QVariant::fromValue(&userInterface));
}

} // namespace lumbrix
