#include "application/Basics/MsgBox.h"

#include <QMessageBox>

namespace MsgBox {

void alert(const QString& /*title*/, const QString& message, const QString& details, QWidget* /*parent*/)
{
    QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok);
    box.setInformativeText(details);
    box.exec();
}

} // namespace MsgBox
