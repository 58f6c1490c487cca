/*
 * Checks how the path of the Folvane executable follows from where the plug-in file lies: inside
 * an application bundle it is that bundle's program, otherwise that of an application next to the
 * plug-in. The files are really created below the temporary folder, because links on the way are
 * resolved.
 */
#include "plugin/utils/Path.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <fstream>

namespace {

// A plug-in file at the path below the temporary folder, with its folders.
std::string placePlugin(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::path(QDir::tempPath().toStdString()) / path;
    // The folders must come first, since ofstream does not create them.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "plug-in";
    return file.string();
}

std::string temp(const std::string& path)
{
    // The results have their links resolved, so the expected paths need the same; on macOS, for
    // one, /tmp is a link to /private/tmp.
    return std::filesystem::weakly_canonical(QDir::tempPath().toStdString()).string() + "/" + path;
}

} // namespace

TEST(PlatformPath, TheApplicationIsTheBundleAroundThePluginOrBesideIt)
{
    // Neither the bundle's name nor the plug-in's matters in the first two cases. In the last, a
    // folder called resources outside a bundle counts as an ordinary folder.
    const std::pair<const char*, const char*> cases[] = {
        {"a/X.app/Contents/Resources/Folvane.acroplugin", "a/X.app/Contents/MacOS/Folvane"},
        {"b/Folvane 3.app/Contents/Resources/Other.acroplugin", "b/Folvane 3.app/Contents/MacOS/Folvane"},
        {"c/Plug-Ins/Folvane.acroplugin", "c/Plug-Ins/Folvane 3.app/Contents/MacOS/Folvane"},
        {"d/resources/Folvane.acroplugin", "d/resources/Folvane 3.app/Contents/MacOS/Folvane"},
    };
    for (const auto& [plugin, application] : cases)
        EXPECT_EQ(platform::path::folvaneExecutablePathFor(placePlugin(plugin)), temp(application)) << plugin;
}

TEST(PlatformPath, ALinkedPluginFollowsItsTarget)
{
    const std::string target = placePlugin("Y.app/Contents/Resources/Folvane.acroplugin");
    std::filesystem::create_directories(temp("Plug-Ins"));
    // If the link were not followed, the answer would be an application inside Plug-Ins.
    // create_symlink throws when the link already exists, so the temporary folder must not hold
    // one from an earlier run.
    std::filesystem::create_symlink(target, temp("Plug-Ins/Folvane 3.acroplugin"));
    EXPECT_EQ(platform::path::folvaneExecutablePathFor(temp("Plug-Ins/Folvane 3.acroplugin")),
              temp("Y.app/Contents/MacOS/Folvane"));
}

// Linked into the test program, the plug-in's code lies in the program's file.
TEST(PlatformPath, TheBundleIsTheFolderOfThePluginsOwnFile)
{
    const std::string folder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath().toStdString();
    EXPECT_EQ(platform::path::bundlePath(), folder);
    EXPECT_EQ(platform::path::folvaneExecutablePath(), folder + "/Folvane 3.app/Contents/MacOS/Folvane");
}
