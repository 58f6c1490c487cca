/*
 * Converts a document map to XML and back. On writing, saveNodes() turns the map into a tree of
 * elements, with nested maps and lists as child elements and plain values as type and value
 * attributes, and the tree is then streamed to the device. On reading, the nesting is checked, a
 * DOM is built and extractNodes() rebuilds the map from it by recursion. The two directions must
 * agree on the attribute names and on the special texts below. Values whose conversion throws are
 * collected in m_unreadable during a read, for unreadableValues() to report.
 */
#include "toolbox/qt/model/serializer/Xml.h"

#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/model/serializer/XmlElement.h"

#include <QIODevice>
#include <QTextStream>
#include <QXmlStreamReader>

#include <stdexcept>

namespace toolbox::qt::model::serializer {

namespace {

// In the map an object's type is an entry under this key; in XML it is the type attribute of the
// object's element.
const QString modelTypeKey = QStringLiteral("model_type");
const QString typeAttribute = QStringLiteral("type");
const QString valueAttribute = QStringLiteral("value");
const QString listTypeName = QStringLiteral("QVariantList");
const QString nullText = QStringLiteral("null");

[[noreturn]] void throwNotXml(const QString& reason, qint64 line, qint64 column)
{
    const QString text =
        QStringLiteral("Provided data does not represent XML document.\n%1: %2, %3").arg(reason).arg(line).arg(column);
    throw error::exception(text.toUtf8().constData(), false);
}

// Refuses nesting the DOM and the reader could only handle by deep recursion.
// Malformed input is left to the DOM parser, which reports it.
void checkNestingDepth(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    int depth = 0;
    // atEnd() is also true after a parse error, so malformed input ends the loop without a message
    // from here.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The root element counts as level 1, and the first element beyond the limit throws.
        if (token == QXmlStreamReader::StartElement && ++depth > Xml::maximumDepth) {
            throwNotXml(QStringLiteral("elements nested deeper than %1 levels").arg(Xml::maximumDepth),
                        reader.lineNumber(), reader.columnNumber());
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

// U+FFFE and U+FFFF are no XML characters: the parser refuses a file that
// holds them, so the document could never be read back.
QString xmlText(const QString& key, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            throw error::exception(
                ("Plain value '" + key + "' holds a character that XML can not carry.").toUtf8().constData(), false);
        }
    }
    return text;
}

QString typeNameOf(const QDomElement& element)
{
    // The text "unknown" stands for a missing attribute; extractNodes() compares against it to
    // leave the type out of the map.
    return element.hasAttribute(typeAttribute) ? element.attribute(typeAttribute) : QStringLiteral("unknown");
}

} // namespace

QByteArray Xml::decodeArray(const QString& text) const
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString Xml::encodeArray(const QByteArray& bytes) const
{
    return QString::fromLatin1(bytes.toBase64());
}

QDomDocument Xml::loadXmlDocument(QIODevice* device) const
{
    // Read whole, because the depth check and the DOM parser each go through the same bytes.
    const QByteArray data = device->readAll();
    checkNestingDepth(data);
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(data, &message, &line, &column))
        throwNotXml(message, line, column);
    return document;
}

QVariantMap Xml::deserialize(QIODevice* device) const
{
    return parseXml(loadXmlDocument(device));
}

QMap<QString, QString> Xml::unreadableValues() const
{
    return m_unreadable;
}

QVariantMap Xml::parseXml(const QDomDocument& document) const
{
    // Starts afresh, so the entries of an earlier document do not mix with those of this one.
    m_unreadable.clear();
    QVariantMap map;
    const QDomElement root = document.documentElement();
    if (root.hasAttribute(QStringLiteral("version")))
        map.insert(QStringLiteral("version"), root.attribute(QStringLiteral("version")));
    extractNodes(root, map, QString());
    return map;
}

void Xml::extractNodes(const QDomNode& node, QVariantMap& map, const QString& path) const
{
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString key = child.nodeName();
        // An element without children is a plain value. If it has no attributes either, it adds no
        // entry to the map.
        if (!child.hasChildNodes()) {
            if (child.hasAttributes())
                map.insert(key, readPlainValue(key, path + key, child));
            continue;
        }
        const QString typeName = typeNameOf(child);
        if (typeName == listTypeName) {
            QVariantList list;
            // Items are taken in document order; their element names, such as item_0, are not
            // looked at.
            for (QDomElement item = child.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
                QVariantMap itemMap;
                // The list has not grown yet, so its size is the index of this item: the first one
                // under "items" gets the path "items[0].".
                extractNodes(item, itemMap, QStringLiteral("%1%2[%3].").arg(path, key).arg(list.size()));
                // Set for each item, as an empty string when the attribute is missing, whereas a
                // map outside a list gets no such entry without a type.
                itemMap.insert(modelTypeKey, item.attribute(typeAttribute));
                list.append(itemMap);
            }
            map.insert(key, list);
            continue;
        }
        QVariantMap childMap;
        extractNodes(child, childMap, path + key + QLatin1Char('.'));
        if (typeName != QLatin1String("unknown"))
            childMap.insert(modelTypeKey, typeName);
        map.insert(key, childMap);
    }
}

QVariant Xml::readPlainValue(const QString& key, const QString& path, const QDomElement& element) const
{
    const QString typeName = element.attribute(typeAttribute);
    const QString text = element.attribute(valueAttribute);
    // Only an untyped "null" means an invalid variant. A real string "null" is written with the
    // type QString and comes back as text.
    if (typeName.isEmpty())
        return text == nullText ? QVariant() : QVariant(text);
    // Handled before the general conversion, which would take the base64 characters themselves as
    // the bytes.
    if (typeName == QLatin1String("QByteArray"))
        return decodeArray(text);

    const int typeId = QMetaType::type(typeName.toLatin1().constData());
    QVariant converted(text);
    try {
        // An unknown type or a refused conversion falls through to the original text: type int
        // with value "abc" yields the string "abc". The text is returned from its own variable
        // because a failed convert() does not preserve the variant's contents.
        if (typeId != QMetaType::UnknownType && converted.convert(typeId))
            return converted;
    } catch (const std::exception& e) {
        logger::warn() << "An error occurred while reading key = " << key << " : " << e.what();
        // A converter that throws gives an invalid variant instead of ending the whole read. The
        // full path is the map key, since the same property name can occur in many objects.
        m_unreadable.insert(path, QStringLiteral("'%1': %2").arg(text, QString::fromUtf8(e.what())));
        return QVariant();
    }
    return text;
}

void Xml::serialize(const QVariantMap& map, QIODevice* device) const
{
    // Built whole first: a value that cannot be written stops before any byte is.
    XmlElement root(QStringLiteral("document"));
    root.attributes.emplace_back(QStringLiteral("version"), QString::number(versionHandler()->currentVersion()));
    saveNodes(map, root);

    QTextStream stream(device);
    // Set before the first write, as the stream would otherwise use the locale's encoding.
    stream.setCodec("UTF-8");
    writeXmlElement(stream, root);
    // The stream buffers its output, so a device failure may show in the status only after the
    // flush.
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        throw error::exception(("Could not write the document: " + device->errorString()).toUtf8().constData(), false);
}

void Xml::saveNodes(const QVariantMap& map, XmlElement& element) const
{
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const QString& key = entry.key();
        const QVariant& value = entry.value();
        // Becomes an attribute of the element itself, not a child, which is where extractNodes()
        // looks for it.
        if (key == modelTypeKey) {
            if (!value.canConvert<QString>())
                throw std::runtime_error("Plain value '" + key.toStdString() + "' is not convertible to QString.");
            element.attributes.emplace_back(typeAttribute, xmlText(key, value.toString()));
            continue;
        }
        XmlElement& child = element.appendChild(key);
        if (value.userType() == QMetaType::QVariantMap) {
            saveNodes(value.toMap(), child);
        } else if (value.userType() == QMetaType::QVariantList) {
            // This mark makes extractNodes() read the children as list items and not as named
            // entries.
            child.attributes.emplace_back(typeAttribute, listTypeName);
            const QVariantList items = value.toList();
            for (int index = 0; index < items.size(); ++index) {
                XmlElement& item = child.appendChild(QStringLiteral("item_%1").arg(index));
                if (items[index].userType() == QMetaType::QVariantMap)
                    saveNodes(items[index].toMap(), item);
            }
        } else {
            savePlainValue(key, value, child);
        }
    }
}

void Xml::savePlainValue(const QString& key, const QVariant& value, XmlElement& element) const
{
    if (!value.isValid()) {
        // Written without a type attribute, which is how readPlainValue() tells it from a string.
        element.attributes.emplace_back(valueAttribute, nullText);
        return;
    }
    element.attributes.emplace_back(typeAttribute, QString::fromLatin1(value.typeName()));
    // Bytes go out as base64, which is plain ASCII and so needs no xmlText() check.
    if (value.userType() == QMetaType::QByteArray)
        element.attributes.emplace_back(valueAttribute, encodeArray(value.toByteArray()));
    else
        element.attributes.emplace_back(valueAttribute, xmlText(key, value.toString()));
}

} // namespace toolbox::qt::model::serializer
