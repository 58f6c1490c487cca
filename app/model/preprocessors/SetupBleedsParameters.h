#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// Grows the trim box of every page by the bleed distance into its bleed box.
class SetupBleedsParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(toolbox::paper::universal_t bleeds READ bleeds WRITE setBleeds NOTIFY bleedsChanged)

public:
    Q_INVOKABLE explicit SetupBleedsParameters(toolbox::qt::model::Document* doc);

    toolbox::paper::universal_t bleeds() const { return m_bleeds.get(); }
    void setBleeds(const toolbox::paper::universal_t& bleeds) { m_bleeds.set(bleeds); }

signals:
    void bleedsChanged();

private:
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_bleeds{this, "bleeds"};
};

} // namespace app::model
