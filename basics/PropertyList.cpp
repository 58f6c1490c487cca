/*
 * Looks up one string in an XML property list by streaming through it, stopping at the first
 * matching key, so that what follows the value is never checked.
 */
#include "basics/PropertyList.h"

#include <QFile>
#include <QXmlStreamReader>

QString propertyListString(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return {};
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict"))
        return {};
    bool keyFound = false;
    while (xml.readNextStartElement()) {
        const bool isKey = xml.name() == QLatin1String("key");
        const bool isString = xml.name() == QLatin1String("string");
        // Consumes the whole element, children skipped, so the next round starts at its sibling
        // and keys of nested dictionaries never match.
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (keyFound)
            return isString ? text : QString();
        keyFound = isKey && text == key;
    }
    return {};
}
