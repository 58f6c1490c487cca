/*
 * Checks how a TranslationManager lists, reads, installs and saves translations, whether built in
 * or kept as .ts files in the lang folder under the application data location. A test puts its
 * user files there with writeUserFile and compares the manager's answers with tsdata values, or
 * with translate() once a translation is installed. Each test has to start without files left by
 * another, since whole lists are compared and one test asserts that the folder does not exist yet.
 */
#include "tests/UserInterface/Translation/TsDataPrinting.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"

#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace utils::translate;

// One finished entry whose text differs from the Spanish "Clonar páginas", so a comparison tells
// whether the user file or the built-in translation was read.
const tsdata cloneInSwedish{{"Preprocessor", {{{"Clone Pages", ""}, {"Klona sidor", true}}}}};

QString userFile(const QString& fileName)
{
    return appDataLocation() + "/lang/" + fileName;
}

// The folder is made first, as a test may start without it; mkpath also succeeds when it is
// already there.
void writeUserFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(appDataLocation() + "/lang");
    aux::writeWholeFile(userFile(fileName), bytes);
}

TEST(TranslationManager, ListsTheBuiltInTranslations)
{
    const TranslationManager manager;
    EXPECT_EQ(manager.referenceTranslations(), QStringList{"English"});
    EXPECT_EQ(manager.embeddedTranslations(), QStringList({"Spanish", "Русский", "中文语言包", "简体中文"}));
    EXPECT_TRUE(manager.userTranslations().isEmpty());
}

TEST(TranslationManager, ListsUserFilesEndingInTsByName)
{
    // Three of the entries must be left out: notes.txt for its suffix, upper.TS because the suffix
    // is matched by case, and folder.ts because it is a directory. Only the last suffix is cut, so
    // my.lang.ts is listed as "my.lang", and "Zulu" comes before "alpha" because capitals sort
    // first.
    writeUserFile("my.lang.ts", writeTs({}));
    writeUserFile("Zulu.ts", writeTs({}));
    writeUserFile("alpha.ts", writeTs({}));
    writeUserFile("notes.txt", "x");
    writeUserFile("upper.TS", writeTs({}));
    QDir().mkpath(userFile("folder.ts"));
    const TranslationManager manager;
    EXPECT_EQ(manager.userTranslations(), QStringList({"Zulu", "alpha", "my.lang"}));
    EXPECT_EQ(manager.userTranslationPath("Zulu"), userFile("Zulu.ts"));
}

TEST(TranslationManager, UserFileOfExactlyTheSameNameWins)
{
    // Made before the user files are written, so the later checks also show that the manager looks
    // into the folder at each request and not once when it is made.
    const TranslationManager manager;
    const tsdata builtIn = manager.translation("Spanish");
    EXPECT_EQ(builtIn.value("Preprocessor").value({"Clone Pages", ""}).translation, "Clonar páginas");

    writeUserFile("spanish.ts", writeTs(cloneInSwedish));
    EXPECT_EQ(manager.translation("Spanish"), builtIn);
    EXPECT_EQ(manager.translation("spanish"), cloneInSwedish);

    writeUserFile("Spanish.ts", writeTs(cloneInSwedish));
    EXPECT_EQ(manager.translation("Spanish"), cloneInSwedish);
}

TEST(TranslationManager, UnknownOrPaddedNamesThrow)
{
    TranslationManager manager;
    // Names are taken as they stand: the blank before "Spanish" is not trimmed away, and a path is
    // not followed to a translation.
    for (const QString name : {"Klingon", " Spanish", "../lang/English", ""})
        EXPECT_THROW(manager.translation(name), std::exception) << name.toStdString();
    EXPECT_THROW(manager.installTranslation("Klingon"), std::exception);
    EXPECT_THROW(manager.installTranslation(" Spanish"), std::exception);
    // A refused install leaves nothing installed, so translate() gives back the source text.
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Clone Pages");
}

TEST(TranslationManager, BlankLanguageReadsNoFile)
{
    // Were the blank name looked up, this user file would be found.
    writeUserFile("  .ts", writeTs(cloneInSwedish));
    TranslationManager manager;
    // Blanks alone are accepted without an exception, unlike the unknown and padded names above,
    // and leave the interface in English.
    manager.installTranslation("  ");
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Clone Pages");
}

TEST(TranslationManager, InstalledSpanishTranslatesTheInterface)
{
    TranslationManager manager;
    manager.installTranslation("Spanish");
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Clonar páginas");
    // The third argument is the comment, which belongs to the key of a message together with its
    // source text.
    EXPECT_EQ(translate("Marks Panel", "Registration", "Marks Menu"), "Registro");
}

TEST(TranslationManager, UnfinishedEntryShowsTheEnglishSource)
{
    TranslationManager manager;
    // The flag after each text tells whether it is finished. "Klona sidor" is not, so it is saved
    // but not shown; the finished "Dela sidor" beside it proves that the translation was installed
    // at all.
    manager.saveUserTranslation(
        "Partial", {{"Preprocessor",
                     {{{"Clone Pages", ""}, {"Klona sidor", false}}, {{"Split Pages", ""}, {"Dela sidor", true}}}}});
    manager.installTranslation("Partial");
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Clone Pages");
    EXPECT_EQ(translate("Preprocessor", "Split Pages"), "Dela sidor");
}

TEST(TranslationManager, SavingCreatesTheFolderAndReadsBack)
{
    const TranslationManager manager;
    // Asserted first, because with the folder already there the check after saving would prove
    // nothing.
    ASSERT_FALSE(manager.userTranslationsFolder().exists());
    manager.saveUserTranslation("Mine", cloneInSwedish);
    EXPECT_TRUE(manager.userTranslationsFolder().exists());
    EXPECT_EQ(manager.userTranslations(), QStringList{"Mine"});
    // Compares bytes, so the saved file has to be just what writeTs makes of the data.
    EXPECT_EQ(aux::readWholeFile(userFile("Mine.ts")), writeTs(cloneInSwedish));
    EXPECT_EQ(manager.translation("Mine"), cloneInSwedish);
}

TEST(TranslationManager, SavingPassesOnTheWriteError)
{
    const TranslationManager manager;
    // A directory in the place of the file makes opening it for writing fail, whatever rights the
    // test runs with.
    QDir().mkpath(userFile("Mine.ts"));
    try {
        manager.saveUserTranslation("Mine", cloneInSwedish);
        FAIL() << "saved over a folder";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(QString(error.what()), "Can't open the file: " + userFile("Mine.ts") + ": Is a directory");
    }
}

TEST(TranslationManager, SavingOntoAFullDiskPassesOnTheReasonAndKeepsTheEarlierFile)
{
    // The disk takes the place of the lang folder, so filling it affects only what is saved there.
    // Where it can't be mounted the test is skipped with the reason and does not fail.
    folvane::test::SmallDisk disk(appDataLocation() + "/lang");
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const TranslationManager manager;
    // Saved while there is still room: this empty translation is the earlier file that has to
    // outlast the failed save.
    manager.saveUserTranslation("Mine", {});
    disk.fill();
    try {
        manager.saveUserTranslation("Mine", cloneInSwedish);
        FAIL() << "saved onto a full disk";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(QString(error.what()), "Can't write the data: " + userFile("Mine.ts") + ": No space left on device");
    }
    EXPECT_EQ(manager.translation("Mine"), tsdata());
}

TEST(TranslationManager, ReferenceIsTheBuiltInEnglishWithEveryEntryUnfinished)
{
    const TranslationManager manager;
    const tsdata reference = manager.referenceTranslation();
    // Without this an empty reference would pass, as the loops below would have nothing to check.
    ASSERT_TRUE(reference.value("Preprocessor").contains({"Clone Pages", ""}));
    for (const TranslationMessages& messages : reference) {
        for (const TranslationEntry& entry : messages)
            EXPECT_EQ(entry, TranslationEntry());
    }
}

TEST(TranslationManager, UserReferenceTakesThePlaceOfTheBuiltInOne)
{
    writeUserFile("English.ts", writeTs(cloneInSwedish));
    // The whole data is equal, finished entry included, so the user's reference is neither merged
    // with the built-in one nor emptied of its translations.
    EXPECT_EQ(TranslationManager().referenceTranslation(), cloneInSwedish);
}

TEST(TranslationManager, DamagedUserReferenceGivesWayToTheBuiltInOne)
{
    folvane::test::logText();
    // Both elements are left open, so parsing the file fails.
    writeUserFile("English.ts", "<TS><context>");
    const TranslationManager manager;
    // The damage does not reach the caller as an exception: the built-in reference is returned,
    // and the path and the parse error go to the log.
    const tsdata reference = manager.referenceTranslation();
    EXPECT_TRUE(reference.value("Preprocessor").contains({"Clone Pages", ""}));
    EXPECT_TRUE(folvane::test::logText().contains("The user translation " + userFile("English.ts") +
                                                  " can't be read (Can't parse the XML data of the translation "
                                                  "file), the built-in reference translation is used instead."))
        << folvane::test::logText().toStdString();
}

} // namespace
