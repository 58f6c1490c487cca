#include "UserInterface/AboutPresenter.h"

#include <QCoreApplication>
#include <QTimer>

AboutPresenter::AboutPresenter()
{
    QTimer::singleShot(0, this, &AboutPresenter::changed);
}

QString AboutPresenter::version() const
{
    return QCoreApplication::translate("About", "%1 (beta)").arg(QCoreApplication::applicationVersion());
}
