#pragma once

#include "toolbox/qt/model/serializer/ISerializer.h"

#include <QDomDocument>

namespace toolbox::qt::model::serializer {

struct XmlElement;

// The XML form of a document map, the format of preset files: one element per
// key in key order, "type" and "value" attributes for plain values, lists as
// "item_N" children, a map's "model_type" as the "type" of its element. The
// same map is always written as the same bytes.
class Xml : public ISerializer
{
public:
    // Elements nested deeper than this, the document element counted, are
    // refused on reading; stored documents need a handful of levels.
    static constexpr int maximumDepth = 256;

    using ISerializer::ISerializer;

    // Throws toolbox::error::exception on input that is not XML.
    QVariantMap deserialize(QIODevice* device) const override;
    // Throws toolbox::error::exception, before writing anything, for a text
    // holding U+FFFE or U+FFFF, which XML can not carry.
    void serialize(const QVariantMap& map, QIODevice* device) const override;

    virtual QByteArray decodeArray(const QString& text) const;
    virtual QString encodeArray(const QByteArray& bytes) const;

    QMap<QString, QString> unreadableValues() const override;

    QDomDocument loadXmlDocument(QIODevice* device) const;
    QVariantMap parseXml(const QDomDocument& document) const;

private:
    // The node's elements into the map; `path` is the node's key path, with
    // its trailing ".", empty for the document element.
    void extractNodes(const QDomNode& node, QVariantMap& map, const QString& path) const;
    QVariant readPlainValue(const QString& key, const QString& path, const QDomElement& element) const;
    void saveNodes(const QVariantMap& map, XmlElement& element) const;
    void savePlainValue(const QString& key, const QVariant& value, XmlElement& element) const;

    mutable QMap<QString, QString> m_unreadable;
};

} // namespace toolbox::qt::model::serializer
