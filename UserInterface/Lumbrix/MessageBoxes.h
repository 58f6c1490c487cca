#pragma once

#include "basics/DialogScript.h"

#include <QMessageBox>

namespace lumbrix {

enum class MessageButtons { Ok, YesNo };

// Shows the call's title, text and details in a modal message box with the
// library's own button texts and returns "ok", "yes" or "no"; in scripted mode
// returns the queued answer instead.
QString askMessageBox(const DialogCall& call, QMessageBox::Icon icon, MessageButtons buttons, QWidget* parent);

} // namespace lumbrix
