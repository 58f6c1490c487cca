// The preview's place in the imposed sheets: where it opens on long jobs, and
// the wheel, keys and scroll bars that move it.
#include "tests/UserInterface/Window/PanelTest.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "tests/application/Shell/ControllerFixture.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace interface_test {
namespace {

// A booklet of the pages on the sample's 320 x 225 mm sheets.
ProgramStart longBooklet(int pages)
{
    return {shell_test::writeSourcePdf("long.pdf", pages), examples + "booklet.fvPreset"};
}

class PreviewScrolling : public PanelTest
{
protected:
    QQuickItem* preview() const { return findItem("preview"); }
    QQuickItem* grid() const { return findItem("previewGrid"); }
    double view(const char* property) const { return preview()->property(property).toDouble(); }
    double zoom() { return js("app.preview.zoom").toDouble(); }
    double cellHeight() const { return grid()->property("cellHeight").toDouble(); }
    // The grid's scroll position less its origin: -16 shows the first row
    // with the margin above it.
    double gridTop() const { return grid()->property("contentY").toDouble() - grid()->property("originY").toDouble(); }
    double gridLeft() const
    {
        QQuickItem* outer = findItem("previewOuter");
        return outer->property("contentX").toDouble() - outer->property("originX").toDouble();
    }
    // The last place: the last row with the margin below it.
    double gridEnd() const { return grid()->property("contentHeight").toDouble() - grid()->height() + 16; }

    // The card of the sheet (0-based), when the grid made one.
    QQuickItem* cardOfSheet(int index) const
    {
        for (QQuickItem* cell : grid()->property("contentItem").value<QQuickItem*>()->childItems()) {
            const auto* sheet = cell->property("sheet").value<QObject*>();
            if (sheet && sheet->property("index").toInt() == index)
                return findItemBelow(cell, "sheetCard");
        }
        return nullptr;
    }

    // The preview with its sheets, fitted as it opens.
    void startFitted(ProgramStart start)
    {
        this->start(std::move(start));
        ASSERT_TRUE(QTest::qWaitFor([&] { return js("app.preview.sheets.length").toInt() > 0; }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview()->property("fit").toString() == "page"; }));
    }

    double pageFit(int columns)
    {
        return std::min((view("width") - (columns + 1) * 32) / (columns * js("app.preview.sheetWidth").toDouble()),
                        (view("height") - 60) / js("app.preview.sheetHeight").toDouble());
    }

    // Sent where the window system's wheel events arrive, over the preview's
    // centre.
    void turnWheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pixels = {})
    {
        const QPointF at = preview()->mapToScene(QPointF(preview()->width() / 2, preview()->height() / 2));
        QWidget* widget = window().qmlWidget();
        QWheelEvent event(at, widget->mapToGlobal(at.toPoint()), pixels, angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    }

    // As the keyboard sends it to the window, through its shortcuts.
    void key(int key) { QTest::keyClick(window().qmlWidget(), static_cast<Qt::Key>(key)); }

    void sendMouse(QQuickItem* item, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        const QPointF scene = item->mapToScene(at);
        QMouseEvent event(type, scene, scene, item->window()->mapToGlobal(scene.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(item->window(), &event);
    }
};

class LongBooklet : public PreviewScrolling, public ::testing::WithParamInterface<int>
{ };

// The window grows after the view has fitted, as a window manager's
// maximising does, with two sheets a row.
TEST_P(LongBooklet, OpensAtItsFirstSheetAndStaysThereWhenTheWindowGrows)
{
    runEarlierProgram(sampleBooklet(), [](ProgramRun&) { spix::clickItem(findItem("twoPagesButton")); });
    startFitted(longBooklet(GetParam()));
    ASSERT_TRUE(preview()->property("doubleSided").toBool());
    EXPECT_NEAR(gridTop(), -16, 0.5);

    window().resize(1920, 1150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view("width") > windowSize.width(); }));
    EXPECT_NEAR(zoom(), pageFit(2), 1e-6);
    EXPECT_NEAR(gridTop(), -16, 0.5);
    // The first card shows whole, below the top edge.
    QQuickItem* first = cardOfSheet(0);
    ASSERT_TRUE(first);
    EXPECT_GE(first->mapToItem(preview(), QPointF()).y(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view("visibleRangeLast") > 0; }));
    EXPECT_EQ(view("visibleRangeFirst"), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, LongBooklet, ::testing::Values(500, 615, 18324));

TEST_F(PreviewScrolling, TheWheelScrollsAndWithCtrlZoomsInTheButtonsSteps)
{
    startFitted(longBooklet(500));
    const double notch = QGuiApplication::styleHints()->wheelScrollLines() * view("lineStep");
    turnWheel({0, 120});
    EXPECT_NEAR(gridTop(), -16, 0.5) << "nothing above the first row";
    turnWheel({0, -120});
    EXPECT_NEAR(gridTop(), -16 + notch, 0.5);
    turnWheel({0, -240});
    EXPECT_NEAR(gridTop(), -16 + 3 * notch, 0.5);
    turnWheel({0, 120});
    EXPECT_NEAR(gridTop(), -16 + 2 * notch, 0.5);
    // A touchpad's pixels as they come.
    turnWheel({0, -24}, Qt::NoModifier, {0, -50});
    EXPECT_NEAR(gridTop(), -16 + 2 * notch + 50, 0.5);

    js("app.preview.zoom = 0.5");
    const struct
    {
        int angle;
        double zoom;
    } turns[] = {{120, 0.625}, {60, 0.625}, {60, 0.78125}, {-120, 0.625}, {-240, 0.4}};
    for (const auto& turn : turns) {
        turnWheel({0, turn.angle}, Qt::ControlModifier);
        EXPECT_NEAR(zoom(), turn.zoom, 1e-6) << turn.angle;
    }

    // Sideways on a grid wider than the view.
    js("app.preview.zoom = 3");
    QMetaObject::invokeMethod(preview(), "scrollAcrossTo", Q_ARG(QVariant, 0));
    turnWheel({-120, 0});
    EXPECT_NEAR(gridLeft(), notch, 0.5);
}

TEST_F(PreviewScrolling, KeysMoveByALineAScreenAndToBothEndsOnceAClickGaveThePreviewTheFocus)
{
    startFitted(longBooklet(500));
    // A text field of the panel keeps its keys.
    QQuickItem* field = findItem("gapsHorizontal");
    ASSERT_TRUE(field);
    spix::clickItem(field);
    ASSERT_TRUE(field->hasActiveFocus());
    for (int pressed : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        key(pressed);
    EXPECT_NEAR(gridTop(), -16, 0.5);
    EXPECT_TRUE(field->hasActiveFocus());

    spix::clickItem(findItem("previewPanning"));
    EXPECT_FALSE(field->hasActiveFocus());
    const double line = view("lineStep");
    const double screen = grid()->height();
    const struct
    {
        int key;
        double top;
    } steps[] = {
        {Qt::Key_Up, -16},
        {Qt::Key_Down, -16 + line},
        {Qt::Key_Down, -16 + 2 * line},
        {Qt::Key_Up, -16 + line},
        {Qt::Key_PageDown, -16 + line + screen},
        {Qt::Key_PageDown, -16 + line + 2 * screen},
        {Qt::Key_PageUp, -16 + line + screen},
        {Qt::Key_End, gridEnd()},
        {Qt::Key_Down, gridEnd()},
        {Qt::Key_PageUp, gridEnd() - screen},
        {Qt::Key_Home, -16},
    };
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_NEAR(gridTop(), step.top, 0.5) << QKeySequence(step.key).toString().toStdString();
    }
}

TEST_F(PreviewScrolling, TheVerticalScrollBarTakesItsDragsOverThePanning)
{
    startFitted(longBooklet(500));
    QQuickItem* bar = findItem("previewVerticalBar");
    ASSERT_TRUE(bar);
    const double x = bar->width() / 2;
    sendMouse(bar, QEvent::MouseButtonPress, {x, 4}, Qt::LeftButton);
    EXPECT_TRUE(bar->property("pressed").toBool());
    for (int step = 1; step <= 10; ++step)
        sendMouse(bar, QEvent::MouseMove, {x, 4.0 + bar->height() * step / 20}, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, {x, 4 + bar->height() / 2}, Qt::NoButton);
    // Down the bar is down the sheets: half of it, about half of them.
    EXPECT_NEAR(gridTop() / gridEnd(), 0.5, 0.05);
}

TEST_F(PreviewScrolling, ChangesOfWhatIsShownKeepTheSheetOnTopThere)
{
    startFitted(longBooklet(500));
    const auto rowOnTop = [&](int row) { return row * cellHeight() - 16; };
    QMetaObject::invokeMethod(preview(), "scrollTo", Q_ARG(QVariant, rowOnTop(10)));

    // The fit holds: it fits two a row, sheet 10 in the sixth row.
    spix::clickItem(findItem("twoPagesButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(zoom() - pageFit(2)) < 1e-6; }));
    EXPECT_NEAR(gridTop(), rowOnTop(5), 0.5);
    // And fits a taller sheet, the row still on top.
    Settings::instance().setMeasurement("mm");
    js("app.toolbar.currentTab = 2");
    const double before = js("app.preview.sheetHeight").toDouble();
    enter(item("sheetHeight"), "300");
    ASSERT_TRUE(QTest::qWaitFor([&] { return js("app.preview.sheetHeight").toDouble() > before; }));
    EXPECT_NEAR(zoom(), pageFit(2), 1e-6);
    EXPECT_NEAR(gridTop(), rowOnTop(5), 0.5);

    // A zoom of the user's own stays.
    js("app.preview.zoom = 0.6");
    QMetaObject::invokeMethod(preview(), "scrollTo", Q_ARG(QVariant, rowOnTop(7) + 40));
    spix::clickItem(findItem("onePageButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(gridTop() - (rowOnTop(14) + 40)) < 0.5; })) << gridTop();
    EXPECT_NEAR(zoom(), 0.6, 1e-6);
}

} // namespace
} // namespace interface_test
