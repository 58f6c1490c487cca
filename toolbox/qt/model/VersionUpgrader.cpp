/*
 * Rewrites a nested map layer by layer with a table of old and new keys for each layer path.
 * updateMap() looks up the table, passes plain values through convertData() and calls itself for a
 * mapped value that is a map. Keys without a mapping are dropped unless m_pushUnmappedKeys is set;
 * then they go through convertData() under their old name, and a map among them is not entered.
 */
#include "toolbox/qt/model/VersionUpgrader.h"

namespace toolbox::qt::model {

VersionUpgrader::VersionUpgrader() = default;

VersionUpgrader::VersionUpgrader(int from, int to)
    : m_from(from)
    , m_to(to)
{
}

VersionUpgrader::~VersionUpgrader() = default;

void VersionUpgrader::convertData(const QString& /*oldKey*/, const QVariant& value, const QString& /*newKey*/,
                                  QVariant& result, const QString& /*layerPath*/) const
{
    result = value;
}

void VersionUpgrader::updateMap(const QVariantMap& input, QVariantMap& output, const QString& layerPath) const
{
    const auto table = m_layeredMapper.constFind(layerPath);
    if (table == m_layeredMapper.constEnd() && !m_pushUnmappedKeys)
        return;
    const key_table noKeys;
    const key_table& keys = table == m_layeredMapper.constEnd() ? noKeys : *table;

    for (auto entry = input.constBegin(); entry != input.constEnd(); ++entry) {
        const QString& oldKey = entry.key();
        const QVariant& value = entry.value();
        const auto mapped = keys.constFind(oldKey);
        if (mapped == keys.constEnd()) {
            if (!m_pushUnmappedKeys)
                continue;
            QVariant result;
            convertData(oldKey, value, oldKey, result, layerPath);
            output.insert(oldKey, result);
            continue;
        }
        const QString& newKey = *mapped;
        QVariant result;
        if (value.userType() == QMetaType::QVariantMap) {
            QVariantMap nested;
            // The path grows by the new key: with page mapped to sheet in "Root", the map under
            // page is read with the table of "Root.sheet".
            updateMap(value.toMap(), nested, layerPath + "." + newKey);
            result = nested;
        } else {
            // When two old keys share a new one, the second call finds the first one's result here
            // and an override can combine them; the base overwrites it.
            result = output.value(newKey);
            convertData(oldKey, value, newKey, result, layerPath);
        }
        output.insert(newKey, result);
    }
}

void VersionUpgrader::mapKey(const QString& layerPath, const QString& oldKey, const QString& newKey)
{
    m_layeredMapper[layerPath].insert(oldKey, newKey);
}

void VersionUpgrader::addLayer(const QString& layerPath)
{
    if (!m_layeredMapper.contains(layerPath))
        m_layeredMapper.insert(layerPath, key_table());
}

} // namespace toolbox::qt::model
