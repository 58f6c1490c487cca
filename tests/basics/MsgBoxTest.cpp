/*
 * Shows a real alert box, reads its properties from a timer while it is open, and compares them
 * once it has closed.
 */
#include "basics/MsgBox.h"

#include "basics/DialogScript.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MsgBox, ShowsACriticalAlertWithMessageDetailsAndOneOkButton)
{
    // A real message box has to open here for the timer to find.
    DialogScript::instance().setScripted(false);
    QString text, details, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Set up before the alert, which blocks until the box is closed: the timer fires in the box's
    // own event loop, and the click at its end lets the alert return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        details = box->informativeText();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });

    MsgBox::alert("Fatal Error", "The program stopped", "See the log", nullptr);

    EXPECT_EQ(text, "The program stopped");
    EXPECT_EQ(details, "See the log");
    EXPECT_FALSE(title.contains("Fatal Error"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}
