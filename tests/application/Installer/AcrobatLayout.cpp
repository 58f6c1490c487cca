/*
 * Builds the Acrobat installations that the installer tests look for. addBundle() writes a minimal
 * Info.plist under the temporary folder and passes the path to list(), which appends it to the
 * setting. The plug-in links lie apart from the bundles, under the Application Support folder, and
 * the tests create them at the path pluginLink() returns.
 */
#include "tests/application/Installer/AcrobatLayout.h"

#include "application/Installer/AcrobatDiscovery.h"
#include "basics/SettingsKeys.h"
#include "basics/WholeFile.h"
#include "toolbox/platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace installer_test {

void AcrobatLayout::SetUp()
{
    // These two names select the settings that a default QSettings opens, so they must be set
    // before list() is called.
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Folvane");
}

void AcrobatLayoutAsRoot::SetUp()
{
    // The skip returns from here, so neither the base set-up nor the test body runs.
    if (::geteuid() != 0)
        GTEST_SKIP() << "runs the program directly, as only root can";
    AcrobatLayout::SetUp();
}

QString AcrobatLayout::addBundle(const QString& relativePath, const QString& shortVersion, const QString& identifier)
{
    const QString path = QDir::temp().filePath(relativePath);
    QDir().mkpath(path + "/Contents");
    // Both values are filled in by one arg() call, so a "%2" within the identifier would not be
    // replaced in turn.
    aux::writeWholeFile(path + "/Contents/Info.plist",
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<plist version=\"1.0\">\n<dict>\n"
                                       "\t<key>CFBundleIdentifier</key>\n\t<string>%1</string>\n"
                                       "\t<key>CFBundleName</key>\n\t<string>Acrobat</string>\n"
                                       "\t<key>CFBundleShortVersionString</key>\n\t<string>%2</string>\n"
                                       "</dict>\n</plist>\n")
                            .arg(identifier, shortVersion)
                            .toUtf8());
    list(path);
    return path;
}

void AcrobatLayout::list(const QString& path)
{
    // Another QSettings object of this process sees the change at once, a child
    // process once it is synced.
    QSettings settings;
    // Reads the list, appends and writes it back: the order of the calls is kept, and a path
    // listed twice appears twice. An unset key starts as an empty list.
    settings.setValue(settings_keys::acrobatInstallations,
                      settings.value(settings_keys::acrobatInstallations).toStringList() << path);
    settings.sync();
}

QString AcrobatLayout::pluginLink(const QString& versionFolder, bool makeFolder)
{
    const QString folder =
        toolbox::platform::applicationSupportFolder() + "/Adobe/Acrobat/" + versionFolder + "/Plug-Ins";
    if (makeFolder)
        QDir().mkpath(folder);
    // Only the path is returned; no link is made here.
    return folder + "/Folvane 3.acroplugin";
}

QStringList AcrobatLayout::discoveredPaths()
{
    QStringList paths;
    // Relative to the temporary folder, so that tests can compare with the names they gave to
    // addBundle().
    for (const AcrobatInstallation& installation : discoverAcrobats())
        paths.append(QDir(QDir::tempPath()).relativeFilePath(installation.path));
    return paths;
}

QString AcrobatLayout::linkTarget(const QString& path)
{
    return QFileInfo(path).symLinkTarget();
}

QString AcrobatLayout::bundledPlugin()
{
    // For a program at /b/Contents/MacOS/Folvane this gives
    // /b/Contents/Resources/Folvane.acroplugin; cleanPath() resolves the ".." in the text alone.
    return QDir::cleanPath(QFileInfo(FOLVANE_PROGRAM).absolutePath() + "/../Resources/Folvane.acroplugin");
}

} // namespace installer_test
