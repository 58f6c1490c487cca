/*
 * Compares the toolbox's platform folders with paths put together from XDG_DATA_HOME and the home
 * folder.
 */
#include "toolbox/platform/folders.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Folders, ApplicationDataFolderIsInsideTheDataHome)
{
    const QString dataHome = QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME"));
    EXPECT_EQ(toolbox::platform::applicationSupportFolder(), dataHome);
    EXPECT_EQ(toolbox::platform::applicationDataFolder(), dataHome + "/Quillmoor/Folvane");
    // Asking for the path must not create the folder, which is still absent here.
    EXPECT_FALSE(QDir(toolbox::platform::applicationDataFolder()).exists());
}

TEST(Folders, DesktopFolderIsInHome)
{
    EXPECT_EQ(toolbox::platform::desktopFolder(), QDir::homePath() + "/Desktop");
}
