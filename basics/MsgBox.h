#pragma once

#include <QString>

class QWidget;

namespace MsgBox {

// A modal critical alert with one "OK" button showing the message and the
// details; returns when it is closed. The title and the parent are not shown
// or used, as with the native alert it stands in for. In scripted mode the
// alert is only recorded (the title included).
void alert(const QString& title, const QString& message, const QString& details, QWidget* parent);

// False where nobody could see, and so close, an alert: on a platform without
// a screen (the one chosen on a machine without a display) outside scripted mode.
bool canBeSeen();

} // namespace MsgBox
