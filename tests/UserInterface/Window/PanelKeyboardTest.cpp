// The panels from the keyboard: Tab order, the window's undo keys, and the
// editing keys inside a text field, which the Edit menu carries too.
#include "tests/UserInterface/Window/PanelTest.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "app/model/GapValues.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUndoStack>

namespace interface_test {
namespace {

using app::model::DocumentModel;

class PanelKeyboard : public PanelTest
{
protected:
    // As the keyboard sends it to the window, through its shortcuts.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window().qmlWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    void keys(QKeySequence::StandardKey standard) { QTest::keySequence(window().qmlWidget(), QKeySequence(standard)); }

    static QQuickItem* focused() { return findItem("content")->window()->activeFocusItem(); }

    // The controls Tab reaches from the first one until the focus leaves the
    // panel, by their place in the panel; each shows when it has the focus.
    QList<double> tabStops(QQuickItem* panel, QQuickItem* first)
    {
        // The scrolled content, whatever part of it shows.
        auto* flickable = panel->property("contentItem").value<QQuickItem*>();
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        first->forceActiveFocus(Qt::TabFocusReason);
        QList<double> stops;
        for (int step = 0; step < 100 && focused() && panel->isAncestorOf(focused()); ++step) {
            stops.append(focused()->mapToItem(content, QPointF()).y());
            // Scrolled into view.
            const QRectF shown = focused()->mapRectToItem(flickable, focused()->boundingRect());
            EXPECT_TRUE(QRectF(0, 0, flickable->width(), flickable->height()).contains(shown))
                << focused()->objectName().toStdString() << " at " << shown.y() << " of " << flickable->height();
            key(Qt::Key_Tab);
        }
        return stops;
    }
};

TEST_F(PanelKeyboard, TabWalksTheControlsTopToBottom)
{
    startOnSample(1);
    model().setBookletPerfectBound(true);
    model().setBookletManualFolding(true);
    model().setBookletCreep(true);
    model().setEnableDuplexPrinter(true);
    const struct
    {
        int tab;
        const char* panel;
        const char* first;
        int controls;
    } panels[] = {
        // The layout, four booklet controls, two gap lists, three of the
        // signatures, two of the folding, five of the creep, four copies.
        {1, "layoutPanel", "layoutType", 21},
        // Size, orientation, width, height, three placements, four margins,
        // four of the back side, the order, the trim box.
        {2, "sheetPanel", "sheetSize", 17},
    };
    for (const auto& p : panels) {
        js(QString("app.toolbar.currentTab = %1").arg(p.tab));
        const QList<double> stops = tabStops(item(p.panel), item(p.first));
        EXPECT_EQ(stops.size(), p.controls) << p.panel;
        for (int i = 1; i < stops.size(); ++i)
            EXPECT_GT(stops[i], stops[i - 1]) << p.panel << " stop " << i;
    }
}

TEST_F(PanelKeyboard, TheWindowsUndoAndRedoKeysTakeBackPanelEdits)
{
    startOnSample(2);
    const bool duplex = model().enableDuplexPrinter();
    click(item("duplexPrinting"));
    ASSERT_NE(model().enableDuplexPrinter(), duplex);
    keys(QKeySequence::Undo);
    EXPECT_EQ(model().enableDuplexPrinter(), duplex);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(model().enableDuplexPrinter(), duplex);
}

TEST_F(PanelKeyboard, InsideATextFieldTheEditingKeysEditTheFieldNotTheJob)
{
    startOnSample(1);
    chooseLayout(DocumentModel::NUp);
    enter(item("gapsHorizontal"), "5 10");
    enter(item("gapsVertical"), "2");
    const int steps = AppController::undoStack()->count();
    const app::model::GapValues vertical = model().gapsVertical();

    item("gapsHorizontal")->forceActiveFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(focused()->property("selectedText").toString(), "5 10");
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5 10");

    item("gapsVertical")->forceActiveFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownText(item("gapsVertical")), "5 10");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shownText(item("gapsVertical")), "2");
    EXPECT_EQ(AppController::undoStack()->count(), steps);
    EXPECT_EQ(model().gapsVertical(), vertical);
}

} // namespace
} // namespace interface_test
