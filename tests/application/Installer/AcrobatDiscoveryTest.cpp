/*
 * Checks how a bundle's path, name and version become an installation record, and which of the
 * listed bundles discovery keeps. The record tests call acrobatInstallation() with paths that
 * nothing here creates. The discovery tests use the AcrobatLayout fixture to write bundles and
 * list them in the setting, then compare what discoverAcrobats() returns, order included.
 */
#include "application/Installer/AcrobatDiscovery.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using installer_test::AcrobatLayout;

namespace {

const QString support = "/home/u/.local/share";

// The plug-in folder chosen for a bundle, or "not offered".
QString pluginsFolderOf(const QString& path, const QString& version)
{
    const std::optional<AcrobatInstallation> installation = acrobatInstallation(path, "Acrobat", version, support);
    return installation ? installation->pluginsFolder : QStringLiteral("not offered");
}

} // namespace

// The number before the first dot decides: 11 and 12 are refused, as is a text without a number,
// while 15.006 gives 2000 + 15, the folder 2015. A bare "20" is enough.
TEST(AcrobatInstallationRecord, VersionDecidesOfferAndPluginFolder)
{
    const QString classic = "/Applications/Adobe Acrobat 2020/Adobe Acrobat.app";
    const QString dc = "/Applications/Adobe Acrobat DC/Adobe Acrobat.app";
    EXPECT_EQ(pluginsFolderOf(classic, "11.0.23"), "not offered");
    EXPECT_EQ(pluginsFolderOf(classic, "12.1"), "not offered");
    EXPECT_EQ(pluginsFolderOf(classic, "no number"), "not offered");
    EXPECT_EQ(pluginsFolderOf(classic, "15.006"), support + "/Adobe/Acrobat/2015/Plug-Ins");
    EXPECT_EQ(pluginsFolderOf(classic, "17.0"), support + "/Adobe/Acrobat/2017/Plug-Ins");
    EXPECT_EQ(pluginsFolderOf(classic, "20"), support + "/Adobe/Acrobat/2020/Plug-Ins");
    // The DC folder whatever the version says.
    EXPECT_EQ(pluginsFolderOf(dc, "15.0"), support + "/Adobe/Acrobat/DC/Plug-Ins");
    // By its number this would be 2023; the DC in the bundle's path takes precedence.
    EXPECT_EQ(pluginsFolderOf(dc, "23.1"), support + "/Adobe/Acrobat/DC/Plug-Ins");
    // The mark is case-sensitive.
    EXPECT_EQ(pluginsFolderOf("/Applications/adobe acrobat dc/A.app", "23.1"),
              support + "/Adobe/Acrobat/2023/Plug-Ins");
}

TEST(AcrobatInstallationRecord, NamesAndLinkPath)
{
    const std::optional<AcrobatInstallation> installation =
        acrobatInstallation("/Apps/Acrobat.app", "Adobe Acrobat", "23.1.2", support);
    ASSERT_TRUE(installation);
    // The name carries the full version, while the folder in the link's path uses only its first
    // number.
    EXPECT_EQ(installation->name, "Adobe Acrobat 23.1.2");
    EXPECT_EQ(installation->path, "/Apps/Acrobat.app");
    EXPECT_EQ(installation->symlink, support + "/Adobe/Acrobat/2023/Plug-Ins/Folvane 3.acroplugin");
    EXPECT_TRUE(installation->platform.isEmpty());
    EXPECT_FALSE(installation->installed);
}

TEST_F(AcrobatLayout, NothingListedFindsNothing)
{
    EXPECT_TRUE(discoverAcrobats().isEmpty());
}

TEST_F(AcrobatLayout, OnlyAcrobatProBundlesOfVersion15OnAreFound)
{
    // Of the five listed paths one remains: 11 and 12 are too old, the Reader has another
    // identifier, and Missing.app is listed without being made.
    addBundle("Acrobat 11.app", "11.0.23");
    addBundle("Acrobat 12.app", "12.0");
    addBundle("Acrobat 15.app", "15.006");
    addBundle("Reader.app", "23.1", "com.adobe.Reader");
    list(QDir::temp().filePath("Missing.app"));
    EXPECT_EQ(discoveredPaths(), QStringList{"Acrobat 15.app"});
}

TEST_F(AcrobatLayout, NestedBundlesAreDroppedAndTheOthersKeepTheirOrder)
{
    // The inner bundle is listed before its outer one here and after it in the next pair, so
    // dropping it must not depend on the order of the list.
    addBundle("Apps/Inner first/Contents/Acrobat.app", "20.0");
    addBundle("Apps/Inner first", "20.0");
    addBundle("Apps/Acrobat", "20.0");
    addBundle("Apps/Acrobat/Contents/Helpers/Acrobat.app", "20.0");
    // Only a name in common with the one before: no bundle of it.
    addBundle("Apps/Acrobat Old", "17.0");
    EXPECT_EQ(discoveredPaths(), (QStringList{"Apps/Inner first", "Apps/Acrobat", "Apps/Acrobat Old"}));
}

TEST_F(AcrobatLayout, AnyLinkMakesAnInstallationInstalled)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2017/Acrobat.app", "17.0");
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    // The target does not exist, and the next link points to a plain folder: the link itself
    // counts, not what it leads to. pluginLink() makes the folder first, without which the link
    // could not be created.
    QFile::link("/nowhere/Folvane.acroplugin", pluginLink("DC"));
    QFile::link(QDir::tempPath(), pluginLink("2017"));
    // Makes only the folder, so this installation has no link and counts as not installed.
    pluginLink("2020");

    QList<bool> installed;
    for (const AcrobatInstallation& installation : discoverAcrobats())
        installed.append(installation.installed);
    EXPECT_EQ(installed, (QList<bool>{true, true, false}));
}
