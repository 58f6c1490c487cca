/*
 * Registers which pages to turn and by how much; a new item selects All with angle 0, so it adds
 * no rotation until edited.
 */
#include "app/model/preprocessors/RotatorParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

RotatorParameters::RotatorParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("target", QVariant::fromValue(All), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
    registerDataProperty("angle", 0, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
}

} // namespace app::model
