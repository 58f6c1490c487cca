// PDF/X, PDF/A and PDF/E detection of PDFDocumentBase, from XMP metadata or the
// document information dictionary.
#include "PDF/Objects/PDFDocumentBase.h"

#include "PDF/Objects/XmlUtils.h"

#include <QMap>

namespace pdf {

namespace {

const QString kStandardX = QStringLiteral("PDF/X");
const QString kStandardA = QStringLiteral("PDF/A");
const QString kStandardE = QStringLiteral("PDF/E");

// Identification schemas of the three standards, ordered by URI.
const QMap<QString, QString>& standardNamespaces()
{
    static const QMap<QString, QString> namespaces{
        {QStringLiteral("http://www.aiim.org/pdfa/ns/id/"), kStandardA},
        {QStringLiteral("http://www.aiim.org/pdfe/ns/id/"), kStandardE},
        {QStringLiteral("http://www.npes.org/pdfx/ns/id/"), kStandardX},
    };
    return namespaces;
}

bool isKnownNamespace(const QString& uri)
{
    const QStringList known = standardNamespaces().keys();
    return known.contains(uri, Qt::CaseInsensitive);
}

// A single property is taken as the version whatever its name; with several, only part and
// conformance count. For PDF/A, part 1 and conformance B give "1.B" and so "PDF/A-1.B". A version
// that already contains the standard's name, such as "PDF/X-4", is returned unchanged, and an
// empty one leaves just the standard's name.
std::string versionText(const QMap<QString, QString>& properties, const QString& standard)
{
    QString version;
    if (properties.size() == 1) {
        version = properties.first();
    } else if (properties.size() > 1) {
        QStringList parts;
        // The fixed key order puts part first; the map itself would sort conformance ahead of it.
        for (const char* key : {"part", "conformance"}) {
            if (properties.contains(QLatin1String(key)))
                parts << properties.value(QLatin1String(key));
        }
        version = parts.join(QLatin1Char('.'));
    }
    if (version.contains(standard, Qt::CaseInsensitive))
        return version.toStdString();
    if (version.isEmpty())
        return standard.toStdString();
    return QStringLiteral("%1-%2").arg(standard, version).toStdString();
}

QString valueOf(const QDomNode& node, const QString& name)
{
    // Drops the found flag, so a missing value and an empty one look the same to callers.
    return xml::ItemOrAttributeValue(node, name).second;
}

// Schema items of the first extension-schema description that declare one of
// the standards' namespaces, directly or in a nested description.
QList<QDomElement> standardSchemas(const QDomNode& rdf)
{
    const QList<QDomElement> descriptions =
        xml::PathElements(rdf, QStringLiteral("rdf:Description"), [](QDomElement& element, bool&) {
            // Keeps only descriptions that have an extension-schema container as a direct child.
            return !element.namedItem(QStringLiteral("pdfaExtension:schemas")).isNull();
        });
    if (descriptions.isEmpty())
        return {};
    return xml::PathElements(
        descriptions.first(), QStringLiteral("pdfaExtension:schemas/rdf:Bag/rdf:li"), [](QDomElement& item, bool&) {
            const auto uri = xml::ItemOrAttributeValue(item, QStringLiteral("pdfaSchema:namespaceURI"));
            // The item's own namespace is tried first; nested descriptions are searched only when
            // it is missing or names none of the three standards.
            if (uri.first && isKnownNamespace(uri.second))
                return true;
            const QDomNodeList nested = item.elementsByTagName(QStringLiteral("rdf:Description"));
            for (int i = 0; i < nested.size(); ++i) {
                const QDomElement description = nested.at(i).toElement();
                if (isKnownNamespace(valueOf(description, QStringLiteral("pdfaSchema:namespaceURI")))) {
                    // Points the caller's handle at the nested description, leaving the XML tree
                    // unchanged. standardFromSchema then reads the URI, prefix and properties from
                    // the element that really carries them.
                    item = description;
                    return true;
                }
            }
            return false;
        });
}

// The schema only declares which properties exist; their values stand in the ordinary descriptions
// under the schema's prefix. With prefix "pdfaid" and a declared name "part", the value is looked
// up as "pdfaid:part".
std::string standardFromSchema(const QDomNode& rdf, const QDomElement& schema)
{
    const QString uri = valueOf(schema, QStringLiteral("pdfaSchema:namespaceURI"));
    const QString prefix = valueOf(schema, QStringLiteral("pdfaSchema:prefix")) + QLatin1Char(':');

    const QList<QDomElement> descriptions = xml::PathElements(rdf, QStringLiteral("rdf:Description"));
    QMap<QString, QString> properties;
    for (const QDomElement& property :
         xml::PathElements(schema, QStringLiteral("pdfaSchema:property/rdf:Seq/rdf:li"))) {
        const auto name = xml::ItemOrAttributeValue(property, QStringLiteral("pdfaProperty:name"));
        // A declaration without a name cannot be looked up, so it is passed over.
        if (!name.first)
            continue;
        for (const QDomElement& description : descriptions) {
            const auto value = xml::ItemOrAttributeValue(description, prefix + name.second);
            if (value.first) {
                // Stored under the bare name without prefix, which is the form versionText
                // searches for. The first description that has the property wins.
                properties.insert(name.second, value.second);
                break;
            }
        }
    }
    return versionText(properties, standardNamespaces().value(uri));
}

} // namespace

// Sources are tried in a fixed order: a declared extension schema, the PDF/X version property, the
// PDF/E version property, and last the information dictionary. The first hit decides, and an empty
// string means that none was found.
std::string PDFDocumentBase::pdfStandard() const
{
    QByteArray xmp;
    readXMPData(xmp);
    if (!xmp.isEmpty()) {
        const QDomDocument document = xml::DocumentFromBuffer(xmp);
        const QDomNode rdf = xml::PathOne(document, QStringLiteral("x:xmpmeta/rdf:RDF"));

        const QList<QDomElement> schemas = standardSchemas(rdf);
        // Only the first matching schema is reported, even when the metadata declares several
        // standards.
        if (!schemas.isEmpty())
            return standardFromSchema(rdf, schemas.first());

        const QDomNode pdfx = xml::PathOne(rdf, QStringLiteral("rdf:Description/pdfxid:GTS_PDFXVersion"));
        // The key "all" is arbitrary, because versionText ignores the name of a sole property.
        if (!pdfx.isNull())
            return versionText({{QStringLiteral("all"), xml::TextValue(pdfx)}}, kStandardX);
        const QDomNode pdfe = xml::PathOne(rdf, QStringLiteral("rdf:Description/pdfe:ISO_PDFEVersion"));
        if (!pdfe.isNull())
            return versionText({{QStringLiteral("all"), xml::TextValue(pdfe)}}, kStandardE);
    }

    // Reached both without XMP metadata and when the metadata names no standard in the places
    // searched above.
    const std::string info = getValueFromInfoDictionary("GTS_PDFXVersion");
    if (info.empty())
        return std::string();
    return versionText({{QStringLiteral("all"), QString::fromStdString(info)}}, kStandardX);
}

} // namespace pdf
