#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace installer_test {

// A machine's Acrobat installations as the installer finds them: bundles in the
// test's temporary folder, listed in the setting, and their plug-in folders in
// the test's Application Support folder.
class AcrobatLayout : public testing::Test
{
protected:
    void SetUp() override;

    // Makes the bundle under the temporary folder and lists it; returns its path.
    static QString addBundle(const QString& relativePath, const QString& shortVersion,
                             const QString& identifier = QStringLiteral("com.adobe.Acrobat.Pro"));
    // Appends the path to the setting.
    static void list(const QString& path);
    // The plug-in folder of that version, made when asked; its plug-in link's path.
    static QString pluginLink(const QString& versionFolder, bool makeFolder = true);
    // The paths of the installations found, in order.
    static QStringList discoveredPaths();
    // Where a symbolic link points; empty when the path is none.
    static QString linkTarget(const QString& path);
    // The plug-in in the built program's bundle, where that program's links point.
    static QString bundledPlugin();
};

// The same for tests that run a program directly with administrator rights,
// as only root can: CI runs the tests as root.
class AcrobatLayoutAsRoot : public AcrobatLayout
{
protected:
    void SetUp() override;
};

} // namespace installer_test
