/*
 * Registers the page selection; the default "1 -1" names the first and last page, so 8 pages give
 * 1 and 8, or 2 to 7 when inverted.
 */
#include "app/model/preprocessors/SplitterParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

SplitterParameters::SplitterParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("rules", QStringLiteral("1 -1"), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
    registerDataProperty("invert", false, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
}

} // namespace app::model
