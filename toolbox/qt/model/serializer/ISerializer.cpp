/*
 * Wraps the format-specific deserialize() and serialize() with the steps shared by all formats,
 * upgrading the map after it is read.
 */
#include "toolbox/qt/model/serializer/ISerializer.h"

#include <stdexcept>

namespace toolbox::qt::model::serializer {

ISerializer::ISerializer(VersionHandlerPtr versionHandler)
    : m_versionHandler(std::move(versionHandler))
{
    // Checked once here, since load() uses the handler without a test.
    if (!m_versionHandler)
        throw std::runtime_error("VersionHandler can not be null.");
}

ISerializer::~ISerializer() = default;

QVariantMap ISerializer::load(QIODevice* device) const
{
    QVariantMap map = deserialize(device);
    // Works on the map in place, so deserialize() alone still gives the stored form.
    m_versionHandler->upgradeMap(map);
    return map;
}

QMap<QString, QString> ISerializer::unreadableValues() const
{
    return {};
}

void ISerializer::save(const QVariantMap& map, QIODevice* device) const
{
    serialize(map, device);
}

} // namespace toolbox::qt::model::serializer
