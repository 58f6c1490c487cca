// The page creep calculator of the booklet panel on the sample's signature
// of 16 pages: what it works out, what Apply and Cancel leave in the job.
#include "tests/UserInterface/Window/PanelTest.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"
#include "toolbox/units/multi_unit.h"

#include <QAction>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUndoStack>

namespace interface_test {
namespace {

namespace units = toolbox::physical::units;
using app::model::DocumentModel;

// The model's setters take a length with its unit, so the plain figures of the tests pass through
// here; inMm() is the way back.
toolbox::paper::universal_t mm(double figure)
{
    toolbox::paper::universal_t length;
    length.set(units::mm, figure);
    return length;
}

double inMm(const toolbox::paper::universal_t& length)
{
    return static_cast<double>(length.get(units::mm));
}

// The five values the calculator writes.
struct CreepValues
{
    // The three lengths are in mm. Mode 0 puts the whole creep outside as a positive shift, mode 1
    // puts it inside as a negative one, and the other shift becomes 0.
    double inside;
    double outside;
    double thickness;
    // A factor in the job but a percentage in the popup's field: 1.5 is 150 %, and typing 100
    // stores 1.
    double scale;
    int mode;
};

class CreepCalculator : public PanelTest
{
protected:
    void SetUp() override
    {
        startOnSample(1);
        model().setBookletCreep(true);
        // Comes after the change of the model, so that no step of the set-up is left to undo.
        AppController::undoStack()->clear();
    }

    static CreepValues values()
    {
        return {inMm(model().bookletShiftInsidePages()), inMm(model().bookletShiftOutsidePages()),
                inMm(model().paperThickness()), model().bookletCreepCalculatorScale(),
                model().bookletCreepCalculatorMode()};
    }

    static void setValues(const CreepValues& v)
    {
        model().setBookletShiftInsidePages(mm(v.inside));
        model().setBookletShiftOutsidePages(mm(v.outside));
        model().setPaperThickness(mm(v.thickness));
        model().setBookletCreepCalculatorScale(v.scale);
        model().setBookletCreepCalculatorMode(v.mode);
        // With the stack empty, whatever the calculator writes next is all there is to undo, and
        // undoing it must lead back to exactly these values.
        AppController::undoStack()->clear();
    }

    static void expectValues(const CreepValues& expected, const char* when)
    {
        const CreepValues now = values();
        // The tolerance allows for rounding when lengths are converted between units.
        EXPECT_NEAR(now.inside, expected.inside, 1e-6) << when;
        EXPECT_NEAR(now.outside, expected.outside, 1e-6) << when;
        EXPECT_NEAR(now.thickness, expected.thickness, 1e-6) << when;
        EXPECT_NEAR(now.scale, expected.scale, 1e-9) << when;
        EXPECT_EQ(now.mode, expected.mode) << when;
    }

    // As the booklet panel's button opens it; waits until it has faded in.
    QObject* open()
    {
        QMetaObject::invokeMethod(item("creepCalculatorButton"), "clicked");
        // EXPECT rather than ASSERT, as ASSERT cannot be used in a function that returns a value.
        // If no popup came up the result may be null, which a caller has to check before using it.
        EXPECT_TRUE(QTest::qWaitFor([] {
            QObject* popup = shownPopup();
            return popup && popup->objectName() == "creepCalculatorPopup" &&
                   popup->property("opacity").toDouble() == 1.0;
        }));
        return shownPopup();
    }

    void closeWith(QQuickItem* button)
    {
        // Remembered before the click, so that the wait can tell this popup from none or from
        // another one. The menu has to be enabled again too, since the tests go on to use Undo.
        QObject* popup = shownPopup();
        QMetaObject::invokeMethod(button, "clicked");
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
        reactivateMainWindow();
    }

    void pressReturn()
    {
        QObject* popup = shownPopup();
        // The key goes to the thickness field, not to a button, which shows that Return applies
        // from there.
        spix::pressKey(item("paperThickness"), Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
        reactivateMainWindow();
    }

    static QString row(const char* name) { return item(name)->property("value").toString(); }
};

TEST_F(CreepCalculator, OpensOnTheThicknessWithTheJobsFiguresAndItsSignature)
{
    setValues({0, 0, 0.25, 1.5, 1});
    QObject* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(row("pagesInSignature"), "16");
    EXPECT_EQ(item("creepScale")->property("value").toDouble(), 1.5);
    EXPECT_EQ(item("creepCalculatorMode")->property("currentIndex").toInt(), 1);
    // 0.25 mm x (16 / 4 - 1) x 150 %
    EXPECT_EQ(row("totalCreep"), "1.1250 mm");
    // Mode 1 gives the whole creep to the inner pages, with a minus sign, and leaves nothing for
    // the outer ones.
    EXPECT_EQ(row("innerCreep"), "-1.1250 mm");
    EXPECT_EQ(row("outerCreep"), "0.0000 mm");
    // The focus lies on an item inside the field, so the test asks for an ancestor, not for the
    // field itself.
    QQuickItem* focused = item("paperThickness")->window()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(item("paperThickness")->isAncestorOf(focused));
    // Lets the events still pending run before the selection is read.
    QTest::qWait(0);
    EXPECT_EQ(focused->property("selectedText").toString(), "0.2500");
}

TEST_F(CreepCalculator, ApplyWritesTheShiftsAndFiguresAsOneUndoStep)
{
    const CreepValues before{1, 2, 0.2, 1.5, 1};
    setValues(before);
    open();
    // Tab ends the typing, so that the figure counts before the next one is entered.
    enter(item("paperThickness"), "0.1", Qt::Key_Tab);
    enter(item("creepScale"), "100", Qt::Key_Tab);
    choose(item("creepCalculatorMode"), 0);
    // 0.1 mm x (16 / 4 - 1) x 100 %
    EXPECT_EQ(row("totalCreep"), "0.3000 mm");
    // Return applies.
    pressReturn();
    expectValues({0, 0.3, 0.1, 1, 0}, "outer");

    ASSERT_TRUE(chooseMenuItem({"Edit", "Undo"}));
    expectValues(before, "undone");
    // One Undo brought all five values back and nothing is left to undo, so Apply made a single
    // step.
    EXPECT_FALSE(menuItem({"Edit", "Undo"})->isEnabled());

    setValues({1, 2, 0.1, 1, 0});
    open();
    choose(item("creepCalculatorMode"), 1);
    closeWith(item("creepApply"));
    expectValues({-0.3, 0, 0.1, 1, 1}, "inner");
}

TEST_F(CreepCalculator, AFourPageSignatureHasNoCreepAndCancelWritesNothing)
{
    model().setBookletPerfectBound(true);
    // One sheet in a group holds 4 pages, and 4 / 4 - 1 is 0: no thickness gives any creep.
    model().setBookletSheetsInGroup(1);
    const CreepValues before{1, 2, 0.2, 1, 0};
    setValues(before);
    open();
    EXPECT_EQ(row("pagesInSignature"), "4");
    EXPECT_EQ(row("totalCreep"), "0.0000 mm");
    enter(item("paperThickness"), "0.3", Qt::Key_Tab);
    choose(item("creepCalculatorMode"), 1);
    closeWith(item("creepCancel"));
    expectValues(before, "cancelled");
    EXPECT_EQ(AppController::undoStack()->count(), 0);

    // No booklet signature to read gives no creep either, not a negative one.
    model().setLayoutType(DocumentModel::NUp);
    // Opens the popup by its QML call instead of the booklet panel's button, as the job is no
    // booklet now.
    QQmlExpression show(window().qmlWidget()->rootContext(), window().qmlWidget()->rootObject(),
                        "popups().show('Panels/CreepCalculatorPopup.qml', {})");
    show.evaluate();
    ASSERT_FALSE(show.hasError()) << show.error().toString().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPopup() && shownPopup()->objectName() == "creepCalculatorPopup"; }));
    // Put through the formula, -1 pages and the job's 0.2 mm would give 0.2 x (-1 / 4 - 1) = -0.25
    // mm; the calculator has to show 0 instead.
    EXPECT_EQ(row("pagesInSignature"), "-1");
    EXPECT_EQ(row("totalCreep"), "0.0000 mm");
}

// The job takes paper up to 10 mm thick, whatever unit the figure is typed in.
TEST_F(CreepCalculator, TheThicknessReachesTheJobsGreatestInEveryUnit)
{
    // 20 points are about 7.06 mm and stay as typed. 1 inch is 25.4 mm, so it is cut to 10 mm,
    // shown as 0.3937 inches.
    const struct
    {
        const char* measurement;
        const char* typed;
        const char* shown;
        double thicknessInMm;
    } cases[] = {
        {"points", "20", "20.0000", 20 / 2.834646},
        {"inches", "1", "0.3937", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measurement);
        setValues({0, 0, 0.1, 1, 0});
        // Set before the popup opens, so that its fields come up in this unit.
        Settings::instance().setMeasurement(c.measurement);
        open();
        enter(item("paperThickness"), c.typed, Qt::Key_Tab);
        EXPECT_EQ(shownText(item("paperThickness")), QString(c.shown));
        closeWith(item("creepApply"));
        EXPECT_NEAR(inMm(model().paperThickness()), c.thicknessInMm, 1e-6);
        // 16 / 4 - 1 is 3 in mode 0: about 21.17 mm for the points and 30 mm for the inches.
        EXPECT_NEAR(inMm(model().bookletShiftOutsidePages()), 3 * c.thicknessInMm, 1e-6) << "16 pages, 100 %";
    }
}

} // namespace
} // namespace interface_test
