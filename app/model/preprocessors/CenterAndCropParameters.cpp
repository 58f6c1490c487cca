/*
 * Adds the resize mode to the shared resizing settings; a new item takes its target from width and
 * height.
 */
#include "app/model/preprocessors/CenterAndCropParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

CenterAndCropParameters::CenterAndCropParameters(toolbox::qt::model::Document* doc)
    : BaseResizingPreprocessorParameters(doc)
{
    registerDataProperty("mode", QVariant::fromValue(ResizeWithSize), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
}

} // namespace app::model
