/*
 * Builds Qt mouse and key events and sends them to an item's window, which passes them on to its
 * scene. sendEvent() delivers synchronously, so the handlers have run when these functions return.
 * Key input first moves the active focus, because the window gives key events to the focused item.
 */
#include "application/TestServer/ItemInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace spix {

namespace {

void sendMouse(QQuickWindow* window, QEvent::Type type, const QPointF& scenePosition, Qt::MouseButtons buttons)
{
    // The window's own coordinates are the scene's, so the position serves as both local and
    // window position.
    QMouseEvent event(type, scenePosition, scenePosition, window->mapToGlobal(scenePosition.toPoint()), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void sendKey(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(window, &release);
}

bool isPrintableLatin1(uint code)
{
    // Leaves out the control ranges 0x00 to 0x1f and 0x7f to 0x9f.
    return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff);
}

// Qt's codes for printable Latin-1 keys are their upper-case characters.
int keyOfCharacter(uint code)
{
    // 'a' (0x61) gives 0x41, which is Qt::Key_A. The upper case of 0xff is 0x178, outside Latin-1,
    // so it gives Key_unknown.
    const uint upper = QChar::toUpper(code);
    return isPrintableLatin1(upper) ? static_cast<int>(upper) : Qt::Key_unknown;
}

// The text a keyboard gives with the key: its character for a printable key
// without Control, the control character of the editing keys, else nothing.
QString textOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        break;
    }
    if (!isPrintableLatin1(static_cast<uint>(key)) || modifiers.testFlag(Qt::ControlModifier))
        return {};
    // Key_A gives "a", and "A" with Shift.
    const QChar character(key);
    return modifiers.testFlag(Qt::ShiftModifier) ? QString(character) : QString(character.toLower());
}

} // namespace

void clickItem(QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    sendMouse(item->window(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    // The buttons are those still held after the event, hence none on release.
    sendMouse(item->window(), QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

void typeText(QQuickItem* item, const QString& text)
{
    item->forceActiveFocus(Qt::OtherFocusReason);
    // Whole code points keep a surrogate pair together as one key press.
    for (uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // Capitals are sent without Shift; the event's text carries the case.
        sendKey(item->window(), keyOfCharacter(code), Qt::NoModifier, character);
    }
}

void pressKey(QQuickItem* item, int key, Qt::KeyboardModifiers modifiers)
{
    item->forceActiveFocus(Qt::OtherFocusReason);
    sendKey(item->window(), key, modifiers, textOfKey(key, modifiers));
}

} // namespace spix
