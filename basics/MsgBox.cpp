/*
 * Shows a critical alert, unless the dialog script answers it first, and tells whether an alert
 * could be seen at all.
 */
#include "basics/MsgBox.h"

#include "basics/DialogScript.h"

#include <QGuiApplication>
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

bool canBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    // Scripted mode counts even on "offscreen", as the script can answer there.
    return DialogScript::instance().isScripted() ||
           (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"));
}

} // namespace MsgBox
