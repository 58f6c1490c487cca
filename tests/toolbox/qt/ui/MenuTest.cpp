/*
 * Checks menus whose items can carry a rule that decides whether they are enabled. A rule is
 * evaluated when its item is added, when its menu opens, and on updateMenu(), which can also
 * descend into submenus. The tests flip the booleans that the rules read, trigger one of these
 * refreshes, and look at the resulting QAction states.
 */
#include "toolbox/qt/ui/Menu.h"
#include "toolbox/qt/ui/MenuManager.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

using toolbox::qt::ui::Menu;
using toolbox::qt::ui::MenuManager;

namespace {

struct MenuFixture : testing::Test
{
    QMainWindow window;
    MenuManager manager{window.menuBar(), nullptr};
    Menu* file = manager.addMenu("File");
    Menu* recent = file->addMenu("Open Recent");
    bool canSave = false;
    bool canReopen = false;
    int evaluations = 0;
    // The rule runs during addItem(), so canSave and evaluations must be declared, and thereby
    // initialised, above this member.
    QAction* save = file->addItem("Save", {}, [this] {
        ++evaluations;
        return canSave;
    });
    QAction* quit = file->addItem("Quit", {});
    QAction* reopen = recent->addItem("brochure.pdf", {}, [this] { return canReopen; });

    void open(Menu* menu)
    {
        // popup() returns at once, where exec() would block, so the menu can be hidden straight
        // away; opening it is enough to refresh it.
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
};

} // namespace

TEST_F(MenuFixture, RulesDecideAtOnceAndAgainWhenTheMenuOpens)
{
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(quit->isEnabled());

    canSave = true;
    canReopen = true;
    open(file);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(quit->isEnabled());
    // Submenus refresh when they open themselves.
    EXPECT_FALSE(reopen->isEnabled());
    open(recent);
    EXPECT_TRUE(reopen->isEnabled());
}

TEST_F(MenuFixture, RefreshReachesSubmenusOnlyWhenRecursive)
{
    canSave = true;
    canReopen = true;
    file->updateMenu(false);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(reopen->isEnabled());

    file->updateMenu(true);
    EXPECT_TRUE(reopen->isEnabled());

    canSave = false;
    canReopen = false;
    // The manager's refresh goes through submenus too, so reopen is switched off. quit has no rule
    // and stays enabled.
    manager.updateMenu();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(reopen->isEnabled());
    EXPECT_TRUE(quit->isEnabled());
}

TEST_F(MenuFixture, TriggeringAnItemRunsItsAction)
{
    QList<bool> calls;
    QAction* item = file->addItem("Show Grid", [&calls](bool checked) { calls.append(checked); });
    item->setCheckable(true);
    // Triggering a checkable item first toggles it from off to on, so the action receives true.
    item->trigger();
    EXPECT_EQ(calls, QList<bool>{true});
}

TEST_F(MenuFixture, ClearedMenuIsEmptyAndEvaluatesNoRule)
{
    file->clear();
    EXPECT_TRUE(file->actions().isEmpty());

    // Taken after clear(), so evaluations made while the menu was built do not count; a later rise
    // would mean that a removed rule is still held.
    const int before = evaluations;
    manager.updateMenu();
    open(file);
    EXPECT_EQ(evaluations, before);
}

TEST_F(MenuFixture, TheWholeBarCanBeDisabled)
{
    EXPECT_EQ(manager.menuBar(), window.menuBar());
    EXPECT_TRUE(manager.enabled());
    manager.setEnabled(false);
    EXPECT_FALSE(manager.enabled());
    EXPECT_FALSE(window.menuBar()->isEnabled());
}
