// The menus rebuilt each time they open: the recent files and the languages.
#include "UserInterface/MainMenu.h"

#include "UserInterface/Lumbrix/message_box.h"
#include "UserInterface/QMLController.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "application/Shell/Application.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "basics/Translate.h"
#include "toolbox/platform/ProductIdentity.h"
#include "toolbox/qt/mru/PathsToConvenientNames.h"
#include "toolbox/qt/ui/Menu.h"
#include "toolbox/qt/ui/MenuManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include <algorithm>
#include <stdexcept>

namespace {

// Names of dynamic properties on the menu actions. They are set when an item is built, and the
// triggered slots read them back through sender().
const char fileProperty[] = "file";
const char languageProperty[] = "language";

// Throws when the application object is of another class, so callers always get a usable
// reference.
const TranslationManager& translations()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        throw std::logic_error("The language menu needs the program's application object.");
    return *application->translationManager();
}

// A heading that is never enabled.
void addHeading(toolbox::qt::ui::Menu* menu, const QString& title)
{
    menu->addItem(
        title, [](bool) {}, [] { return false; });
}

} // namespace

// Works only as a slot of aboutToShow, because sender() is what says which menu to fill; a direct
// call would have no menu.
void MainMenu::onShowRecentFiles()
{
    auto* menu = qobject_cast<QMenu*>(sender());
    // The Dock menu lies outside the menu bar, so disabling the bar does not reach it. Its state
    // is copied to each item below instead.
    const bool barEnabled = m_menuManager->menuBar()->isEnabled();
    // Also deletes the previous items, which belong to this menu, so they don't pile up from one
    // opening to the next.
    menu->clear();
    const QStringList recentFiles = aux::recentFiles(Settings::instance());
    if (recentFiles.isEmpty()) {
        menu->addAction(translate("Main Menu", "No Recent Files"))->setEnabled(false);
        return;
    }
    const toolbox::qt::mru::PathsToConvenientNames recent(recentFiles);
    // Two parallel lists: the name at an index belongs to the path at the same index.
    QStringList paths = recent.paths();
    QStringList names = recent.names();
    // The Dock menu lists the files the other way round. Both lists are reversed together, or a
    // name would open another file's path: a, b, c becomes c, b, a in each.
    if (menu == m_dockMenu.data()) {
        std::reverse(paths.begin(), paths.end());
        std::reverse(names.begin(), names.end());
    }
    for (int i = 0; i < paths.size(); ++i) {
        auto* item = new QAction(names.value(i), menu);
        item->setToolTip(paths[i]);
        // The handler needs the full path, while the item's text is only the convenient name.
        item->setProperty(fileProperty, paths[i]);
        item->setEnabled(barEnabled);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, &MainMenu::onRecentFileTriggered);
    }
}

void MainMenu::onRecentFileTriggered()
{
    // Takes the path from the clicked action, so this too works only as a slot.
    declarative::QMLController::instance().loadFile(sender()->property(fileProperty).toString());
}

void MainMenu::onShowLanguageMenu(toolbox::qt::ui::Menu* language)
{
    language->clear();
    const TranslationManager& manager = translations();
    // Trimmed, so that a setting of blanks alone counts as no language chosen.
    const QString current = Settings::instance().language().trimmed();
    // Only this group may tick its first entry when no language is set; the other groups pass
    // false.
    addLanguageItems(language, manager.referenceTranslations(), true, current, QString());
    language->addSeparator();
    addHeading(language, translate("Main Menu", "Community Translations"));
    addLanguageItems(language, manager.embeddedTranslations(), false, current, QString());
    language->addSeparator();
    language->addItem(translate("Main Menu", "Edit Translations..."),
                      [](bool) { emit declarative::QMLController::instance().menuHelpLanguageEditTranslations(); });
    language->addSeparator();
    addHeading(language, translate("Main Menu", "User Translations"));
    addLanguageItems(language, manager.userTranslations(), false, current,
                     translate("Main Menu", "No user translations"));
}

void MainMenu::addLanguageItems(toolbox::qt::ui::Menu* language, const QStringList& names, bool checkFirst,
                                const QString& current, const QString& placeholder)
{
    if (names.isEmpty()) {
        language->addItem(placeholder, {})->setEnabled(false);
        return;
    }
    // With no language set and the names English and German, English is ticked and the flag drops,
    // so German stays plain. With "german" set, the flag is false from the start and the
    // comparison, which ignores case, ticks German.
    bool markPending = checkFirst && current.isEmpty();
    for (const QString& name : names) {
        QAction* item = language->addItem(name, {});
        item->setProperty(languageProperty, name);
        if (markPending || current.compare(name, Qt::CaseInsensitive) == 0) {
            // Only the current language becomes checkable; the other items carry no check mark.
            item->setCheckable(true);
            item->setChecked(true);
            markPending = false;
        }
        // After the menu's own handling of the click, not inside it.
        connect(item, &QAction::triggered, this, &MainMenu::onLanguageTriggered, Qt::QueuedConnection);
    }
}

void MainMenu::onLanguageTriggered()
{
    // Only stores the choice; the running interface keeps its texts. The sender is read before the
    // box opens, because the box runs an event loop of its own.
    Settings::instance().setLanguage(sender()->property(languageProperty).toString());
    toolbox::qt::ui::message_box::info(QLatin1String(product::name), translate("Main Window", "Language Changed"),
                                       translate("Main Window", "Please restart Folvane to activate the new language"),
                                       nullptr);
}
