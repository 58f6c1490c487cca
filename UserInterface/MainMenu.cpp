// The menu tree: what each item shows, its shortcut, when it is enabled and what it does.
#include "UserInterface/MainMenu.h"

#include "PDF/Objects/ResourceFolders.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/StartupOptions.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "basics/Translate.h"
#include "toolbox/qt/ui/Menu.h"
#include "toolbox/qt/ui/MenuManager.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QUndoStack>

using toolbox::qt::ui::Menu;

namespace {

declarative::QMLController& qmlApp()
{
    return declarative::QMLController::instance();
}

// Given to addItem as a function, not as a result, so an item's state is not fixed at the moment
// the menu is built.
bool hasWorkingDocument()
{
    return qmlApp().hasWorkingDocument();
}

// The opposite condition, for Batch Processing and Hot Folders, which are offered only while no
// document is loaded.
bool hasNoWorkingDocument()
{
    return !qmlApp().hasWorkingDocument();
}

// An item handing the command on to the views through a signal of `app`.
Menu::action_t emitting(void (declarative::QMLController::*signal)())
{
    // The signal pointer is captured by value because the action outlives this call. The
    // controller is looked up at the click, and the bool argument is ignored.
    return [signal](bool) { emit(qmlApp().*signal)(); };
}

// Undo or Redo followed by the name of the step in the interface's language:
// the model keeps the names of its own steps in English, marked for the
// catalogue in the context "Undo".
void nameStepsTranslated(QAction* action, const QString& prefix, const QString& step,
                         void (QUndoStack::*stepChanged)(const QString&), QUndoStack* stack)
{
    // Captures copies, since it runs again at each change of step long after this function has
    // returned. With the prefix "Undo" and a step shown as "Move" the item reads "Undo Move"; with
    // no step it reads "Undo", without a trailing space.
    const auto name = [action, prefix](const QString& text) {
        const QString shown = translate("Undo", text.toUtf8().constData());
        action->setText(shown.isEmpty() ? prefix : prefix + QLatin1Char(' ') + shown);
    };
    // After the action's own renaming, which it replaces.
    QObject::connect(stack, stepChanged, action, name);
    // The signal reports only later changes, so the step that is current now has to be named by
    // hand.
    name(step);
}

} // namespace

MainMenu::MainMenu(QMenuBar* menuBar)
    : m_menuManager(new toolbox::qt::ui::MenuManager(menuBar, nullptr))
{
    // The order of these calls is the order of the menus in the bar.
    addFileMenu();
    addEditMenu();
    addViewMenu();
    if (Settings::instance().developerMode())
        addDeveloperMenu();
    addHelpMenu();
}

MainMenu::~MainMenu()
{
    // The Dock menu goes first because its aboutToShow handler asks m_menuManager for the menu
    // bar. When the program is not standalone the pointer is null and the reset does nothing.
    m_dockMenu.reset();
    m_menuManager.reset();
}

bool MainMenu::enabled() const
{
    return m_menuManager->enabled();
}

void MainMenu::setEnabled(bool enabled)
{
    // Writing the value already held emits nothing, so a QML binding on the property is not woken
    // without a change.
    if (enabled == this->enabled())
        return;
    m_menuManager->setEnabled(enabled);
    // Emitted after the manager has taken the new state, because listeners read the property back
    // through enabled().
    emit enabledChanged();
}

void MainMenu::updateMenu()
{
    m_menuManager->updateMenu();
}

void MainMenu::addFileMenu()
{
    Menu* file = m_menuManager->addMenu(translate("Main Menu", "File"));
    const bool standalone = StartupOptions::instance().isStandalone();
    if (standalone) {
        // addItem returns the action, which lets the shortcut be set in the same statement.
        // Qt::CTRL stands for the Command key on macOS.
        file->addItem(translate("Main Menu", "Open PDF..."), [this](bool) { fileOpen(); })
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        Menu* recent = file->addMenu(translate("Main Menu", "Open Recent"));
        // The submenu starts empty and is filled by onShowRecentFiles at each opening. The same
        // slot serves the Dock menu below and tells the two apart by the sender.
        connect(recent, &QMenu::aboutToShow, this, &MainMenu::onShowRecentFiles);
        // Created without a parent, so the shared pointer is its only owner.
        m_dockMenu.reset(new QMenu);
#ifdef Q_OS_MACOS
        // Qt has this call on macOS only. Elsewhere the menu exists but is not installed as a Dock
        // menu here.
        m_dockMenu->setAsDockMenu();
#endif
        connect(m_dockMenu.data(), &QMenu::aboutToShow, this, &MainMenu::onShowRecentFiles);
        // Closing takes the same path as opening: loadFile with an empty path. Other callers
        // therefore have to filter out an empty path they don't mean as a close.
        file->addItem(
                translate("Main Menu", "Close PDF"), [](bool) { qmlApp().loadFile(QString()); }, hasWorkingDocument)
            ->setShortcuts(QKeySequence::Close);
        file->addSeparator();
    }
    file->addItem(
            translate("Main Menu", "Generate PDF"), [this](bool) { emit generate(); }, hasWorkingDocument)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    file->addSeparator();
    file->addItem(
            translate("Main Menu", "Presets..."), [this](bool) { emit presets(); }, hasWorkingDocument)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addItem(
            translate("Main Menu", "Import Preset..."), [this](bool) { emit presetImport(); }, hasWorkingDocument)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    file->addItem(
            translate("Main Menu", "Export Preset..."), [this](bool) { emit presetExport(); }, hasWorkingDocument)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    // The second standalone block. Its commands need the program to have no document, the reverse
    // of the items above.
    if (standalone) {
        file->addItem(translate("Main Menu", "Batch Processing..."),
                      emitting(&declarative::QMLController::menuFileBatchProcessing), hasNoWorkingDocument);
        file->addItem(translate("Main Menu", "Hot Folders..."),
                      emitting(&declarative::QMLController::menuFileHotFolders), hasNoWorkingDocument);
        file->addSeparator();
    }
    addUsefulFolders(file);
    file->addSeparator();
    // The role lets Qt move the item into the application menu on macOS, where users expect it; on
    // other platforms it stays in File.
    file->addItem(translate("Main Menu", "Settings..."), emitting(&declarative::QMLController::menuFileSettings))
        ->setMenuRole(QAction::PreferencesRole);
    file->addSeparator();
    // Closes the main window instead of ending the application directly, so that
    // MainWindow::closeEvent can still refuse while an operation is running.
    QAction* quit =
        file->addItem(translate("Main Menu", "Quit Folvane"), [](bool) { AppController::mainWindow()->close(); });
    quit->setShortcuts(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
}

void MainMenu::addUsefulFolders(Menu* file)
{
    Menu* folders = file->addMenu(translate("Main Menu", "Useful Folders"));
    // A function that makes actions: the outer call fixes the resource type, and the inner one
    // asks for the directory only at the click. The type is captured by value, since the action
    // outlives this method.
    const auto resourceFolder = [](pdf::eResourceType type) {
        return [type](bool) { openFolder(pdf::resourceDirectory(type)); };
    };
    folders->addItem(translate("Main Menu", "Star Targets"), resourceFolder(pdf::eResourceType::StarTarget));
    folders->addItem(translate("Main Menu", "Bull Eyes"), resourceFolder(pdf::eResourceType::BullEye));
    folders->addItem(translate("Main Menu", "Color Bars"), resourceFolder(pdf::eResourceType::ColorBar));
    folders->addItem(translate("Main Menu", "Custom Marks"), resourceFolder(pdf::eResourceType::CustomMark));
    folders->addSeparator();
    folders->addItem(translate("Main Menu", "Presets"),
                     [](bool) { openFolder(PresetsManager::instance().rootFolder()); });
}

void MainMenu::addEditMenu()
{
    Menu* edit = m_menuManager->addMenu(translate("Main Menu", "Edit"));
    // This local pointer keeps the stack alive only while the menu is being built. The connections
    // made below end by themselves when either the stack or the action is destroyed.
    const QSharedPointer<QUndoStack> undoStack = AppController::undoStack();
    const QString undoPrefix = translate("Main Menu", "Undo");
    // Qt's own undo action follows the stack's canUndo state, so no enabling condition is given
    // here, unlike for items made by addItem. The menu is its parent and deletes it.
    QAction* undo = undoStack->createUndoAction(edit, undoPrefix);
    nameStepsTranslated(undo, undoPrefix, undoStack->undoText(), &QUndoStack::undoTextChanged, undoStack.data());
    undo->setShortcuts(QKeySequence::Undo);
    edit->addAction(undo);
    const QString redoPrefix = translate("Main Menu", "Redo");
    // Built like the Undo action, but it follows canRedo and the redo text of the same stack.
    QAction* redo = undoStack->createRedoAction(edit, redoPrefix);
    nameStepsTranslated(redo, redoPrefix, undoStack->redoText(), &QUndoStack::redoTextChanged, undoStack.data());
    redo->setShortcuts(QKeySequence::Redo);
    edit->addAction(redo);
    edit->addSeparator();
    // Carried out by the focused text field of the view; without one they do nothing.
    edit->addItem(translate("Main Menu", "Cut"), [](bool) { editFocusedText("cut"); })->setShortcuts(QKeySequence::Cut);
    edit->addItem(translate("Main Menu", "Copy"), [](bool) { editFocusedText("copy"); })
        ->setShortcuts(QKeySequence::Copy);
    edit->addItem(translate("Main Menu", "Paste"), [](bool) { editFocusedText("paste"); })
        ->setShortcuts(QKeySequence::Paste);
    edit->addSeparator();
    edit->addItem(translate("Main Menu", "Select All"), [](bool) { editFocusedText("selectAll"); })
        ->setShortcuts(QKeySequence::SelectAll);
}

void MainMenu::addViewMenu()
{
    Menu* view = m_menuManager->addMenu(translate("Main Menu", "View"));
    view->addItem(translate("Main Menu", "Preflight"), [this](bool) { emit preflight(); });
    view->addSeparator();
    // The view receives a word, not a factor: "up", "down" or "actual". The size of a step is left
    // to whoever handles the signal.
    view->addItem(translate("Main Menu", "Zoom In"), [this](bool) { emit zoom(QStringLiteral("up")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    view->addItem(translate("Main Menu", "Zoom Out"), [this](bool) { emit zoom(QStringLiteral("down")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    view->addItem(translate("Main Menu", "Reset Zoom"), [this](bool) { emit zoom(QStringLiteral("actual")); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    view->addSeparator();
    // Captures the key as a pointer, not as a copy of its text, so the key must live as long as
    // the menu; pass constants such as those of settings_keys, not a temporary string.
    const auto toggling = [this](const char* key) { return [this, key](bool) { toggleViewOption(key); }; };
    m_showPageNumbers = view->addItem(translate("Main Menu", "Show Page Numbers"),
                                      toggling(settings_keys::showPageNumbers), hasWorkingDocument);
    m_showPageFrames = view->addItem(translate("Main Menu", "Show Page Frames"),
                                     toggling(settings_keys::showPageFrames), hasWorkingDocument);
    m_showPageTops = view->addItem(translate("Main Menu", "Show Page Tops"), toggling(settings_keys::showPageTops),
                                   hasWorkingDocument);
    m_showPagePreviews = view->addItem(translate("Main Menu", "Show Page Previews"),
                                       toggling(settings_keys::showPagePreviews), hasWorkingDocument);
    // The order matters, because the loop below hands out the digits by position: Alt+1 toggles
    // page numbers, Alt+2 frames, Alt+3 tops and Alt+4 previews.
    const QList<QAction*> options{m_showPageNumbers, m_showPageFrames, m_showPageTops, m_showPagePreviews};
    // Has to come before updatePageOptionChecks(), since a check mark set on an action that is not
    // checkable has no effect.
    for (QAction* option : options)
        option->setCheckable(true);
    // Needs at least as many keys as there are options; the loop runs to the size of the options
    // and indexes this array without a check.
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < options.size(); ++i)
        options[i]->setShortcut(QKeySequence(Qt::ALT | digits[i]));
    // Possible only now: the method returns without doing anything until all four actions exist.
    updatePageOptionChecks();
    view->addSeparator();
}

// For the developers only: its texts stay English.
void MainMenu::addDeveloperMenu()
{
    Menu* developer = m_menuManager->addMenu(QStringLiteral("Developer"));
    developer->addItem(
        QStringLiteral("Make Test Package"), [this](bool) { generateTestPackage(); }, hasWorkingDocument);
    // Enabled by the start mode, not by the document: the tests can be run only when the program
    // works over the pipe to Acrobat.
    developer->addItem(
        QStringLiteral("Run Acrobat Tests"), [this](bool) { runAcrobatTests(); },
        [] { return StartupOptions::instance().mode() == eApplicationMode::AcrobatPipe; });
}

void MainMenu::addHelpMenu()
{
    Menu* help = m_menuManager->addMenu(translate("Main Menu", "Help"));
    help->addItem(translate("Main Menu", "Tutorials"), emitting(&declarative::QMLController::menuHelpTutorials))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    help->addItem(translate("Main Menu", "Visit Website"), emitting(&declarative::QMLController::menuHelpVisitWebsite));
    help->addItem(translate("Main Menu", "Check For Updates..."),
                  emitting(&declarative::QMLController::menuHelpCheckForUpdates));
    help->addSeparator();
    Menu* language = help->addMenu(translate("Main Menu", "Language"));
    // Direct, because the items have to be in place before aboutToShow returns and the submenu
    // appears. With the submenu as the context object, the connection ends together with it.
    connect(
        language, &QMenu::aboutToShow, language, [this, language] { onShowLanguageMenu(language); },
        Qt::DirectConnection);
    help->addSeparator();
    help->addItem(translate("Main Menu", "Open System Folder"),
                  emitting(&declarative::QMLController::menuHelpOpenSystemFolder));
    help->addSeparator();
    // Like Settings and Quit, this item moves to the application menu on macOS through its role.
    help->addItem(translate("Main Menu", "About..."), emitting(&declarative::QMLController::menuHelpAbout))
        ->setMenuRole(QAction::AboutRole);
}
