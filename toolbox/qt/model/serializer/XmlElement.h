#pragma once

#include <QString>

#include <utility>
#include <vector>

class QTextStream;

namespace toolbox::qt::model::serializer {

// An element of an XML document being written: its attributes in the order
// they are written, and its child elements.
struct XmlElement
{
    explicit XmlElement(QString elementName)
        : name(std::move(elementName))
    {
    }

    XmlElement& appendChild(const QString& childName)
    {
        children.emplace_back(childName);
        return children.back();
    }

    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlElement> children;
};

// Writes the element and everything below it as QDomDocument::save does with
// four blanks of indent and no declaration, except that each element's
// attributes keep their order: QDom holds them in a hash, whose order changes
// from one run of the program to the next.
void writeXmlElement(QTextStream& out, const XmlElement& element, int depth = 0);

} // namespace toolbox::qt::model::serializer
