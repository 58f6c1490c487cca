/*
 * Registers the script text as one unbounded stored property, under the key that the m_script
 * member of the class uses.
 */
#include "app/model/preprocessors/ScriptParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

ScriptParameters::ScriptParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("script", QStringLiteral(""), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
}

} // namespace app::model
