/*
 * Registers the cloning rules, their mode and the group size. By default each pass covers one page
 * and gives it one copy, repeated until the pages run out.
 */
#include "app/model/preprocessors/DuplicatorParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

DuplicatorParameters::DuplicatorParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("rules", QStringLiteral("1"), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
    registerDataProperty("mode", QVariant::fromValue(Loop), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
    registerDataProperty("groupSize", 1, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
}

} // namespace app::model
