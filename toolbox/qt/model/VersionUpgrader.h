#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace toolbox::qt::model {

// One step of a document format upgrade: rewrites a document map from version
// `from` to version `to` by renaming, moving and dropping keys after a table
// per layer. A layer path names one map inside the document map: "Root" is the
// map handed to the step, a nested map's path is its parent's path, "." and its
// key after renaming. Subclasses fill the table in their constructors and
// override convertData where values change form.
class VersionUpgrader
{
public:
    using key_table = QMap<QString, QString>;
    using layered_mapper = QMap<QString, key_table>;

    VersionUpgrader();
    VersionUpgrader(int from, int to);

    // Produces the value stored under newKey; result comes in as what the output
    // already holds there. The base stores value.
    virtual void convertData(const QString& oldKey, const QVariant& value, const QString& newKey, QVariant& result,
                             const QString& layerPath) const;
    virtual ~VersionUpgrader();
    // Rewrites the layer at layerPath from input into output.
    virtual void updateMap(const QVariantMap& input, QVariantMap& output, const QString& layerPath) const;

    bool getPushUnmappedKeys() const { return m_pushUnmappedKeys; }
    void setPushUnmappedKeys(bool push) { m_pushUnmappedKeys = push; }
    const layered_mapper& getLayeredMapper() const { return m_layeredMapper; }
    int getSourceVersion() const { return m_from; }
    int getTargetVersion() const { return m_to; }

protected:
    // Maps oldKey of the layer at layerPath to newKey.
    void mapKey(const QString& layerPath, const QString& oldKey, const QString& newKey);
    // Gives layerPath a layer, empty when it had none.
    void addLayer(const QString& layerPath);

private:
    bool m_pushUnmappedKeys = false;
    int m_from = -1;
    int m_to = -1;
    layered_mapper m_layeredMapper;
};

using VersionUpgraderPtr = std::shared_ptr<VersionUpgrader>;

} // namespace toolbox::qt::model
