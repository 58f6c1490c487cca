/*
 * Registers the stored scale mode on top of what the resizing base constructor sets up; a new item
 * starts with ScaleWithPercentage.
 */
#include "app/model/preprocessors/PageScaleParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

PageScaleParameters::PageScaleParameters(toolbox::qt::model::Document* doc)
    : BaseResizingPreprocessorParameters(doc)
{
    registerDataProperty("mode", QVariant::fromValue(ScaleWithPercentage), DataStore::boundNone(),
                         DataStore::boundNone(), DataStore::Value);
}

} // namespace app::model
