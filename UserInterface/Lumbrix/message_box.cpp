/*
 * Shows modal boxes with a single Ok button by passing the caller's texts to
 * lumbrix::askMessageBox. The two functions differ in the leading string, "info" or "alert", and
 * in the icon.
 */
#include "UserInterface/Lumbrix/message_box.h"

#include "UserInterface/Lumbrix/MessageBoxes.h"

namespace toolbox::qt::ui::message_box {

void info(const QString& caption, const QString& text, const QString& informative, QWidget* parent)
{
    lumbrix::askMessageBox({"info", caption, text, informative}, QMessageBox::Information, lumbrix::MessageButtons::Ok,
                           parent);
}

void alert(const QString& title, const QString& message, const QString& details, QWidget* parent)
{
    lumbrix::askMessageBox({"alert", title, message, details}, QMessageBox::Critical, lumbrix::MessageButtons::Ok,
                           parent);
}

} // namespace toolbox::qt::ui::message_box
