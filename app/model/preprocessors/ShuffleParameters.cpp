/*
 * Registers the stored group size, at least 1, and the rules text; the page count is a plain
 * member beside them.
 */
#include "app/model/preprocessors/ShuffleParameters.h"

#include <limits>

namespace app::model {

using toolbox::qt::model::DataStore;

ShuffleParameters::ShuffleParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    registerDataProperty("groupSize", 1, 1, std::numeric_limits<int>::max(), DataStore::Value);
    registerDataProperty("rules", QStringLiteral("1"), DataStore::boundNone(), DataStore::boundNone(),
                         DataStore::Value);
}

void ShuffleParameters::setPageCount(int count)
{
    // An equal count returns early, so repeated runs over the same number of pages send no signal.
    if (count == m_pageCount)
        return;
    m_pageCount = count;
    emit pageCountChanged();
}

} // namespace app::model
