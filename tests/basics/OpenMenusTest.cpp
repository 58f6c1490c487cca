/*
 * Checks that closeOpenMenus closes a popup menu on screen, and returns true only when there was
 * one to close.
 */
#include "basics/OpenMenus.h"

#include <QMenu>

#include <gtest/gtest.h>

TEST(CloseOpenMenus, ClosesOnlyVisiblePopupMenus)
{
    QMenu hidden;
    hidden.addAction("Hidden");
    EXPECT_FALSE(aux::closeOpenMenus());

    QMenu open;
    open.addAction("Open");
    open.popup(QPoint(10, 10));
    ASSERT_TRUE(open.isVisible());
    EXPECT_TRUE(aux::closeOpenMenus());
    EXPECT_FALSE(open.isVisible());
    EXPECT_FALSE(aux::closeOpenMenus());
}
