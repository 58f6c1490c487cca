/*
 * Shows a modal message box and turns the button pressed into a word, unless the dialog script has
 * an answer, which is returned as it stands.
 */
#include "UserInterface/Lumbrix/MessageBoxes.h"

#include "basics/Translate.h"

#include <QPushButton>

namespace lumbrix {

QString askMessageBox(const DialogCall& call, QMessageBox::Icon icon, MessageButtons buttons, QWidget* parent)
{
    if (auto answer = DialogScript::instance().answer(call))
        return *answer;

    QMessageBox box(icon, call.title, call.text, QMessageBox::NoButton, parent);
    box.setInformativeText(call.details);
    if (buttons == MessageButtons::Ok) {
        box.addButton(translate("LumbrixUI", "OK"), QMessageBox::AcceptRole);
        box.exec();
        return "ok";
    }
    QPushButton* yes = box.addButton(translate("LumbrixUI", "Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(translate("LumbrixUI", "No"), QMessageBox::NoRole);
    // Enter answers yes at first, while Escape or closing the box counts as a click on No.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? "yes" : "no";
}

} // namespace lumbrix
