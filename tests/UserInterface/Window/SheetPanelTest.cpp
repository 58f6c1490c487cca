// The sheet tab on the sample job: the size by preset or by figures, the
// orientation, the back side's controls, and lengths in the user's unit.
#include "tests/UserInterface/Window/PanelTest.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "toolbox/units/multi_unit.h"

#include <QQuickItem>
#include <QTest>
#include <QUndoStack>

namespace interface_test {
namespace {

namespace units = toolbox::physical::units;

// Drives the sheet tab by typing, choosing and clicking, then compares what the fields show with
// what the document model stores. A test changes a control through enter, choose or click, reads
// the field back with shownValue or shownText, and reads the stored length from model() in a named
// unit. Both readings matter, because a field can show one thing while the job holds another.
// chooseUnits changes the unit the fields speak, so figures typed after it mean something else,
// while lengths read from the model in millimetres stay comparable.
class SheetPanel : public PanelTest
{
protected:
    void SetUp() override { startOnSample(2); }

    static QString sizeShown()
    {
        // The combo box sits somewhere inside the sheetSize item, so it is found by its class
        // name, which needs no private Qt header. Without one the result is an empty string, which
        // matches none of the expected names.
        for (QObject* part : item("sheetSize")->findChildren<QObject*>()) {
            if (part->inherits("QQuickComboBox"))
                return part->property("displayText").toString();
        }
        return {};
    }
    static double shownValue(const char* field) { return item(field)->property("value").toDouble(); }
    // Asks the model for millimetres whatever unit the fields are showing.
    static double widthInMm() { return static_cast<double>(model().sheetWidth().get(units::mm)); }
    static double heightInMm() { return static_cast<double>(model().sheetHeight().get(units::mm)); }

    // Chooses the entry of "Units of measurement" (0 points, 1 mm, 2 cm,
    // 3 inches) in File > Settings... and confirms it with OK.
    void chooseUnits(int entry)
    {
        // A failed ASSERT leaves only this helper and not the calling test, which then carries on
        // in the old unit.
        ASSERT_TRUE(chooseMenuItem({"File", "Settings..."}));
        QObject* popup = shownPopup();
        ASSERT_NE(popup, nullptr);
        choose(item("settingsMeasurement"), entry);
        click(item("settingsOk"));
        // Waits until another popup or none is shown and the menu is enabled again, so that the
        // next input does not go to the closing settings.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
        reactivateMainWindow();
    }
};

TEST_F(SheetPanel, ASizeOfAPresetEitherWayRoundShowsItsNameAnyOtherCustom)
{
    const struct
    {
        const char* width;
        const char* height;
        const char* shown;
    } sizes[] = {
        {"210", "297", "A4"},
        {"297", "210", "A4"},
        {"200", "297", "Custom"},
        {"297", "420", "A3"},
    };
    // Only the finished pair is checked. Going from 210 x 297 to 297 x 210 passes through 297 x
    // 297, whose name does not matter here.
    for (const auto& s : sizes) {
        enter(item("sheetWidth"), s.width);
        enter(item("sheetHeight"), s.height);
        EXPECT_EQ(sizeShown(), s.shown) << s.width << " x " << s.height;
    }
}

TEST_F(SheetPanel, AChosenPresetSetsBothSidesAsOneStep)
{
    enter(item("sheetWidth"), "200");
    enter(item("sheetHeight"), "300");
    // Drops the steps left by typing 200 and 300, so the undo below can only take back the choice
    // of the preset.
    AppController::undoStack()->clear();
    // The position of A3 is looked up in the provider's list, so the test does not depend on the
    // order of the presets.
    const int a3 = js("app.createProviderSheetSizeIndex(app.document.model).sheetSizes().indexOf('A3')").toInt();
    choose(item("sheetSize"), a3);
    EXPECT_NEAR(shownValue("sheetWidth"), 297, 1e-9);
    EXPECT_NEAR(shownValue("sheetHeight"), 420, 1e-9);
    // A single undo must restore both 200 and 300. If width and height were separate steps, one
    // side would still have its A3 length.
    ASSERT_TRUE(chooseMenuItem({"Edit", "Undo Change sheet size"}));
    EXPECT_NEAR(widthInMm(), 200, 1e-9);
    EXPECT_NEAR(heightInMm(), 300, 1e-9);
    EXPECT_EQ(sizeShown(), "Custom");
}

TEST_F(SheetPanel, SwitchingTheOrientationSwapsTheFields)
{
    // The sides have to differ, since swapping a square would change nothing that could be
    // checked.
    enter(item("sheetWidth"), "200");
    enter(item("sheetHeight"), "300");
    click(item("switchOrientation"));
    EXPECT_NEAR(shownValue("sheetWidth"), 300, 1e-9);
    EXPECT_NEAR(shownValue("sheetHeight"), 200, 1e-9);
    EXPECT_NEAR(widthInMm(), 300, 1e-9);
}

TEST_F(SheetPanel, WithoutDuplexTheBackSideIsGreyedAndKeepsItsValues)
{
    // Duplex has to be on first, because the back side's controls take no input while they are
    // greyed.
    model().setEnableDuplexPrinter(true);
    enter(item("backsideOffsetH"), "3");
    enter(item("backsideOffsetV"), "-2");
    click(item("flipBackside"));
    // Read after the click instead of assumed, so the test holds whichever way the flip was set at
    // the start.
    const bool flipped = model().flipBackside();

    click(item("duplexPrinting"));
    // Stops here if the click did not turn duplex off, as the checks below would then say nothing
    // about the greyed state.
    ASSERT_FALSE(model().enableDuplexPrinter());
    for (const char* control : {"flipBackside", "backsideOffsetH", "backsideOffsetV"})
        EXPECT_FALSE(item(control)->isEnabled()) << control;
    EXPECT_EQ(shownValue("backsideOffsetH"), 3);
    EXPECT_EQ(shownValue("backsideOffsetV"), -2);
    EXPECT_EQ(item("flipBackside")->property("checked").toBool(), flipped);
    EXPECT_NEAR(static_cast<double>(model().backsideOffsetHorizontal().get(units::mm)), 3, 1e-9);
    EXPECT_EQ(model().flipBackside(), flipped);
}

TEST_F(SheetPanel, AMarginTypedInMillimetresReadsInInchesOnceTheUnitChanges)
{
    // 25.4 mm is exactly one inch, so the same margin reads 25.40 with two decimals here and 1.000
    // with three after the change.
    enter(item("marginLeft"), "25.4");
    EXPECT_EQ(shownText(item("marginLeft")), "25.40");
    EXPECT_EQ(item("marginLeft")->property("units").toString(), "mm");

    chooseUnits(3);

    EXPECT_EQ(item("marginLeft")->property("units").toString(), "in");
    EXPECT_NEAR(shownValue("marginLeft"), 1, 1e-9);
    EXPECT_EQ(shownText(item("marginLeft")), "1.000");
    // The stored length must not move when the unit does; only its display is converted.
    EXPECT_NEAR(static_cast<double>(model().contentMarginLeft().get(units::mm)), 25.4, 1e-9);
}

// Replaces the inherited SetUp instead of adding to it, so the program starts once, in inches,
// while the helpers of SheetPanel stay available.
class SheetPanelFromInches : public SheetPanel
{
protected:
    void SetUp() override { startOnSample(2, "inches"); }
};

// The fields are made in the unit the program starts in (inches); after each
// change of unit a figure at the edge of the range is kept as typed, and one
// past it becomes the bound in the new unit. Sheets reach 14400 pt, margins
// -14400 to 14400 pt (1 mm being 2.834646 pt, 5079.9994 mm).
TEST_F(SheetPanelFromInches, AfterAChangeOfUnitTheFieldsKeepTheRangeOfTheNewUnit)
{
    // Each edge lies on or just inside the bound: 14400 pt is 5079.9994 mm, so 5079.99 is kept,
    // and the bound itself shows rounded as 5080.00. In inches 14400 / 72 is exactly 200. The
    // first row leaves the starting unit and the last returns to it.
    const struct
    {
        int entry;
        units::length unit;
        const char* edge;
        const char* pastBound;
        const char* boundShown;
    } changes[] = {
        {1, units::mm, "5079.99", "6000", "5080.00"},
        {0, units::pt, "14400", "20000", "14400.00"},
        {2, units::cm, "507.999", "600", "508.000"},
        {3, units::in, "200", "300", "200.000"},
    };
    const double mostPoints = 14400;
    for (const auto& change : changes) {
        SCOPED_TRACE(units::lengthToString(change.unit));
        chooseUnits(change.entry);
        // Makes sure the field has taken the new unit before figures are typed, since they would
        // otherwise be read in the old one.
        ASSERT_EQ(item("sheetWidth")->property("units").toString().toStdString(), units::lengthToString(change.unit));
        const double edge = QString(change.edge).toDouble();
        const QString minus("-");

        enter(item("sheetWidth"), change.edge);
        EXPECT_NEAR(static_cast<double>(model().sheetWidth().get(change.unit)), edge, 1e-9);
        enter(item("sheetWidth"), change.pastBound);
        EXPECT_EQ(shownText(item("sheetWidth")), change.boundShown);
        EXPECT_NEAR(static_cast<double>(model().sheetWidth().get(units::pt)), mostPoints, 1e-6);

        // Margins are tried at both ends of their range, the sheet width only at its upper one.
        enter(item("marginLeft"), minus + change.edge);
        EXPECT_NEAR(static_cast<double>(model().contentMarginLeft().get(change.unit)), -edge, 1e-9);
        enter(item("marginLeft"), minus + change.pastBound);
        EXPECT_EQ(shownText(item("marginLeft")), minus + change.boundShown);
        EXPECT_NEAR(static_cast<double>(model().contentMarginLeft().get(units::pt)), -mostPoints, 1e-6);
        enter(item("marginLeft"), change.pastBound);
        EXPECT_EQ(shownText(item("marginLeft")), change.boundShown);
        EXPECT_NEAR(static_cast<double>(model().contentMarginLeft().get(units::pt)), mostPoints, 1e-6);
        // Puts the margin back to zero so that the next unit does not start from a bound reached
        // in this one.
        enter(item("marginLeft"), "0");
    }
}

TEST_F(SheetPanel, TheFieldsShowAndEditAPresetLoadedUnderThem)
{
    enter(item("marginLeft"), "5");
    enter(item("sheetWidth"), "200");
    // The call is expected to return false for a preset, yet its values do reach the job, as the
    // next check shows.
    EXPECT_FALSE(js("app.loadFile('" + sampleBooklet().preset + "')").toBool());
    // The loaded margin must differ from the typed 5; otherwise a field that never followed the
    // load would pass the comparison below.
    ASSERT_NE(static_cast<double>(model().contentMarginLeft().get(units::mm)), 5);
    EXPECT_NEAR(shownValue("marginLeft"), static_cast<double>(model().contentMarginLeft().get(units::mm)), 1e-9);
    EXPECT_NEAR(shownValue("sheetWidth"), widthInMm(), 1e-9);
    // Typing once more shows that the field still writes to the job after the load replaced its
    // value.
    enter(item("marginLeft"), "7");
    EXPECT_NEAR(static_cast<double>(model().contentMarginLeft().get(units::mm)), 7, 1e-9);
}

TEST_F(PanelTest, TheSheetPanelsTextsComeUnderItsContext)
{
    // Built on PanelTest directly, because the SetUp of SheetPanel would already have started the
    // program without tagged texts.
    ProgramStart tagged;
    tagged.taggedTexts = true;
    startOnSample(2, "mm", tagged);
    for (const char* text : {"[Sheet Panel]Sheet", "[Sheet Panel]Switch orientation", "[Sheet Panel]Left margin",
                             "[Sheet Panel]Output Parameters", "[Sheet Panel]Add trim box around pages"})
        EXPECT_NE(findItemShowing(text), nullptr) << text;
}

} // namespace
} // namespace interface_test
