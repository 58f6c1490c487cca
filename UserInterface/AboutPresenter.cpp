/*
 * Announces the version texts once from the event loop, after the constructor's caller can have
 * connected.
 */
#include "UserInterface/AboutPresenter.h"

#include "basics/BetaVersion.h"

#include <QCoreApplication>
#include <QTimer>

AboutPresenter::AboutPresenter()
{
    QTimer::singleShot(0, this, &AboutPresenter::changed);
}

QString AboutPresenter::version() const
{
    return betaVersionText(QCoreApplication::applicationVersion());
}
