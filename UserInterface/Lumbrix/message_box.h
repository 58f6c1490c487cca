#pragma once

#include <QString>

class QWidget;

// Modal boxes of the model framework's interface, shown over the parent (none
// for a window of their own); in scripted mode only recorded.
namespace toolbox::qt::ui::message_box {

// An information box with the informative text under the text.
void info(const QString& caption, const QString& text, const QString& informative, QWidget* parent);

// The interface's error alert: the message with the details under it.
void alert(const QString& title, const QString& message, const QString& details, QWidget* parent);

} // namespace toolbox::qt::ui::message_box
