#include "application/Basics/OSVersion.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

namespace osver {

namespace {

constexpr char systemVersionFile[] = "/System/Library/CoreServices/SystemVersion.plist";

// The text of the top-level dictionary's key, empty when absent or unreadable.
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
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (keyFound)
            return isString ? text : QString();
        keyFound = isKey && text == key;
    }
    return {};
}

} // namespace

QString GetOSName()
{
    return QStringLiteral("OS X");
}

QString GetOSVersion()
{
    return versionFromPropertyList(QLatin1String(systemVersionFile));
}

QString versionFromPropertyList(const QString& path)
{
    const QStringList parts = propertyListString(path, QStringLiteral("ProductVersion")).split(QLatin1Char('.'));
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    const int patch = parts.value(2).toInt();
    const QString processor = QStringLiteral("Intel");
    if (patch != 0)
        return QStringLiteral("%1.%2.%3 (%4)").arg(major).arg(minor).arg(patch).arg(processor);
    return QStringLiteral("%1.%2 (%3)").arg(major).arg(minor).arg(processor);
}

} // namespace osver
