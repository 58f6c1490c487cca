#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace toolbox::qt::ui {
class Menu;
class MenuManager;
} // namespace toolbox::qt::ui

// The main window's menu bar and, standalone, the application's Dock menu.
// Most commands are handed on as signals of `app` or of this menu; the Open
// dialog, the view options, the useful folders and the developer commands are
// carried out here. Whether the program runs standalone and whether the
// developer setting is on shape the bar once, when it is built.
class MainMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit MainMenu(QMenuBar* menuBar);
    ~MainMenu() override;

    bool enabled() const;
    void setEnabled(bool enabled);

    // Null when the program is driven over the pipe.
    QMenu* dockMenu() const { return m_dockMenu.data(); }

    Q_INVOKABLE void updateMenu();
    // The Open dialog; the chosen PDF becomes the job's source.
    Q_INVOKABLE void fileOpen();
    Q_INVOKABLE void generateTestPackage();
    // Blocks the interface until the tests have run.
    Q_INVOKABLE void runAcrobatTests();

    // The view options' check marks from the settings.
    void updatePageOptionChecks();

signals:
    void generate();
    // "up", "down" or "actual".
    void zoom(const QString& how);
    void preflight();
    void presets();
    void presetImport();
    void presetExport();
    void enabledChanged();

private:
    void addFileMenu();
    void addUsefulFolders(toolbox::qt::ui::Menu* file);
    void addEditMenu();
    void addViewMenu();
    void addDeveloperMenu();
    void addHelpMenu();

    // The Open Recent submenu or the Dock menu, whichever is about to show.
    void onShowRecentFiles();
    void onRecentFileTriggered();
    void onShowLanguageMenu(toolbox::qt::ui::Menu* language);
    void addLanguageItems(toolbox::qt::ui::Menu* language, const QStringList& names, bool checkFirst,
                          const QString& current, const QString& placeholder);
    void onLanguageTriggered();

    // Flips the view option stored under the key.
    void toggleViewOption(const char* key);
    // In the system's file browser; what it makes of it is its own affair.
    static void openFolder(const QString& path);
    // Runs the editing command ("cut", "copy", "paste", "selectAll") of the
    // QML view's focused item when that item has it, as text fields do.
    static void editFocusedText(const char* command);

    QAction* m_showPageNumbers = nullptr;
    QAction* m_showPageFrames = nullptr;
    QAction* m_showPageTops = nullptr;
    QAction* m_showPagePreviews = nullptr;
    QSharedPointer<toolbox::qt::ui::MenuManager> m_menuManager;
    QSharedPointer<QMenu> m_dockMenu;
};
