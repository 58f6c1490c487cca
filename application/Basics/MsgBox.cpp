/*
 * Reports an error in a modal box, unless DialogScript answers the alert first; then no box opens
 * and nothing waits for a user.
 */
#include "application/Basics/MsgBox.h"

#include "application/Basics/DialogScript.h"

#include <QMessageBox>

namespace MsgBox {

void alert(const QString& title, const QString& message, const QString& details, QWidget* /*parent*/)
{
    if (DialogScript::instance().answer({"alert", title, message, details}))
        return;
    QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}

} // namespace MsgBox
