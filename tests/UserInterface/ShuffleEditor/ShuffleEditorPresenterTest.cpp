// The shuffle editor's presenter and models: the rules laid out on the cells,
// the gestures, the greyed continuation and the text given back.
#include "tests/UserInterface/AppFixture.h"

#include "UserInterface/ShuffleEditor/ShuffleEditorPresenter.h"
#include "application/Shell/AppController.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using interface_test::AppTest;
using interface_test::openSource;

// A side as text: an assigned cell as its rules entry ("4*", "X"), a cell
// showing the continuation in brackets ("(8*)", "(-)" for an empty one).
QString side(const ShuffleEditorLeftModel& model)
{
    // A page of 0 or less means an empty cell: "X" if it was put there on purpose, "-" if nothing
    // was assigned. A flipped cell keeps its star even when empty, as in "(-*)".
    QStringList cells;
    for (const ShuffleEditorLeftModel::Cell& cell : model.cells()) {
        const QString page = cell.page > 0 ? QString::number(cell.page) : cell.assigned ? "X" : "-";
        const QString text = page + (cell.flipped ? "*" : "");
        cells << (cell.assigned ? text : "(" + text + ")");
    }
    return cells.join(' ');
}

// The palette's pages marked used.
QString usedPages(ShuffleEditorPresenter& editor)
{
    ShuffleEditorRightModel& palette = *editor.rightPages();
    QStringList pages;
    // The palette's first row is the empty entry, page 0; the pages of the group follow it.
    for (int row = 0; row < palette.rowCount(); ++row)
        if (palette.index(row).data(ShuffleEditorRightModel::UsedRole).toBool())
            pages << palette.index(row).data(ShuffleEditorRightModel::PageRole).toString();
    return pages.join(' ');
}

TEST(ShuffleEditor, TheRulesAreLaidOutOnTheCellsAndTheRestShowsTheContinuation)
{
    // Cells past the rules repeat the pattern, adding the group size each time round. With "4* 3*
    // 1 2" and a group of 4, the back shows 8*, 7*, 5 and 6. With "X 1" and 12 pages the ones read
    // 1, 5, 9, and then nothing, since 13 is past the end.
    const struct
    {
        int columns, rows, groupSize;
        const char* rules;
        int pageCount;
        // True when the rules need more cells than the front has: six entries on a 2 by 2 side do,
        // four do not.
        bool bothSides;
        const char* front;
        const char* back;
        const char* used;
        const char* committed;
    } cases[] = {
        {2, 2, 4, "4* 3* 1 2", 8, false, "4* 3* 1 2", "(8*) (7*) (5) (6)", "1 2 3 4", "4* 3* 1 2"},
        // Pages past the end of the source show as empty.
        {2, 2, 4, "4* 3* 1 2", 6, false, "4* 3* 1 2", "(-*) (-*) (5) (6)", "1 2 3 4", "4* 3* 1 2"},
        {2, 2, 6, "1 2 3 4 5 6", 8, true, "1 2 3 4", "5 6 (7) (8)", "1 2 3 4 5 6", "1 2 3 4 5 6"},
        {2, 2, 6, "1 2 3 4 5 6", 7, true, "1 2 3 4", "5 6 (7) (-)", "1 2 3 4 5 6", "1 2 3 4 5 6"},
        // Entries the parser rejects are gone.
        {2, 2, 4, "2 a 0 9 3", 8, false, "2 3 (6) (7)", "(-) (-) (-) (-)", "2 3", "2 3"},
        // What two sides cannot hold is dropped.
        {2, 1, 4, "1 2 3 4 1* 2*", 8, true, "1 2", "3 4", "1 2 3 4", "1 2 3 4"},
        // An explicit empty cell stays; the pattern repeats it.
        {2, 2, 4, "X 1", 12, false, "X 1 (-) (5)", "(-) (9) (-) (-)", "1", "X 1"},
        {2, 2, 4, "", 8, false, "(-) (-) (-) (-)", "(-) (-) (-) (-)", "", ""},
        {2, 2, 0, "1 X", 8, false, "X (-) (-) (-)", "(-) (-) (-) (-)", "", "X"},
    };
    for (const auto& c : cases) {
        ShuffleEditorPresenter editor(c.columns, c.rows, c.groupSize, c.rules, c.pageCount);
        QSignalSpy committed(&editor, &ShuffleEditorPresenter::rulesChanged);
        EXPECT_EQ(editor.bothSides(), c.bothSides) << c.rules;
        EXPECT_EQ(side(*editor.frontPages()), c.front) << c.rules;
        EXPECT_EQ(side(*editor.backPages()), c.back) << c.rules;
        EXPECT_EQ(usedPages(editor), c.used) << c.rules;
        // Nothing was edited, yet the commit gives back the cleaned rules and not the text passed
        // in.
        editor.commit();
        ASSERT_EQ(committed.size(), 1);
        EXPECT_EQ(committed[0][0].toString(), c.committed) << c.rules;
    }
}

TEST(ShuffleEditor, DroppingAPageSetsTheCellMarksThePageAndClearingTakesItBack)
{
    ShuffleEditorPresenter editor(2, 2, 6, "", 12);
    ShuffleEditorLeftModel& front = *editor.frontPages();
    QSignalSpy changed(&front, &ShuffleEditorLeftModel::changed);
    front.drop(2, "5");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(side(front), "(-) (-) 5 (-)");
    // The rules are now "X X 5", a pattern of three cells. Its second round starts on the front's
    // fourth cell, so 5 + 6 = 11 lands on the second cell of the back.
    EXPECT_EQ(side(*editor.backPages()), "(-) (11) (-) (-)");
    EXPECT_EQ(usedPages(editor), "5");
    // Empty cells before the last assigned one are written as X to hold its position; those after
    // it are left out.
    EXPECT_EQ(editor.rules(), "X X 5");

    front.flip(2);
    EXPECT_EQ(editor.rules(), "X X 5*");
    EXPECT_EQ(side(*editor.backPages()), "(-) (11*) (-) (-)");

    front.clear(2);
    // One signal for each gesture: the drop, the flip and the clearing.
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(side(front), "(-) (-) (-) (-)");
    EXPECT_EQ(usedPages(editor), "");
    // The first two cells were never assigned, so no X remains once the page they led up to is
    // gone.
    EXPECT_EQ(editor.rules(), "");
}

TEST(ShuffleEditor, TheEmptyEntryMakesAnExplicitEmptyCell)
{
    ShuffleEditorPresenter editor(2, 2, 4, "1", 8);
    // Page 0 is the palette's empty entry. Dropping it assigns the cell, which is not the same as
    // clearing it.
    editor.frontPages()->drop(3, 0);
    EXPECT_EQ(editor.rules(), "1 X X X");
    // The text needs an X for the two cells in between, but they stay unassigned, so they show as
    // continuation.
    EXPECT_EQ(side(*editor.frontPages()), "1 (-) (-) X");
    // A page may sit on several cells.
    editor.frontPages()->drop(1, 1);
    EXPECT_EQ(editor.rules(), "1 1 X X");
}

TEST(ShuffleEditor, TheBackJoinsAfterTheFrontFilledWithEmptyCells)
{
    ShuffleEditorPresenter editor(2, 2, 8, "", 16);
    QSignalSpy sides(&editor, &ShuffleEditorPresenter::bothSidesChanged);
    editor.setBothSides(true);
    editor.setBothSides(true);
    // Setting the value it already has announces nothing.
    EXPECT_EQ(sides.size(), 1);
    editor.frontPages()->drop(0, 1);
    editor.frontPages()->drop(1, 2);
    // While the back has no assigned cell, the front's empty end is not written out.
    EXPECT_EQ(editor.rules(), "1 2");
    editor.backPages()->drop(0, 7);
    // The front has four cells, so two X must fill it: without them the 7 would be the third entry
    // and land on the front.
    EXPECT_EQ(editor.rules(), "1 2 X X 7");
    EXPECT_EQ(usedPages(editor), "1 2 7");
}

TEST(ShuffleEditor, UntickingBothSidesDropsTheBack)
{
    ShuffleEditorPresenter editor(2, 2, 6, "1 2 3 4 5 6", 12);
    editor.setBothSides(false);
    EXPECT_EQ(editor.rules(), "1 2 3 4");
    // The pattern is now four entries long, but the group size is still 6, so the back shows 1 + 6
    // = 7 up to 4 + 6 = 10.
    EXPECT_EQ(side(*editor.backPages()), "(7) (8) (9) (10)");
    EXPECT_EQ(usedPages(editor), "1 2 3 4");
    // Ticking the box again does not bring back the dropped 5 and 6; the back goes on showing the
    // continuation.
    editor.setBothSides(true);
    EXPECT_EQ(side(*editor.backPages()), "(7) (8) (9) (10)");
    EXPECT_EQ(editor.rules(), "1 2 3 4");
}

TEST(ShuffleEditor, ADropOfAnythingButAPalettePageAndRowsOutsideTheSideAreIgnored)
{
    ShuffleEditorPresenter editor(2, 2, 4, "1", 8);
    ShuffleEditorLeftModel& front = *editor.frontPages();
    QSignalSpy changed(&front, &ShuffleEditorLeftModel::changed);
    // With a group of 4 the palette offers 0 to 4, so even "5" is refused. The empty text and the
    // invalid value would convert to 0 and must not pass for the empty entry.
    for (const QVariant& page :
         {QVariant("99"), QVariant("5"), QVariant(-1), QVariant("abc"), QVariant(""), QVariant("2.5"), QVariant()})
        front.drop(1, page);
    // A 2 by 2 side has rows 0 to 3.
    front.drop(4, 2);
    front.drop(-1, 2);
    front.clear(4);
    front.flip(-1);
    EXPECT_EQ(changed.size(), 0);
    // The pattern is the single entry 1, so the second cell shows 1 + 4 = 5 and the third would be
    // 9, past the eight pages.
    EXPECT_EQ(side(front), "1 (5) (-) (-)");
    EXPECT_EQ(editor.rules(), "1");
    // A page handed over as text is taken.
    front.drop(1, "4");
    EXPECT_EQ(editor.rules(), "1 4");
}

TEST(ShuffleEditor, TheModelsAnswerTheirRolesAndNothingElse)
{
    ShuffleEditorPresenter editor(1, 1, 0, "", 0);
    ShuffleEditorRightModel& palette = *editor.rightPages();
    // With a group of 0 the empty entry is all the palette holds.
    ASSERT_EQ(palette.rowCount(), 1);
    // Roles are given as numbers because the views' contract is the number and its name together;
    // custom roles start after Qt::UserRole, which is 256.
    EXPECT_EQ(palette.index(0).data(257), 0);
    EXPECT_EQ(palette.index(0).data(258), false);
    EXPECT_FALSE(palette.index(0).data(259).isValid());
    EXPECT_EQ(palette.roleNames().value(257), "page");
    EXPECT_EQ(palette.roleNames().value(258), "used");

    ShuffleEditorLeftModel& front = *editor.frontPages();
    front.drop(0, 0);
    ASSERT_EQ(front.rowCount(), 1);
    EXPECT_EQ(front.index(0).data(257), 0);
    // Page 0 and true here together are the explicit empty cell; an unassigned one has page 0 as
    // well, so the page alone could not tell them apart.
    EXPECT_EQ(front.index(0).data(258), true);
    EXPECT_EQ(front.index(0).data(259), false);
    EXPECT_FALSE(front.index(0).data(260).isValid());
    EXPECT_FALSE(front.index(1).data(257).isValid());
    EXPECT_EQ(front.roleNames().value(259), "flipped");
}

TEST_F(AppTest, TheLayoutsEditorStoresItsRulesInTheJobAsOneUndoStep)
{
    openSource("Cards.pdf", 6);
    model().setColumns(2);
    model().setRows(1);
    model().setShuffleGroupSize(4);
    model().setShuffleRules("2* 1");
    // The settings above may have left undo steps, and the count checked below is to include the
    // editor's alone.
    AppController::undoStack()->clear();

    // The JavaScript variable keeps a reference, so the presenter is not garbage collected between
    // the separate scripts.
    js("held = app.makeShuffleEditorPresenter(app.document.model)");
    EXPECT_EQ(js("held.columns").toInt(), 2);
    EXPECT_EQ(js("held.rows").toInt(), 1);
    // The continuation stops at the source's sixth page.
    auto* editor = qvariant_cast<ShuffleEditorPresenter*>(js("held"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(side(*editor->frontPages()), "2* 1");
    // A side has two cells and the group is 4, so 2* continues as 6* and 1 as 5.
    EXPECT_EQ(side(*editor->backPages()), "(6*) (5)");

    js("held.frontPages.drop(1, '3'); held.commit()");
    EXPECT_EQ(model().shuffleRules(), "2* 3");
    // The drop is not a step of its own: the job changes at the commit, and a single undo brings
    // the old rules back.
    EXPECT_EQ(AppController::undoStack()->count(), 1);
    AppController::undoStack()->undo();
    EXPECT_EQ(model().shuffleRules(), "2* 1");
    // Without a model the result is null, and the script raises no warning.
    EXPECT_EQ(js("app.makeShuffleEditorPresenter(null)").value<QObject*>(), nullptr);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(AppTest, ThePreprocessorsEditorIsWiredToNothing)
{
    const QString before = model().shuffleRules();
    js("held = app.makePreprocessorShuffleEditorPresenter(2, 2, 6, '1 2 3 4 5 6', 7)");
    // Six rules do not fit the four cells of the front, so the back is in use from the start.
    EXPECT_TRUE(js("held.bothSides").toBool());
    QSignalSpy committed(qvariant_cast<ShuffleEditorPresenter*>(js("held")), &ShuffleEditorPresenter::rulesChanged);
    js("held.backPages.clear(1); held.commit()");
    ASSERT_EQ(committed.size(), 1);
    // The second cell of the back held the 6. It was the last entry, so it disappears from the
    // text without leaving an X.
    EXPECT_EQ(committed[0][0].toString(), "1 2 3 4 5");
    // The commit reaches whoever listens to the signal; the job's own rules stay as they were.
    EXPECT_EQ(model().shuffleRules(), before);
}

} // namespace
