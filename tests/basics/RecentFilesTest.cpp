/*
 * Checks the list of recent files and the last used path. The list lives in the settings, so its
 * tests share the SettingsStore fixture and pass the one Settings instance to each call. The last
 * used path takes no settings and is tested without the fixture.
 */
#include "basics/RecentFiles.h"
#include "tests/support/QStringPrinting.h"

#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "tests/basics/SettingsStore.h"

#include <QDir>

#include <gtest/gtest.h>

TEST_F(SettingsStore, RecentFilesKeepTwentyNewestFirst)
{
    Settings& settings = Settings::instance();
    // One file more than the list holds: adding the 21st drops /jobs/1.pdf, which leaves 21 down
    // to 2.
    for (int i = 1; i <= 21; ++i)
        aux::addRecentFile(QString("/jobs/%1.pdf").arg(i), settings);
    const QStringList files = aux::recentFiles(settings);
    ASSERT_EQ(files.size(), 20);
    EXPECT_EQ(files.first(), "/jobs/21.pdf");
    EXPECT_EQ(files.last(), "/jobs/2.pdf");
}

TEST_F(SettingsStore, AddingAKnownFileInAnotherCaseMovesItToTheFront)
{
    Settings& settings = Settings::instance();
    aux::addRecentFile("/jobs/Card.pdf", settings);
    aux::addRecentFile("/jobs/flyer.pdf", settings);
    // The match ignores case, yet the new spelling is the one kept.
    aux::addRecentFile("/JOBS/card.pdf", settings);
    EXPECT_EQ(aux::recentFiles(settings), QStringList({"/JOBS/card.pdf", "/jobs/flyer.pdf"}));
}

TEST_F(SettingsStore, RecentFilesAreStoredAsAbsolutePaths)
{
    Settings& settings = Settings::instance();
    aux::addRecentFile("relative/card.pdf", settings);
    // An empty path adds no entry.
    aux::addRecentFile("", settings);
    EXPECT_EQ(aux::recentFiles(settings), QStringList({QDir::current().absoluteFilePath("relative/card.pdf")}));
    // Removal has to make the path absolute and ignore case as well, or it would miss the stored
    // entry.
    aux::removeRecentFile("relative/CARD.pdf", settings);
    EXPECT_TRUE(aux::recentFiles(settings).isEmpty());
}

TEST_F(SettingsStore, ASingleRecentFileSurvivesTheNextRun)
{
    aux::addRecentFile("/jobs/card.pdf", Settings::instance());
    // QSettings can write a list of one string as a plain string, so the next run may read a
    // string here.
    QSettings("Quillmoor", "Folvane").setValue(settings_keys::recentFiles, readByNextRun(settings_keys::recentFiles));
    EXPECT_EQ(aux::recentFiles(Settings::instance()), QStringList({"/jobs/card.pdf"}));
}

TEST_F(SettingsStore, UnusableRecentFilesValueGivesAnEmptyList)
{
    Settings::instance().set(settings_keys::recentFiles, 42);
    EXPECT_TRUE(aux::recentFiles(Settings::instance()).isEmpty());
}

TEST(LastUsedPath, StartsEmptyAndAnEmptyPathKeepsTheOneBefore)
{
    // Holds only while nothing earlier in this process has remembered a path.
    EXPECT_EQ(aux::lastUsedPath(), "");
    aux::rememberLastUsedPath("/jobs/card.pdf");
    aux::rememberLastUsedPath("");
    EXPECT_EQ(aux::lastUsedPath(), "/jobs/card.pdf");
    aux::rememberLastUsedPath("/out/card_Imposed.pdf");
    EXPECT_EQ(aux::lastUsedPath(), "/out/card_Imposed.pdf");
}
