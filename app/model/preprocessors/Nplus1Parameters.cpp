/*
 * Registers which page is paired with the others and on which side; by default page 1 goes after
 * each other page.
 */
#include "app/model/preprocessors/Nplus1Parameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

Nplus1Parameters::Nplus1Parameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("page", 1, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
    registerDataProperty("back", true, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
}

} // namespace app::model
