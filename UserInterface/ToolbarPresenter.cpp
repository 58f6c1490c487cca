/*
 * Stores the shown tab's index; clamping comes before comparing, so 7 while at 3 signals nothing.
 */
#include "UserInterface/ToolbarPresenter.h"

#include <QtGlobal>

ToolbarPresenter::ToolbarPresenter(QObject* parent)
    : QObject(parent)
{
}

void ToolbarPresenter::setCurrentTab(int tab)
{
    const int bounded = qBound(0, tab, 3);
    if (bounded == m_currentTab)
        return;
    m_currentTab = bounded;
    emit currentTabChanged();
}
