/*
 * Parses XML bytes into a DOM tree and looks nodes up by tag name. `DocumentFromBuffer` measures
 * the nesting with a streaming reader before QDom sees the bytes. The string form of `PathOne` and
 * `PathElements` share one recursive walk, `collect`, while the list form steps through direct
 * children without a filter.
 */
#include "PDF/Objects/XmlUtils.h"

#include <QXmlStreamReader>

namespace pdf::xml {

namespace {

// Far deeper than metadata nests. QDom builds and frees its tree by recursion,
// so outside input nesting much deeper would overflow the stack.
constexpr int kMaxDepth = 256;

// Depth 256 still passes and 257 does not. Malformed input ends the loop early and returns false,
// which leaves its rejection to `setContent`.
bool nestsTooDeeply(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// Walks depth first, so matches come out in document order. The recursion goes no deeper than the
// number of path parts.
void collect(const QDomNode& node, const QStringList& parts, int level, ElementFilter filter, QList<QDomElement>& found)
{
    if (node.isNull() || level >= parts.size())
        return;
    const QString& part = parts.at(level);
    const bool last = level == parts.size() - 1;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        QDomElement element = child.toElement();
        if (element.tagName() != part)
            continue;
        if (!last) {
            collect(element, parts, level + 1, filter, found);
            continue;
        }
        bool stop = false;
        if (!filter || filter(element, stop))
            found.append(element);
        // Ends only this parent's loop: for "a/b", a stop in the first "a" still lets the "b"
        // children of a second "a" be searched.
        if (stop)
            break;
    }
}

} // namespace

QDomDocument DocumentFromBuffer(const QByteArray& bytes)
{
    QDomDocument document;
    // The depth test must come first, because `setContent` already builds the tree.
    if (nestsTooDeeply(bytes) || !document.setContent(bytes, false))
        return QDomDocument();
    return document;
}

QString TextValue(const QDomNode& node)
{
    const QString value = node.nodeValue();
    // An element has no value of its own, so its first child supplies the text; later children are
    // ignored.
    if (value.isEmpty() && node.hasChildNodes())
        return node.firstChild().nodeValue();
    return value;
}

std::pair<bool, QString> ItemOrAttributeValue(const QDomNode& node, const QString& name)
{
    const QDomNode child = node.namedItem(name);
    // A child wins over an attribute of the same name, even when its text is empty.
    if (!child.isNull())
        return {true, TextValue(child)};
    const QDomNode attribute = node.attributes().namedItem(name);
    if (!attribute.isNull())
        return {true, TextValue(attribute)};
    return {false, QString()};
}

QDomNode PathOne(const QDomNode& node, const QStringList& names)
{
    QDomNode current = node;
    for (const QString& name : names) {
        if (current.isNull())
            break;
        current = current.namedItem(name);
    }
    return current;
}

QDomNode PathOne(const QDomNode& node, const QString& path)
{
    const QList<QDomElement> found = PathElements(node, path, [](QDomElement&, bool& stop) {
        stop = true;
        return true;
    });
    return found.isEmpty() ? QDomNode() : QDomNode(found.first());
}

QList<QDomElement> PathElements(const QDomNode& node, const QString& path, const ElementFilter& filter)
{
    QList<QDomElement> found;
    // Empty parts are kept by `split` and match no element, so a path such as "/a" or "a//b" finds
    // nothing.
    collect(node, path.split(QLatin1Char('/')), 0, filter, found);
    return found;
}

} // namespace pdf::xml
