#include "app/model/preprocessors/SetupBleedsParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::paper::units;

SetupBleedsParameters::SetupBleedsParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("bleeds", QVariant::fromValue(universalLength(units::mm, 10)),
                         QVariant::fromValue(universalLength(units::mm, 0)),
                         QVariant::fromValue(universalLength(units::mm, 10000)), toolbox::qt::model::DataStore::Value);
}

} // namespace app::model
