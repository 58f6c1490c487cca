/*
 * Turns the bundle paths kept in the settings into the list of installations that the plug-in can
 * be linked into. discoverAcrobats reads each bundle's property list and skips those with another
 * identifier. acrobatInstallation then turns down old versions and works out the plug-ins folder,
 * the link's path and the installed state, and dropNestedBundles finally removes entries that lie
 * inside another one.
 */
#include "application/Installer/AcrobatDiscovery.h"

#include "application/Installer/PluginLink.h"
#include "basics/PropertyList.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/platform/folders.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr char acrobatBundleIdentifier[] = "com.adobe.Acrobat.Pro";
constexpr char dcFolderMark[] = "Adobe Acrobat DC";
constexpr int oldestOfferedVersion = 15;

// The leading decimal number of a version text: 23 for "23.1", 0 without one.
int majorVersion(const QString& shortVersion)
{
    // Without a match captured(1) is a null string, which toInt turns into 0; that is below
    // oldestOfferedVersion, so a bundle without a leading version number is not offered.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    return leadingNumber.match(shortVersion).captured(1).toInt();
}

QString infoPropertyList(const QString& bundlePath)
{
    return QDir(bundlePath).filePath(QStringLiteral("Contents/Info.plist"));
}

// Whether the bundle at inner lies inside the one at outer.
bool liesInside(const QString& inner, const QString& outer)
{
    // The slash keeps siblings apart: "/Apps/A.app2" starts with "/Apps/A.app" but not with
    // "/Apps/A.app/".
    const QString folder = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.size() > outer.size() && inner.startsWith(folder);
}

void dropNestedBundles(QList<AcrobatInstallation>& installations)
{
    QList<int> nested;
    for (int j = 0; j < installations.size(); ++j) {
        for (int i = 0; i < installations.size(); ++i) {
            if (i != j && liesInside(installations[j].path, installations[i].path)) {
                // One enclosing bundle is enough; a second entry for j would make the loop below
                // remove another installation too.
                nested.append(j);
                break;
            }
        }
    }
    // Goes from the back so that a removal does not shift the indices still to come: with 1 and 2
    // nested, removing 1 first would move the other to 1.
    for (int k = nested.size() - 1; k >= 0; --k)
        installations.removeAt(nested[k]);
}

} // namespace

std::optional<AcrobatInstallation> acrobatInstallation(const QString& path, const QString& bundleName,
                                                       const QString& shortVersion, const QString& applicationSupport)
{
    const int version = majorVersion(shortVersion);
    if (version < oldestOfferedVersion)
        return std::nullopt;

    AcrobatInstallation installation;
    installation.name = bundleName + QLatin1Char(' ') + shortVersion;
    installation.path = path;
    // The mark may stand anywhere in the path and decides before the version does; without it,
    // version 17 gives the folder "2017".
    const QString pluginsFolder = path.contains(QLatin1String(dcFolderMark))
                                      ? QStringLiteral("Adobe/Acrobat/DC/Plug-Ins")
                                      : QStringLiteral("Adobe/Acrobat/20%1/Plug-Ins").arg(version);
    installation.pluginsFolder = QDir(applicationSupport).filePath(pluginsFolder);
    installation.symlink =
        QDir::toNativeSeparators(QDir(installation.pluginsFolder).absoluteFilePath(QLatin1String(pluginLinkName)));
    installation.installed = existsOrIsLink(installation.symlink);
    return installation;
}

QList<AcrobatInstallation> discoverAcrobats()
{
    const QStringList bundles =
        Settings::instance().get(QLatin1String(settings_keys::acrobatInstallations), QStringList()).toStringList();
    const QString applicationSupport = toolbox::platform::applicationSupportFolder();
    QList<AcrobatInstallation> installations;
    for (const QString& bundle : bundles) {
        // Cleaned of a trailing slash and of dot segments, because liesInside compares the paths
        // as plain text.
        const QString path = QDir::cleanPath(bundle);
        const QString infoList = infoPropertyList(path);
        const QString identifier = propertyListString(infoList, QStringLiteral("CFBundleIdentifier"));
        if (identifier != QLatin1String(acrobatBundleIdentifier))
            continue;
        const std::optional<AcrobatInstallation> installation = acrobatInstallation(
            path, propertyListString(infoList, QStringLiteral("CFBundleName")),
            propertyListString(infoList, QStringLiteral("CFBundleShortVersionString")), applicationSupport);
        if (installation)
            installations.append(*installation);
    }
    // Only accepted installations are compared, so a bundle inside one that was skipped above
    // stays in the list.
    dropNestedBundles(installations);
    return installations;
}
