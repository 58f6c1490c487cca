/*
 * Holds the one current length unit of the process, in an instance created on first use, and
 * signals its changes.
 */
#include "toolbox/qt/ui/DataProvidersManager.h"

namespace toolbox::qt::ui {

DataProvidersManager& DataProvidersManager::instance()
{
    static DataProvidersManager manager;
    return manager;
}

void DataProvidersManager::setCurrentUnits(toolbox::physical::units::length units)
{
    if (units == m_currentUnits)
        return;
    m_currentUnits = units;
    emit systemUnitsChanged();
}

} // namespace toolbox::qt::ui
