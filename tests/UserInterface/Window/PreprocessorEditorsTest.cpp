// The input panel's twelve preprocessor editors on the sample job: every
// control edits its item, the controls that come and go, and the shuffle
// editor opened from the shuffle item.
#include "tests/UserInterface/Window/InputPanelFixture.h"

#include "app/model/preprocessors/PreprocessorsList.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace interface_test {
namespace {

// Type replaces a field's whole text, Choose steps a list to an index, and Tick clicks once, which
// flips whatever state the box had.
enum class Input { Type, Choose, Tick };

// One control set as a user does, and the item's property read back
// (lengths in the user's unit).
struct Edit
{
    const char* control;
    Input input;
    // The text to type, or for Choose the index as digits; a Tick ignores it.
    const char* value;
    // Not read by set(), nor is the expected value; tests that check in another way leave both
    // empty.
    const char* property;
    // As the item holds it, which can differ from what was typed: a scale typed as 50 is expected
    // as 0.5.
    const char* expected;
};

struct EditorCase
{
    const char* menuEntry;
    const char* editor;
    // Done in order on one item; a later edit may need a control that an earlier one brought up.
    std::vector<Edit> edits;
};

// Edits go in through the controls and are read back from the item, so a field that only shows the
// new text without passing it on is noticed.
class PreprocessorEditors : public InputPanelTest
{
protected:
    // The selected row takes the click, so a field being edited finishes.
    void leaveEditor() { spix::clickItem(row(selectedRow())); }

    void set(const Edit& edit)
    {
        // Looked up anew for each edit, since a change of mode shows and hides controls.
        QQuickItem* target = control(edit.control);
        ASSERT_NE(target, nullptr) << edit.control;
        switch (edit.input) {
        case Input::Type:
            // Selects the old text, so that what is typed replaces it instead of adding to it.
            spix::pressKey(target, Qt::Key_A, Qt::ControlModifier);
            spix::typeText(target, edit.value);
            // Until the field has finished, the item may still hold its old value and a read
            // straight after would fail.
            leaveEditor();
            break;
        case Input::Choose: {
            const int wanted = QString(edit.value).toInt();
            // From index 0 to 2 this presses Down twice, from 3 to 1 Up twice, and nothing when
            // the index is right already. The limit of ten steps ends the loop if the list ignores
            // the keys; the comparison afterwards then fails.
            for (int step = 0; step < 10 && target->property("currentIndex").toInt() != wanted; ++step) {
                const bool down = target->property("currentIndex").toInt() < wanted;
                spix::pressKey(target, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
            }
            break;
        }
        case Input::Tick:
            // The outcome depends on the state before: in the Override Box case "inside" goes from
            // off to on, but "same" from on to off.
            spix::clickItem(target);
            break;
        }
    }

    // The property as its value provider shows it.
    QString shown(const char* property)
    {
        // String() turns numbers, booleans and names of modes alike into text, so one column of
        // expected texts serves them all.
        return onPanel(QString("String(app.createProvider(currentBlock, '%1').value)").arg(property)).toString();
    }

    static bool sameValue(const QString& shown, const QString& expected)
    {
        // Two numbers are compared with a tolerance, as a length converted between units may come
        // back as 90.0000001 for 90. If either side is no number, as with "2..-2" or
        // "OnceCopyRest", the texts must be equal.
        bool shownIsNumber = false;
        bool expectedIsNumber = false;
        const double shownNumber = shown.toDouble(&shownIsNumber);
        const double expectedNumber = expected.toDouble(&expectedIsNumber);
        if (shownIsNumber && expectedIsNumber)
            return std::abs(shownNumber - expectedNumber) < 1e-6;
        return shown == expected;
    }

    static bool shows(const char* objectName)
    {
        // A control that does not exist counts as not shown.
        QQuickItem* found = control(objectName);
        return found && found->isVisible();
    }
};

TEST_F(PreprocessorEditors, EveryControlEditsItsItem)
{
    // The order of edits matters where controls are hidden. Scale Pages chooses mode 0 before
    // width and height, and mode 1 before scale; Override Box unticks "same" before bottom, right
    // and top, which are hidden while it is on. Information has nothing to edit, so only its
    // editor's name is checked.
    const std::vector<EditorCase> cases{
        {"Clone Pages",
         "pageCloner",
         {{"rules", Input::Type, "10 20 30", "rules", "10 20 30"},
          {"mode", Input::Choose, "2", "mode", "OnceCopyRest"},
          {"groupSize", Input::Type, "4", "groupSize", "4"}}},
        {"Split Pages",
         "pageSplitter",
         {{"rules", Input::Type, "2..-2", "rules", "2..-2"}, {"invert", Input::Tick, "", "invert", "true"}}},
        {"Rotate Pages",
         "pageRotator",
         {{"target", Input::Choose, "2", "target", "Landscape"}, {"angle", Input::Choose, "3", "angle", "3"}}},
        {"N + 1 Pages",
         "pageNplus1",
         {{"page", Input::Type, "-1", "page", "-1"}, {"back", Input::Choose, "1", "back", "true"}}},
        {"Script", "pageScript", {{"script", Input::Type, "// as they are", "script", "// as they are"}}},
        {"Scale Pages",
         "pageScale",
         {{"mode", Input::Choose, "0", "mode", "ScaleWithSize"},
          {"width", Input::Type, "100", "width", "100"},
          {"height", Input::Type, "150", "height", "150"},
          {"mode", Input::Choose, "1", "mode", "ScaleWithPercentage"},
          {"scale", Input::Type, "50", "scale", "0.5"}}},
        {"Center and Crop",
         "pageCenterAndCrop",
         {{"mode", Input::Choose, "1", "mode", "ResizeWithPercentage"},
          {"scale", Input::Type, "80", "scale", "0.8"},
          {"mode", Input::Choose, "0", "mode", "ResizeWithSize"},
          {"width", Input::Type, "90", "width", "90"},
          {"height", Input::Type, "120", "height", "120"}}},
        {"Override Box",
         "pageOverrideBox",
         {{"targetBox", Input::Choose, "1", "targetBox", "TargetBleedBox"},
          {"referenceBox", Input::Choose, "4", "referenceBox", "ArtBox"},
          {"inside", Input::Tick, "", "inside", "true"},
          {"same", Input::Tick, "", "same", "false"},
          {"left", Input::Type, "1", "left", "1"},
          {"bottom", Input::Type, "2", "bottom", "2"},
          {"right", Input::Type, "3", "right", "3"},
          {"top", Input::Type, "4", "top", "4"}}},
        {"Setup Bleeds", "pageSetupBleeds", {{"bleeds", Input::Type, "3", "bleeds", "3"}}},
        {"Slice Pages",
         "pageSlicing",
         {{"referenceBox", Input::Choose, "3", "referenceBox", "TrimBox"},
          {"cols", Input::Type, "3", "cols", "3"},
          {"rows", Input::Type, "2", "rows", "2"},
          {"pageWidth", Input::Type, "50", "pageWidth", "50"},
          {"pageHeight", Input::Type, "60", "pageHeight", "60"},
          {"startx", Input::Type, "1", "startx", "1"},
          {"starty", Input::Type, "2", "starty", "2"},
          {"gapx", Input::Type, "3", "gapx", "3"},
          {"gapy", Input::Type, "4", "gapy", "4"}}},
        {"Shuffle Pages",
         "pageShuffle",
         {{"groupSize", Input::Type, "2", "groupSize", "2"}, {"rules", Input::Type, "2 1*", "rules", "2 1*"}}},
        {"Information", "pageInformation", {}},
    };
    openPanel();
    for (const EditorCase& editorCase : cases) {
        // Stops the test on failure: the edits that follow would otherwise go to the item added
        // before.
        ASSERT_TRUE(addFromMenu(editorCase.menuEntry)) << editorCase.menuEntry;
        EXPECT_EQ(shownEditor(), editorCase.editor);
        for (const Edit& edit : editorCase.edits) {
            set(edit);
            EXPECT_PRED2(sameValue, shown(edit.property), edit.expected) << editorCase.editor << " " << edit.control;
        }
    }
}

TEST_F(PreprocessorEditors, ScaleModeSwitchesBetweenPercentageAndSizeInTheUsersUnit)
{
    // Fixes the unit before lengths are typed, so that 50.8 below means millimetres.
    Settings::instance().setMeasurement("mm");
    openPanel();
    ASSERT_TRUE(addFromMenu("Scale Pages"));
    set({"mode", Input::Choose, "1", "", ""});
    EXPECT_TRUE(shows("scale"));
    EXPECT_FALSE(shows("width"));
    EXPECT_FALSE(shows("height"));

    set({"mode", Input::Choose, "0", "", ""});
    EXPECT_FALSE(shows("scale"));
    ASSERT_TRUE(shows("width"));
    ASSERT_TRUE(shows("height"));
    EXPECT_EQ(control("width")->property("units").toString(), "mm");
    EXPECT_EQ(control("height")->property("units").toString(), "mm");
    set({"width", Input::Type, "50.8", "", ""});
    // Switched while the editor is open: the width must be converted on the spot, 50.8 mm / 25.4 =
    // 2 inches.
    Settings::instance().setMeasurement("inches");
    EXPECT_TRUE(QTest::qWaitFor([] { return sameValue(control("width")->property("value").toString(), "2"); }))
        << control("width")->property("value").toString().toStdString();

    // The sizes before and after, in the same unit.
    EXPECT_TRUE(shows("inputSize"));
    // Compared with the field's own unit text, so the test does not depend on how inches are
    // written.
    EXPECT_EQ(control("width")->property("units").toString(),
              findItemBelow(control("outputSize"), "sizeUnits")->property("text").toString());
}

TEST_F(PreprocessorEditors, OneOffsetForAllSidesHidesTheOtherThreeAndStillEditsLeft)
{
    openPanel();
    ASSERT_TRUE(addFromMenu("Override Box"));
    // Puts the item in a known state directly, so the single tick further down is sure to turn the
    // option on.
    onPanel("currentBlock.same = false");
    for (const char* side : {"left", "bottom", "right", "top"})
        EXPECT_TRUE(shows(side)) << side;
    EXPECT_EQ(control("left")->property("title").toString(), "Left");

    set({"same", Input::Tick, "", "", ""});
    EXPECT_EQ(shown("same"), "true");
    // The left field stays and takes a new title, as its value now stands for all four sides.
    EXPECT_EQ(control("left")->property("title").toString(), "Offset");
    for (const char* side : {"bottom", "right", "top"})
        EXPECT_FALSE(shows(side)) << side;
    set({"left", Input::Type, "7", "", ""});
    EXPECT_PRED2(sameValue, shown("left"), "7");
}

TEST_F(PreprocessorEditors, ShuffleGroupSizeNamesItsUnitAndTheShuffleEditorWritesTheRules)
{
    openPanel();
    ASSERT_TRUE(addFromMenu("Shuffle Pages"));
    set({"groupSize", Input::Type, "1", "", ""});
    // The unit follows the number: "page" for 1, "pages" for 2.
    EXPECT_EQ(control("groupSize")->property("units").toString(), "page");
    set({"groupSize", Input::Type, "2", "", ""});
    EXPECT_EQ(control("groupSize")->property("units").toString(), "pages");

    QQuickItem* button = control("shuffleEditorButton");
    // Space on the item's row switches the item off, and the button with it; the second press
    // switches it on again.
    spix::pressKey(row(0), Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(button->isEnabled());
    spix::pressKey(row(0), Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(button->isEnabled());

    // A page turned in the shuffle editor, then OK.
    onPanel("currentBlock.rules = '1 2'");
    // The editor opens on the rules just set, "1 2", so the result after one flip is known
    // beforehand.
    spix::clickItem(button);
    ASSERT_TRUE(QTest::qWaitFor([] {
        QObject* popup = shownPopup();
        return popup && popup->objectName() == "shuffleEditor" && popup->property("opacity").toDouble() == 1.0;
    }));
    // The first cell holds page 1 of the rules "1 2". Flipping it adds the star to that page
    // alone, which gives "1* 2".
    QQuickItem* cell = findItemBelow(findItem("shuffleFront"), "shuffleCell0");
    ASSERT_NE(cell, nullptr);
    // The pointer goes over the cell before its flip control is clicked, as a user's would.
    hoverItem(cell);
    spix::clickItem(findItemBelow(cell, "cellFlip"));
    spix::clickItem(findItem("shuffleEditorOk"));
    // The rules are read only after the popup has gone and the menu is enabled again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownPopup() && menu().enabled(); }));
    reactivateMainWindow();
    EXPECT_EQ(shown("rules"), "1* 2");
}

TEST_F(PreprocessorEditors, InformationShowsThePagesAndBoxSizesFound)
{
    Settings::instance().setMeasurement("mm");
    openPanel();
    ASSERT_TRUE(addFromMenu("Information"));
    // The page count arrives some time after the item is added, so it is waited for; the sizes are
    // read only after it.
    ASSERT_TRUE(QTest::qWaitFor([] { return control("pages")->property("text").toString() == "16"; }, 20000));
    for (const char* size : {"trimSize", "bleedSize", "cropSize"}) {
        QQuickItem* sizeRow = control(size);
        // Only the unit is compared exactly; for the width it is enough that there is one.
        EXPECT_FALSE(findItemBelow(sizeRow, "sizeWidth")->property("text").toString().isEmpty()) << size;
        EXPECT_EQ(findItemBelow(sizeRow, "sizeUnits")->property("text").toString(), "mm") << size;
    }
}

} // namespace
} // namespace interface_test
