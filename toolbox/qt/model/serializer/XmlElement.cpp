/*
 * Writes a tree of XmlElement as indented XML text by recursion: each call puts out one element's
 * opening tag, then its children one level deeper, then the closing tag. Attribute values are
 * escaped on the way, while element and attribute names go out as given and must already be valid
 * XML names.
 */
#include "toolbox/qt/model/serializer/XmlElement.h"

#include <QTextStream>

namespace toolbox::qt::model::serializer {

namespace {

// As QDom writes an attribute value; every other character stands as it is.
QString escapedAttribute(const QString& value)
{
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&':
            text += QLatin1String("&amp;");
            break;
        case '<':
            text += QLatin1String("&lt;");
            break;
        case '"':
            text += QLatin1String("&quot;");
            break;
        // An XML reader turns a raw tab or line break inside an attribute into a blank; written as
        // a character reference it is read back unchanged.
        case '\t':
            text += QLatin1String("&#x9;");
            break;
        case '\n':
            text += QLatin1String("&#xa;");
            break;
        case '\r':
            text += QLatin1String("&#xd;");
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace

void writeXmlElement(QTextStream& out, const XmlElement& element, int depth)
{
    const QString indent(depth * 4, QLatin1Char(' '));
    out << indent << '<' << element.name;
    for (const auto& [name, value] : element.attributes)
        out << ' ' << name << "=\"" << escapedAttribute(value) << '"';
    if (element.children.empty()) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (const XmlElement& child : element.children)
        writeXmlElement(out, child, depth + 1);
    out << indent << "</" << element.name << ">\n";
}

} // namespace toolbox::qt::model::serializer
