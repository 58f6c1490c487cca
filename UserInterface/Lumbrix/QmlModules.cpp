#include "UserInterface/Lumbrix/QmlModules.h"

#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "UserInterface/Lumbrix/ThemeObject.h"
#include "UserInterface/Lumbrix/UiObject.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QUrl>

#include <initializer_list>
#include <mutex>

// Outside any namespace, as the resource initialiser must be.
static void initLumbrixResources()
{
    Q_INIT_RESOURCE(lumbrix);
}

namespace lumbrix {

namespace {

constexpr const char* userInterfaceProperty = "lumbrixUserInterface";

// The controls of a module: the files of its resource folder with these names.
void registerModule(const char* uri, const char* folder, int minor, std::initializer_list<const char*> controls)
{
    for (const char* name : controls)
        qmlRegisterType(QUrl(QString("qrc:/lumbrix/%1/%2.qml").arg(folder, name)), uri, 2, minor, name);
    // The next minor version offers the same types.
    qmlRegisterModule(uri, 2, minor + 1);
}

void registerTypes()
{
    initLumbrixResources();
    // Views also use plain Qt Quick Controls (popups, scroll views); their
    // look must not follow the environment.
    QQuickStyle::setStyle("Default");
    registerModule("LumbrixUI", "LumbrixUI", 0,
                   {"Label", "Title", "Button", "CheckBox", "ClassicCheckBox", "ComboBox", "TextField", "TextArea",
                    "NumericField", "ProgressBar"});
    registerModule("LumbrixUI.Composite", "Composite", 1, {"LabelNumericField", "LabelComboBox"});
    qmlRegisterSingletonType<UiObject>("LumbrixUI", 2, 0, "Ui", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
        auto* userInterface =
            qobject_cast<QmlUserInterface*>(engine->property(userInterfaceProperty).value<QObject*>());
        return new UiObject(*engine, userInterface);
    });
    qmlRegisterSingletonType<ThemeObject>("LumbrixUI", 2, 0, "Theme",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new ThemeObject; });
}

} // namespace

void registerQmlModules(QQmlEngine& engine, QmlUserInterface& userInterface)
{
    static std::once_flag registration;
    std::call_once(registration, registerTypes);
    engine.setProperty(userInterfaceProperty, QVariant::fromValue<QObject*>(&userInterface));
}

} // namespace lumbrix
