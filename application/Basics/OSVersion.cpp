/*
 * Builds the texts for the system's name and version, the version from the ProductVersion entry of
 * a property list.
 */
#include "application/Basics/OSVersion.h"

#include "application/Basics/PropertyList.h"

#include <QStringList>

namespace osver {

namespace {

constexpr char systemVersionFile[] = "/System/Library/CoreServices/SystemVersion.plist";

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
    // A part that is missing or no number counts as 0, and a patch of 0 is left out: 10.15.7 gives
    // 10.15.7 (Intel), and both 10.15 and 10.15.0 give 10.15 (Intel).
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
