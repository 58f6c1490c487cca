#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Small DOM lookups by tag name, prefixes included, without namespace processing.
namespace pdf::xml {

// Decides whether to keep an element (which it may replace) and may set the
// stop flag to skip the element's remaining siblings.
using ElementFilter = std::function<bool(QDomElement& element, bool& stop)>;

// Parse errors, and nesting far deeper than metadata has, leave an empty document.
QDomDocument DocumentFromBuffer(const QByteArray& bytes);

// The node's own value, or else its first child's: the text of an attribute or
// of an element with a text child.
QString TextValue(const QDomNode& node);

// The text of a child node or, failing that, an attribute of that name.
std::pair<bool, QString> ItemOrAttributeValue(const QDomNode& node, const QString& name);

// The child named by each name in turn; null as soon as a step finds nothing.
QDomNode PathOne(const QDomNode& node, const QStringList& names);

// The first element along a "/"-separated path of tag names, or a null node.
QDomNode PathOne(const QDomNode& node, const QString& path);

// Every element along a "/"-separated path of tag names that the filter keeps;
// an empty filter keeps all.
QList<QDomElement> PathElements(const QDomNode& node, const QString& path, const ElementFilter& filter = {});

} // namespace pdf::xml
