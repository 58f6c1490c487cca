// The input panel's list of preprocessors on the sample job: the add menu,
// the row menu, keys and renaming, and the problems of an item.
#include "tests/UserInterface/Window/InputPanelFixture.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <QUndoStack>

namespace interface_test {
namespace {

using InputPanel = InputPanelTest;

// The page count after preprocessing, once the preview shows as many sheets as the job has.
std::uint64_t preprocessedPages()
{
    return pdf::Info().pageCount();
}

TEST_F(InputPanel, AddingFromTheMenuSelectsTheNewLastRowAndShowsItsEditor)
{
    openPanel();
    EXPECT_TRUE(findItemShowing("No preprocessors"));
    // With an empty list there is nothing to remove.
    EXPECT_FALSE(findItem("buttonRemoveMark")->isEnabled());

    ASSERT_TRUE(addFromMenu("Clone Pages"));
    // Headings such as Reorder Pages are listed as disabled entries above their types, hence the
    // "(disabled)" after them.
    EXPECT_EQ(askedMenu(0),
              "Information; -; Reorder Pages (disabled); Clone Pages; N + 1 Pages; Split Pages; "
              "Shuffle Pages; -; Resize Pages (disabled); Override Box; Setup Bleeds; Scale Pages; Center and Crop; -; "
              "Rotation (disabled); Rotate Pages; -; Other (disabled); Slice Pages; Script");
    EXPECT_EQ(shownEditor(), "pageCloner");
    ASSERT_TRUE(addFromMenu("Shuffle Pages"));
    EXPECT_EQ(shownEditor(), "pageShuffle");
    // The title follows the selection, which is now the second row.
    EXPECT_EQ(findItem("preprocessorTitle")->property("text").toString(), labels().value(1));
    EXPECT_TRUE(findItem("buttonRemoveMark")->isEnabled());

    // A heading is no type to add.
    DialogScript::instance().push("Reorder Pages");
    spix::clickItem(findItem("buttonAddMark"));
    // Nothing is expected to happen, so there is no condition to wait for; the short pause gives a
    // wrongly added row time to appear.
    QTest::qWait(50);
    EXPECT_EQ(preprocessors().count(), 2);

    // The remove button acts on the selected row. Choosing row 0 first makes the cloner go and the
    // shuffle stay, although the shuffle was added last.
    spix::clickItem(row(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() == "pageCloner"; }));
    spix::clickItem(findItem("buttonRemoveMark"));
    ASSERT_TRUE(QTest::qWaitFor([] { return labels().size() == 1; }));
    EXPECT_EQ(preprocessors().preprocessors().value(0)->typeName(), "app::model::ShuffleParameters");
}

TEST_F(InputPanel, LoadingAPresetShowsItsOwnList)
{
    openPanel();
    // The sample preset brings no preprocessors of its own, so this item has to vanish when the
    // preset is loaded again.
    ASSERT_TRUE(addFromMenu("Override Box"));
    // A preset loads into the open job.
    js("app.loadFile('" + sampleBooklet().preset + "')");
    EXPECT_TRUE(QTest::qWaitFor([] { return shownEditor().isEmpty() && findItemShowing("No preprocessors"); }));
    EXPECT_EQ(preprocessors().count(), 0);
    // Adding once more proves that the panel follows the list now in use: addFromMenu compares the
    // panel's current item with the model's.
    ASSERT_TRUE(addFromMenu("Scale Pages"));
    EXPECT_EQ(shownEditor(), "pageScale");
}

TEST_F(InputPanel, AMoveFromTheRowMenuReordersListAndPreviewAsOneUndoStep)
{
    openPanel();
    ASSERT_TRUE(addFromMenu("Split Pages"));
    // Sets the rule on the item directly, without typing. The two rules are chosen so that the
    // order of the items changes the page count.
    onPanel("currentBlock.rules = '1..4'");
    ASSERT_TRUE(addFromMenu("Clone Pages"));
    onPanel("currentBlock.rules = '3'");
    const QStringList before = labels();
    // Four pages kept, each three times.
    ASSERT_TRUE(QTest::qWaitFor([] { return preprocessedPages() == 12; }, 20000));
    const int sheetsBefore = pdf::Info().sheetsCount();

    // Clearing makes the next two menus numbers 0 and 1. No answer is pushed for them, so they are
    // recorded and nothing is chosen. The first row cannot move up and the last cannot move down.
    DialogScript::instance().clear();
    rightClickItem(row(0));
    rightClickItem(row(1));
    EXPECT_EQ(askedMenu(0), "Toggle; -; Move Up (disabled); Move Down; -; Rename; Delete");
    EXPECT_EQ(askedMenu(1), "Toggle; -; Move Up; Move Down (disabled); -; Rename; Delete");

    // Taken right before the move, so that steps left by the additions and rules above do not
    // count.
    const int steps = AppController::undoStack()->count();
    DialogScript::instance().push("Move Down");
    rightClickItem(row(0));
    // The selection ends on the moved item, now at row 1, and not on the item that took its place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return labels() == QStringList{before[1], before[0]} && selectedRow() == 1; }));
    EXPECT_EQ(AppController::undoStack()->count(), steps + 1);
    // Every page three times, then the first four kept.
    ASSERT_TRUE(QTest::qWaitFor([] { return preprocessedPages() == 4; }, 20000));
    // The 16 pages became 48, of which 4 are left, against 12 before. The sheet count has to
    // follow, not just the page count.
    EXPECT_NE(pdf::Info().sheetsCount(), sheetsBefore);
    // The preview may lag behind the job, so its sheets are polled until the two agree.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return js("app.preview.sheets.length").toInt() == pdf::Info().sheetsCount(); }));

    // The menu entry carries the name of the step to undo. Trimming leaves plain "Undo" should
    // that name be empty.
    ASSERT_TRUE(chooseMenuItem({"Edit", ("Undo " + AppController::undoStack()->undoText()).trimmed()}));
    // A single undo has to bring back both the order and, once the pages are processed again, the
    // 12 pages.
    EXPECT_TRUE(QTest::qWaitFor([&] { return labels() == before; }));
    EXPECT_TRUE(QTest::qWaitFor([] { return preprocessedPages() == 12; }, 20000));
}

TEST_F(InputPanel, KeysAndClicksRemoveSwitchAndRenameRows)
{
    openPanel();
    for (const char* type : {"Clone Pages", "Split Pages", "Rotate Pages"})
        ASSERT_TRUE(addFromMenu(type));
    const QStringList added = labels();
    // Reads the model anew on each call, so the checks below compare the stored state with what
    // the row's switch shows.
    const auto enabled = [](int index) { return preprocessors().preprocessors().value(index)->enabled(); };

    // The last addition left row 2 selected; the key has to switch the row it is sent to. The
    // click on the switch then turns it on again.
    spix::pressKey(row(1), Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(enabled(1));
    EXPECT_FALSE(row(1, "rowSwitch")->property("checked").toBool());
    spix::clickItem(row(1, "rowSwitch"));
    EXPECT_TRUE(enabled(1));

    // F2, then Escape: nothing renamed, the row has the keys again.
    spix::pressKey(row(2), Qt::Key_F2, Qt::NoModifier);
    QQuickItem* field = row(2, "rowRenameField");
    // While a row is being renamed, the field takes the place of the label.
    ASSERT_TRUE(field->isVisible());
    EXPECT_FALSE(row(2, "rowLabel")->isVisible());
    spix::typeText(field, "Turned");
    spix::pressKey(field, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(labels(), added);
    EXPECT_TRUE(row(2)->hasActiveFocus());
    EXPECT_FALSE(field->hasActiveFocus());
    // F2, then Return saves.
    spix::pressKey(row(2), Qt::Key_F2, Qt::NoModifier);
    // The result is exactly "Turned", so typing replaces the old name with no need to select it
    // first.
    spix::typeText(field, "Turned");
    spix::pressKey(field, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(labels().value(2), "Turned");
    // A double click renames; a click on the list's empty part saves.
    doubleClickItem(row(0, "rowLabel"));
    ASSERT_TRUE(row(0, "rowRenameField")->isVisible());
    spix::typeText(row(0, "rowRenameField"), "Copies");
    spix::clickItem(findItem("preprocessorsListSpace"));
    EXPECT_EQ(labels().value(0), "Copies");
    // The row menu's Rename.
    DialogScript::instance().push("Rename");
    rightClickItem(row(1));
    EXPECT_TRUE(row(1, "rowRenameField")->isVisible());
    // Backspace in the emptied field removes no row.
    for (int press = 0; press < 2; ++press)
        spix::pressKey(row(1, "rowRenameField"), Qt::Key_Backspace, Qt::NoModifier);
    // The first Backspace empties the field and the second finds it empty, which is when the key
    // could reach the row and delete it. Escape then drops the edit, so the row keeps its old
    // name.
    spix::pressKey(row(1, "rowRenameField"), Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(preprocessors().count(), 3);

    // Indices outside the list change nothing.
    QQuickItem* panel = findItem("inputPanel");
    // The nearest indices outside a list of three rows: one before the first and one past the
    // last.
    for (const int index : {-1, 3}) {
        // Functions written in QML take their arguments as QVariant when invoked from C++, so the
        // index is wrapped as one.
        QMetaObject::invokeMethod(panel, "removeBlock", Q_ARG(QVariant, index));
        QMetaObject::invokeMethod(panel, "renameBlock", Q_ARG(QVariant, index), Q_ARG(QVariant, "Outside"));
    }
    EXPECT_EQ(labels(), (QStringList{"Copies", added[1], "Turned"}));

    // Both Delete and Backspace remove a row when the row itself has the keys. Each removal is
    // waited for before the next key; taking the last row and then the first leaves the middle
    // one.
    spix::pressKey(row(2), Qt::Key_Delete, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return labels().size() == 2; }));
    spix::pressKey(row(0), Qt::Key_Backspace, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return labels().size() == 1; }));
    EXPECT_EQ(labels(), QStringList{added[1]});
}

TEST_F(InputPanel, RowSwitchesShowTheirTickAlsoWhenTheSelectionMovedOnAtOnce)
{
    openPanel();
    ASSERT_TRUE(addFromMenu("Clone Pages"));
    ASSERT_TRUE(addFromMenu("Split Pages"));
    // Taken at once, with no wait after the second addition moved the selection from row 0 to row
    // 1. Waiting here would miss the case that the test is about.
    const QImage picture = grabWindow();
    // The box's middle: its fill and the tick, drawn in the other colour.
    const auto coloursInBox = [&](QQuickItem* box) {
        // The box's centre goes from item to scene to window coordinates, because the picture
        // shows the whole window.
        const QPointF centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2));
        const QPoint inWindow = window().qmlWidget()->mapTo(&window(), centre.toPoint());
        QSet<QRgb> colours;
        // Samples 9 by 9 pixels around the centre. A box filled without a tick would give a single
        // colour, so more than one means that the tick is drawn.
        for (int y = -4; y <= 4; ++y) {
            for (int x = -4; x <= 4; ++x)
                colours.insert(picture.pixel(inWindow + QPoint(x, y)));
        }
        return colours.size();
    };
    // Row 0 is the one that the selection has just left.
    EXPECT_GT(coloursInBox(row(0, "rowSwitch")), 1);
    EXPECT_GT(coloursInBox(row(1, "rowSwitch")), 1);
}

TEST_F(InputPanel, RulesTheChainRejectsShowARedDotAndTheProblemUntilFixed)
{
    openPanel();
    ASSERT_TRUE(addFromMenu("Split Pages"));
    ASSERT_TRUE(addFromMenu("Clone Pages"));
    // The last addition left the cloner selected, so the splitter's editor has to be brought back
    // before its rules can be typed.
    spix::clickItem(row(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return shownEditor() == "pageSplitter"; }));
    QQuickItem* errors = findItem("preprocessorErrors");
    // The starting state: the default rules raise no problem, so whatever shows up later comes
    // from the typed rule.
    EXPECT_FALSE(errors->isVisible());
    EXPECT_FALSE(row(0, "errorDot")->isVisible());

    // No page 100 in a job of 16.
    spix::pressKey(control("rules"), Qt::Key_A, Qt::ControlModifier);
    spix::typeText(control("rules"), "100");
    spix::pressKey(control("rules"), Qt::Key_Return, Qt::NoModifier);
    // The dot on the row and the list of problems are awaited together, as both have to appear for
    // the same problem.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(0, "errorDot")->isVisible() && errors->isVisible(); }, 20000));
    // The dot marks just the item at fault, not the one that comes after it in the chain.
    EXPECT_FALSE(row(1, "errorDot")->isVisible());
    const QStringList problems = preprocessors().preprocessors().value(0)->issues();
    ASSERT_EQ(problems.size(), 1);
    // The problem names its item by label, so it can be told whose it is in the panel's common
    // list, where it is shown after a dash.
    EXPECT_TRUE(problems[0].startsWith(labels().value(0) + ": ")) << problems[0].toStdString();
    EXPECT_TRUE(findItemShowing(" - " + problems[0]));

    spix::pressKey(control("rules"), Qt::Key_A, Qt::ControlModifier);
    // Page 1 exists in the job, so the same field now holds a valid rule and both signs have to
    // go.
    spix::typeText(control("rules"), "1");
    spix::pressKey(control("rules"), Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row(0, "errorDot")->isVisible() && !errors->isVisible(); }, 20000));
}

TEST_F(InputPanel, ItsTextsComeUnderPreprocessorAndTheSlicingTitlesUnderPreprocessors)
{
    ProgramStart options;
    // Has to be set before the program starts; openPanel replaces the PDF and preset but keeps
    // this option.
    options.taggedTexts = true;
    openPanel(options);
    for (const char* text : {"[Preprocessor]Preprocessors", "[Preprocessor]No preprocessors"})
        EXPECT_TRUE(findItemShowing(text)) << text;
    // The menu's entries are tagged as well, so the answer has to be the tagged text.
    ASSERT_TRUE(addFromMenu("[Preprocessor]Slice Pages"));
    // The two contexts differ by a single letter: the group titles such as Slicing Grid come under
    // "Preprocessors", the single fields under "Preprocessor".
    for (const char* text :
         {"[Preprocessor]Reference Box", "[Preprocessors]Slicing Grid", "[Preprocessor]Columns", "[Preprocessor]Rows",
          "[Preprocessors]Cell Size", "[Preprocessor]Width", "[Preprocessor]Height", "[Preprocessors]Initial Offset",
          "[Preprocessor]X", "[Preprocessor]Y", "[Preprocessors]Gaps"})
        EXPECT_TRUE(findItemShowing(text)) << text;
    // The box names are choices of the control and need not be on screen, so they are read from
    // its model.
    EXPECT_TRUE(control("referenceBox")->property("model").toStringList().contains("[Preprocessor]Media"));
    ASSERT_TRUE(addFromMenu("[Preprocessor]Shuffle Pages"));
    for (const char* text : {"[Preprocessor]Group size", "[Preprocessor]Shuffle rules", "[Preprocessor]Shuffle editor"})
        EXPECT_TRUE(findItemShowing(text)) << text;
    // Just the start is compared, as the unit's text may go on after the word.
    EXPECT_TRUE(control("groupSize")->property("units").toString().startsWith("[Preprocessor]page"));
    // Two add menus have been recorded by now; clearing them makes the row menu number 0.
    DialogScript::instance().clear();
    rightClickItem(row(0));
    EXPECT_EQ(askedMenu(0), "[Preprocessor]Toggle; -; [Preprocessor]Move Up (disabled); [Preprocessor]Move Down; -; "
                            "[Preprocessor]Rename; [Preprocessor]Delete");
}

} // namespace
} // namespace interface_test
