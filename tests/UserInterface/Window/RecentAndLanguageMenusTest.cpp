// The menus rebuilt each time they open: Open Recent, the Dock menu and Language.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/QMLController.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "application/Shell/Application.h"
#include "basics/DialogScript.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

// Each item as "<text> | <tooltip>", with " (disabled)" when it is.
QStringList recentItems(const QMenu& menu)
{
    QStringList items;
    // QAction::toolTip returns the action's text when no tooltip was set, so an item without one
    // reads the same on both sides of the bar.
    for (const QAction* item : menu.actions())
        items.append(item->text() + " | " + item->toolTip() + (item->isEnabled() ? "" : " (disabled)"));
    return items;
}

// Takes the items as strings while the menu is up. popup() returns at once, unlike exec(), and
// emits aboutToShow on the way, so a menu filled on that signal is current when it is read.
QStringList shownRecentItems(QMenu& menu)
{
    menu.popup(QPoint(10, 10));
    const QStringList items = recentItems(menu);
    closeMenus();
    return items;
}

class RecentFilesMenus : public WindowTest
{
protected:
    // A, B, C, A opened last; two share their name.
    void openThree()
    {
        // Prepending leaves the list newest first: paths[0] is 2025/brochure.pdf, paths[1] is
        // 2024/brochure.pdf and paths[2] is flyer.pdf.
        for (const char* name : {"flyer.pdf", "2024/brochure.pdf", "2025/brochure.pdf"}) {
            // The year folders have to exist before a PDF is written into them. For flyer.pdf this
            // is the temporary folder itself, where mkpath has nothing to do.
            QDir().mkpath(QFileInfo(QDir::temp().filePath(name)).absolutePath());
            paths.prepend(writeSourcePdf(name));
            aux::addRecentFile(paths.first(), Settings::instance());
        }
    }

    // Full paths, newest first. Empty until openThree() has run, so index it only after that call.
    QStringList paths;
};

TEST_F(RecentFilesMenus, WithoutRecentFilesEachShowsOnlyADisabledPlaceholder)
{
    start();
    EXPECT_EQ(shownRecentItems(*openMenu({"File", "Open Recent"})),
              QStringList{"No Recent Files | No Recent Files (disabled)"});
    EXPECT_EQ(shownRecentItems(*menu().dockMenu()), QStringList{"No Recent Files | No Recent Files (disabled)"});
}

TEST_F(RecentFilesMenus, OpenRecentListsTheNewestFirstAndTheDockMenuTheOldest)
{
    start();
    openThree();
    // The two brochures share a file name, so their folder is put in front to tell them apart.
    // flyer.pdf is unique and stays bare. The tooltip holds the full path in both cases.
    const QStringList newestFirst{".../2025/brochure.pdf | " + paths[0], ".../2024/brochure.pdf | " + paths[1],
                                  "flyer.pdf | " + paths[2]};
    EXPECT_EQ(shownRecentItems(*openMenu({"File", "Open Recent"})), newestFirst);
    EXPECT_EQ(shownRecentItems(*menu().dockMenu()), (QStringList{newestFirst[2], newestFirst[1], newestFirst[0]}));
    // The shown text may be shortened, so the full path has to come from the item's "file"
    // property, which must agree with the tooltip.
    for (const QAction* item : menu().dockMenu()->actions())
        EXPECT_EQ(item->property("file").toString(), item->toolTip());
}

// Chooses the oldest of the three on purpose: it starts at the end of the list, so finding it
// first afterwards shows that opening a file moves it to the front.
TEST_F(RecentFilesMenus, ARecentFileChosenIsOpened)
{
    start();
    openThree();
    ASSERT_TRUE(chooseMenuItem({"File", "Open Recent", "flyer.pdf"}));
    EXPECT_EQ(pdf::Info().documentFilename(), paths[2]);
    EXPECT_EQ(aux::recentFiles(Settings::instance()).first(), paths[2]);
}

TEST_F(RecentFilesMenus, WhileTheBarIsDisabledTheDockMenuOpensWithItsItemsDisabled)
{
    start();
    openThree();
    menu().setEnabled(false);
    // Each state is read from a fresh opening of the menu, so the items built then must follow the
    // bar's state at that moment.
    for (const QString& item : shownRecentItems(*menu().dockMenu()))
        EXPECT_TRUE(item.endsWith(" (disabled)")) << item.toStdString();
    menu().setEnabled(true);
    for (const QString& item : shownRecentItems(*menu().dockMenu()))
        EXPECT_FALSE(item.endsWith(" (disabled)")) << item.toStdString();
}

// Each item as its text with " (disabled)" and " (checked)" where they apply.
QStringList languageItems()
{
    QMenu* language = openMenu({"Help", "Language"});
    QStringList items;
    for (const QAction* item : language->actions()) {
        // A separator is written as "-" so that its place in the menu can be compared too.
        items.append(item->isSeparator() ? QStringLiteral("-")
                                         : item->text() + (item->isEnabled() ? "" : " (disabled)") +
                                               (item->isChecked() ? " (checked)" : ""));
    }
    closeMenus();
    return items;
}

// The result is dereferenced unchecked, so the running application object must be an Application
// that has its manager. The test here asks for it after start().
const TranslationManager& translations()
{
    return *qobject_cast<Application*>(QCoreApplication::instance())->translationManager();
}

class LanguageMenu : public WindowTest
{ };

TEST_F(LanguageMenu, ListsTheTranslationsUnderDisabledHeadings)
{
    start();
    const QStringList shown = QStringList{"English (checked)", "-", "Community Translations (disabled)"} +
                              translations().embeddedTranslations() +
                              QStringList{"-", "Edit Translations...", "-", "User Translations (disabled)",
                                          "No user translations (disabled)"};
    // The expected list is built from the same function the test relies on, so a fixed size keeps
    // an empty result from matching itself. With four translations the menu has 3 + 4 + 5 = 12
    // entries.
    ASSERT_EQ(translations().embeddedTranslations().size(), 4);
    EXPECT_EQ(languageItems(), shown);
    // Items appended to the old ones instead of replacing them would show up in this second
    // reading.
    EXPECT_EQ(languageItems(), shown) << "the same every time it opens";

    translations().saveUserTranslation("Mine", translations().referenceTranslation());
    // mid(10) of the 12 entries runs to the end of the list, so it checks that "Mine" takes the
    // placeholder's place and that nothing follows it.
    EXPECT_EQ(languageItems().mid(shown.size() - 2), (QStringList{"User Translations (disabled)", "Mine"}));
}

TEST_F(LanguageMenu, TheCurrentLanguageIsCheckedWhateverItsCaseAndBlanks)
{
    start();
    for (const char* stored : {" spanish ", "SPANISH"}) {
        Settings::instance().setLanguage(stored);
        const QStringList items = languageItems();
        // The filter keeps each checked item, so equality with a single entry also rules out a
        // second check mark.
        EXPECT_EQ(items.filter("(checked)"), QStringList{"Spanish (checked)"}) << stored;
    }
    // A language without a translation leaves the menu with no check mark at all, not even at
    // English.
    Settings::instance().setLanguage("Klingon");
    EXPECT_TRUE(languageItems().filter("(checked)").isEmpty());
}

TEST_F(LanguageMenu, AChosenLanguageIsStoredAndTheRestartMessageFollowsTheMenusOwnHandling)
{
    start();
    // Drops the calls recorded so far, so that the count and the wait below see just the message
    // of this choice.
    DialogScript::instance().clear();
    // Starts at -1 so that a signal that never came differs from the expected 0, which means the
    // menu was handled before any box opened.
    int boxesDuringTheMenusHandling = -1;
    QObject::connect(menuItem({"Help", "Language"})->menu(), &QMenu::triggered,
                     [&] { boxesDuringTheMenusHandling = DialogScript::instance().calls().size(); });
    ASSERT_TRUE(chooseMenuItem({"Help", "Language", "Spanish"}));
    // Runs the event loop until the message is there, as it comes only after the menu has finished
    // with the click.
    ASSERT_TRUE(QTest::qWaitFor([] { return !DialogScript::instance().calls().isEmpty(); }));

    EXPECT_EQ(boxesDuringTheMenusHandling, 0);
    EXPECT_EQ(askedDialogs(), QStringList{"info: Folvane | Language Changed | Please restart Folvane to activate the "
                                          "new language"});
    EXPECT_EQ(Settings::instance().language(), "Spanish");
    EXPECT_EQ(QCoreApplication::translate("Layout Panel", "Booklet"), "Booklet") << "until the next start";
}

TEST_F(LanguageMenu, EditTranslationsIsHandedOnToTheViews)
{
    start();
    // A spy records only what is emitted after its construction, so it has to exist before the
    // item is chosen.
    QSignalSpy edit(&declarative::QMLController::instance(),
                    &declarative::QMLController::menuHelpLanguageEditTranslations);
    ASSERT_TRUE(chooseMenuItem({"Help", "Language", "Edit Translations..."}));
    EXPECT_EQ(edit.count(), 1);
}

} // namespace
} // namespace interface_test
