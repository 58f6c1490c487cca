/*
 * Lets scripts open the dialogs and menus of QmlUserInterface, turning script values into C++ ones
 * and calling script functions back through callScriptFunction(). Path dialogs and the popup menu
 * block and return to the script when closed. Error and yes/no messages are queued instead, so the
 * script goes on first and a yes arrives through its callback.
 */
#include "UserInterface/Lumbrix/UiObject.h"

#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "UserInterface/Lumbrix/ScriptCall.h"

#include <QQmlEngine>

namespace lumbrix {

namespace {

// Each filter is a pair such as ["Images", "png"]; a missing part becomes an empty string.
FileFilters fileFilters(const QVariantList& pairs)
{
    FileFilters filters;
    for (const QVariant& pair : pairs) {
        const QVariantList nameAndExtension = pair.toList();
        filters.append({nameAndExtension.value(0).toString(), nameAndExtension.value(1).toString()});
    }
    return filters;
}

QString textOf(const QJSValue& value)
{
    // Without this test a missing property would show up as the word "undefined".
    return value.isUndefined() || value.isNull() ? QString() : value.toString();
}

} // namespace

UiObject::UiObject(QQmlEngine& engine, QmlUserInterface* userInterface)
    : m_engine(engine)
    , m_userInterface(userInterface)
{
    // The engine may otherwise claim a parentless object handed to a script and let the garbage
    // collector delete this shared instance.
    QQmlEngine::setObjectOwnership(&DialogScript::instance(), QQmlEngine::CppOwnership);
}

DialogScript* UiObject::script() const
{
    return &DialogScript::instance();
}

void UiObject::popupMenu(const QJSValue& entries, const QPointF& screenPos)
{
    QList<PopupMenuEntry> menu;
    // A value without a length, such as a plain object, counts as 0 entries.
    const int count = entries.property("length").toInt();
    for (int i = 0; i < count; ++i) {
        const QJSValue entry = entries.property(quint32(i));
        const QJSValue enabled = entry.property("enabled");
        const QJSValue onTriggered = entry.property("onTriggered");
        // An entry is enabled unless it says otherwise, while separator and afterClose are false
        // when left out. Without a callable onTriggered the action does nothing.
        menu.append({textOf(entry.property("text")), textOf(entry.property("shortcut")),
                     enabled.isUndefined() || enabled.toBool(), entry.property("separator").toBool(),
                     [this, onTriggered] { callScriptFunction(m_engine, onTriggered); },
                     entry.property("afterClose").toBool()});
    }
    userInterface().popupMenu(menu, screenPos.toPoint());
}

void UiObject::errorMessage(const QString& title, const QString& text)
{
    afterTheCaller([this, title, text] { userInterface().errorMessage(title, text); });
}

void UiObject::yesNoMessage(const QString& title, const QString& text, const QJSValue& onYes)
{
    // The strings and the callback are captured by value, as the caller's own are gone when this
    // runs.
    afterTheCaller([this, title, text, onYes] {
        if (userInterface().yesNoMessage(title, text))
            callScriptFunction(m_engine, onYes);
    });
}

void UiObject::afterTheCaller(std::function<void()> show)
{
    // Queued even on the same thread, so no modal event loop starts inside the running script. The
    // call is dropped if this object is destroyed first.
    QMetaObject::invokeMethod(this, std::move(show), Qt::QueuedConnection);
}

QString UiObject::openFileDialog(const QString& title, const QString& startPath, const QVariantList& filters)
{
    return userInterface().openFileDialog(title, startPath, fileFilters(filters));
}

QString UiObject::saveFileDialog(const QString& title, const QString& startPath, const QVariantList& filters)
{
    return userInterface().saveFileDialog(title, startPath, fileFilters(filters));
}

QString UiObject::openFolderDialog(const QString& title, const QString& startPath)
{
    return userInterface().openFolderDialog(title, startPath);
}

void UiObject::revealFile(const QString& path)
{
    userInterface().reveal(path);
}

// The replacement is made on first need, kept for later calls and deleted with this object, its
// parent.
QmlUserInterface& UiObject::userInterface()
{
    // Window-less when the engine's host gave none or is gone.
    if (!m_userInterface)
        m_userInterface = new QmlUserInterface(nullptr, this);
    return *m_userInterface;
}

} // namespace lumbrix
