/*
 * Registers the bleed distance, 10 mm for a new item and bounded to 0 through 10000 mm, so a
 * negative bleed lies outside the range.
 */
#include "app/model/preprocessors/SetupBleedsParameters.h"

#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::paper::units;

SetupBleedsParameters::SetupBleedsParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("bleeds", lengthVariant(units::mm, 10), lengthVariant(units::mm, 0),
                         lengthVariant(units::mm, 10000), toolbox::qt::model::DataStore::Value);
}

} // namespace app::model
