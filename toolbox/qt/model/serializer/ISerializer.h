#pragma once

#include "toolbox/qt/model/VersionHandler.h"

#include <QMap>
#include <QString>
#include <QVariantMap>

class QIODevice;

namespace toolbox::qt::model::serializer {

// Turns the map form of a document into bytes on a device and back. Loading
// reads the map as stored and then brings it to the current format version.
class ISerializer
{
public:
    // Throws std::runtime_error for a null handler.
    explicit ISerializer(VersionHandlerPtr versionHandler);

    // Reads the map as stored, without upgrading it.
    virtual QVariantMap deserialize(QIODevice* device) const = 0;
    virtual void serialize(const QVariantMap& map, QIODevice* device) const = 0;
    virtual ~ISerializer();
    virtual QVariantMap load(QIODevice* device) const;
    virtual void save(const QVariantMap& map, QIODevice* device) const;
    // Why values of the map last read could not be read, each of which reads
    // as an invalid variant, by its key path in the map as stored
    // ("root.marksList.items[0].size"). None in the base.
    virtual QMap<QString, QString> unreadableValues() const;

protected:
    const VersionHandlerPtr& versionHandler() const { return m_versionHandler; }

private:
    VersionHandlerPtr m_versionHandler;
};

} // namespace toolbox::qt::model::serializer
