/*
 * Names the operating system and its version for display, with the processor in brackets after the
 * version. On macOS the name is fixed and the version is read from a property list; elsewhere both
 * come from QSysInfo.
 */
#include "basics/OSVersion.h"

#include "basics/PropertyList.h"

#include <QStringList>
#include <QSysInfo>

namespace osver {

namespace {

constexpr char systemVersionFile[] = "/System/Library/CoreServices/SystemVersion.plist";

#ifndef Q_OS_MACOS
// The distribution's own name and release ("debian", "12"), or the kernel's
// where the system names no distribution.
bool namesItsDistribution()
{
    return QSysInfo::productType() != QLatin1String("unknown");
}
#endif

} // namespace

QString GetOSName()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("OS X");
#else
    return namesItsDistribution() ? QSysInfo::productType() : QSysInfo::kernelType();
#endif
}

QString GetOSVersion()
{
#ifdef Q_OS_MACOS
    return versionFromPropertyList(QLatin1String(systemVersionFile));
#else
    // Chosen by the same test as in GetOSName, so that a distribution's name is not paired with a
    // kernel's version.
    const QString version = namesItsDistribution() ? QSysInfo::productVersion() : QSysInfo::kernelVersion();
    return QStringLiteral("%1 (%2)").arg(version, QSysInfo::currentCpuArchitecture());
#endif
}

QString versionFromPropertyList(const QString& path)
{
    const QStringList parts = propertyListString(path, QStringLiteral("ProductVersion")).split(QLatin1Char('.'));
    // A part that is absent or no number counts as 0: "10.15.7" gives "10.15.7 (Intel)", while
    // "11" gives "11.0 (Intel)".
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    const int patch = parts.value(2).toInt();
    const QString processor = QStringLiteral("Intel");
    if (patch != 0)
        return QStringLiteral("%1.%2.%3 (%4)").arg(major).arg(minor).arg(patch).arg(processor);
    return QStringLiteral("%1.%2 (%3)").arg(major).arg(minor).arg(processor);
}

} // namespace osver
