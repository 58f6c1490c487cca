/*
 * Checks the version text made from a macOS property list, and the name and version reported for
 * the running system. The property lists are written to the temporary folder, so these cases need
 * no macOS. The running system is compared with the fields of its own release file, read here
 * independently.
 */
#include "basics/OSVersion.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Writes a property list with the given version and returns its path. Each call replaces the file
// of the last one, so a path is to be read before the next call. The nested dictionary holds a
// ProductVersion of 99.9 ahead of the real one: a reader that takes the first such key at any
// depth gives the wrong version.
QString propertyListWithVersion(const QString& version)
{
    const QString path = QDir::temp().filePath("SystemVersion.plist");
    aux::writeWholeFile(
        path, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n<dict>\n"
                             "\t<key>BuildID</key>\n\t<dict><key>ProductVersion</key><string>99.9</string></dict>\n"
                             "\t<key>ProductName</key>\n\t<string>macOS</string>\n"
                             "\t<key>ProductVersion</key>\n\t<string>%1</string>\n"
                             "</dict>\n</plist>\n")
                  .arg(version)
                  .toUtf8());
    return path;
}

class VersionText : public testing::TestWithParam<std::pair<QString, QString>>
{ };

} // namespace

TEST_P(VersionText, DropsAZeroPatchAndNamesTheProcessor)
{
    EXPECT_EQ(osver::versionFromPropertyList(propertyListWithVersion(GetParam().first)), GetParam().second);
}

// The result has at least two numbers, and a third only when it is not zero: "15" becomes "15.0",
// "13.0.0" becomes "13.0", and "10.15.7" stays whole.
INSTANTIATE_TEST_SUITE_P(ProductVersions, VersionText,
                         testing::Values(std::pair<QString, QString>{"10.15.7", "10.15.7 (Intel)"},
                                         std::pair<QString, QString>{"14.0", "14.0 (Intel)"},
                                         std::pair<QString, QString>{"13.0.0", "13.0 (Intel)"},
                                         std::pair<QString, QString>{"15", "15.0 (Intel)"}),
                         folvane::test::PrintedParamName());

TEST(OSVersion, MissingOrBrokenFileGivesZeroVersion)
{
    EXPECT_EQ(osver::versionFromPropertyList(QDir::temp().filePath("absent.plist")), "0.0 (Intel)");
    const QString broken = QDir::temp().filePath("broken.plist");
    // Cut off after the key, so the XML is malformed and no value follows.
    aux::writeWholeFile(broken, "<plist><dict><key>ProductVersion</key>");
    EXPECT_EQ(osver::versionFromPropertyList(broken), "0.0 (Intel)");
}

// The system's own name and release as its release file states them, not the
// macOS form, whose version file this system does not have.
TEST(OSVersion, ThisSystemIsNamedAsItsReleaseFileNamesIt)
{
    QFile release("/etc/os-release");
    if (!release.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no release file";
    QMap<QString, QString> fields;
    for (const QString& line : QString::fromUtf8(release.readAll()).split('\n')) {
        const int equals = line.indexOf('=');
        // Skips blank lines and those without a key before the sign. The quotes around a value are
        // dropped, so ID="name" and ID=name read the same.
        if (equals > 0)
            fields.insert(line.left(equals), line.mid(equals + 1).remove('"'));
    }
    EXPECT_EQ(osver::GetOSName(), fields.value("ID"));
    EXPECT_EQ(osver::GetOSVersion(), fields.value("VERSION_ID") + " (" + QSysInfo::currentCpuArchitecture() + ")");
}
