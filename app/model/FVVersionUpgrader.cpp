/*
 * Builds a format step's key renames on the generic upgrader: a layer first, then its mappings one
 * by one in list order.
 */
#include "app/model/FVVersionUpgrader.h"

namespace app::model {

FVVersionUpgrader::FVVersionUpgrader(FVDocument* document, int from, int to)
    : toolbox::qt::model::VersionUpgrader(from, to)
    , m_document(document)
{
}

void FVVersionUpgrader::addKeyMappings(const QString& path, std::initializer_list<KeyMapping> mappings)
{
    addLayer(path);
    for (const auto& [oldKey, newKey] : mappings)
        mapKey(path, oldKey, newKey);
}

} // namespace app::model
