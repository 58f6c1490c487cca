#pragma once

#include "toolbox/units/length.h"

#include <QObject>

namespace toolbox::qt::ui {

// Holds the length unit the user chose for the interface; the shell sets it
// from its settings, and every units-aware data provider follows it.
class DataProvidersManager : public QObject
{
    Q_OBJECT

public:
    static DataProvidersManager& instance();

    Q_INVOKABLE toolbox::physical::units::length getCurrentUnits() const { return m_currentUnits; }
    // Announces only a different unit.
    Q_INVOKABLE void setCurrentUnits(toolbox::physical::units::length units);
    // Back to points, as at start-up; for tests that share one process.
    void reset() { setCurrentUnits(toolbox::physical::units::pt); }

signals:
    void systemUnitsChanged();

private:
    DataProvidersManager() = default;

    toolbox::physical::units::length m_currentUnits = toolbox::physical::units::pt;
};

} // namespace toolbox::qt::ui
