/*
 * Writes one small property list into the temporary folder and reads it back key by key, to show
 * that only a string directly in the top dictionary is returned and that everything else gives an
 * empty string.
 */
#include "basics/PropertyList.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(PropertyList, ReadsTheStringsOfTheTopDictionaryOnly)
{
    const QString path = QDir::temp().filePath("Info.plist");
    aux::writeWholeFile(path,
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                        "\t<key>Nested</key>\n\t<dict><key>CFBundleIdentifier</key><string>inner</string></dict>\n"
                        "\t<key>CFBundleName</key>\n\t<string>Acrobat Pro</string>\n"
                        "\t<key>LSRequiresNativeExecution</key>\n\t<true/>\n"
                        "\t<key>CFBundleShortVersionString</key>\n\t<string>23.1</string>\n"
                        "</dict>\n</plist>\n");
    EXPECT_EQ(propertyListString(path, "CFBundleName"), "Acrobat Pro");
    EXPECT_EQ(propertyListString(path, "CFBundleShortVersionString"), "23.1");
    // The value is a true element; a reader that went on to the next string would answer 23.1.
    EXPECT_EQ(propertyListString(path, "LSRequiresNativeExecution"), "");
    // This key stands only inside the nested dictionary.
    EXPECT_EQ(propertyListString(path, "CFBundleIdentifier"), "");
    EXPECT_EQ(propertyListString(QDir::temp().filePath("absent.plist"), "CFBundleName"), "");
}
