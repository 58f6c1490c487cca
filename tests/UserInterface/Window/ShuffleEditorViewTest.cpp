// The shuffle editor's views in the real window: pages dragged from the
// palette onto the cells, the hover buttons, both sides, and what OK, Cancel
// and Escape leave in the job.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/application/Shell/ControllerFixture.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUndoStack>

namespace interface_test {
namespace {

// Works the shuffle editor with mouse and key events and checks the rule string it leaves in the
// job. startOnShuffle prepares the job and must come before open, which shows the editor as a
// popup; the cells and palette entries exist only from then on. Tests find a cell by side and
// index, act on it through dragPage, hover or a click, and close the editor with press or Escape.
// The result is then read from the model's shuffleRules, the undo stack and the preview.
class ShuffleEditorView : public WindowTest
{
protected:
    // The job on a 2 x 2 shuffle layout of 12 pages in groups of six.
    void startOnShuffle(const QString& rules, ProgramStart options = {})
    {
        options.pdf = shell_test::writeSourcePdf("job.pdf", 12);
        start(options);
        app::model::DocumentModel& job = model();
        job.setLayoutType(app::model::DocumentModel::Shuffle);
        job.setColumns(2);
        job.setRows(2);
        job.setShuffleGroupSize(6);
        job.setShuffleRules(rules);
        // The settings above may leave undo steps of their own. With the stack emptied here, a
        // count of 1 or 0 later speaks only for the editor.
        AppController::undoStack()->clear();
    }

    // Fetched anew on each call and dereferenced at once, so a document has to be open.
    static app::model::DocumentModel& model() { return *app::model::getDocumentModel(AppController::document().get()); }

    // As the layout panel opens it; waits until it has faded in.
    void open()
    {
        // Evaluated in the context of the window's root QML object, where popups() and app can be
        // resolved.
        QQmlExpression show(window().qmlWidget()->rootContext(), window().qmlWidget()->rootObject(),
                            "popups().show('ShuffleEditor/ShuffleEditor.qml',"
                            " {presenter: app.makeShuffleEditorPresenter(app.document.model)})");
        show.evaluate();
        ASSERT_FALSE(show.hasError()) << show.error().toString().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([] {
            QObject* popup = shownPopup();
            // The name keeps another popup from being taken for the editor, and an opacity of 1.0
            // marks the end of the fade.
            return popup && popup->objectName() == "shuffleEditor" && popup->property("opacity").toDouble() == 1.0;
        }));
    }

    // Closes the editor with the button and waits until the queue is idle.
    void press(const char* button)
    {
        // Remembered before the click, since afterwards the wait needs the old popup to compare
        // with.
        QObject* popup = shownPopup();
        spix::clickItem(item(button));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
        reactivateMainWindow();
    }

    static QQuickItem* item(const QString& objectName)
    {
        // A missing item is recorded as a failure but still returned as null, so callers that go
        // on have to check it, as cell and pictureOf do.
        QQuickItem* found = findItem(objectName);
        EXPECT_NE(found, nullptr) << objectName.toStdString();
        return found;
    }

    // The first item below the root with the object name; null when none.
    static QQuickItem* inside(QQuickItem* root, const QString& objectName)
    {
        // Searches depth first through the visual children, which include items made by repeaters
        // that a search by QObject parent could miss. The root itself is not tested.
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == objectName)
                return child;
            if (QQuickItem* found = inside(child, objectName))
                return found;
        }
        return nullptr;
    }

    // Cell `index` of the side ("shuffleFront", "shuffleBack"), and an item of it.
    static QQuickItem* cell(const char* side, int index, const char* part = nullptr)
    {
        // Looks below the given side first, because cell names carry only an index and both sides
        // use the same ones.
        QQuickItem* sheet = item(side);
        QQuickItem* found = sheet ? inside(sheet, "shuffleCell" + QString::number(index)) : nullptr;
        if (found && part)
            found = inside(found, part);
        if (!found)
            ADD_FAILURE() << side << " " << index << " " << (part ? part : "");
        return found;
    }

    // The picture of the palette entry.
    static QString pictureOf(int page)
    {
        // A missing entry or picture gives an empty name, so the comparison in the test fails
        // instead of crashing.
        QQuickItem* entry = item("palettePage" + QString::number(page));
        QQuickItem* picture = entry ? inside(entry, "pagePicture") : nullptr;
        return picture ? picture->property("source").toUrl().fileName() : QString();
    }

    static void sendMouse(QQuickItem* target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        // The event goes to the window rather than the item, so the point is converted from item
        // to scene coordinates first.
        const QPointF scene = target->mapToScene(at);
        // A move has no button that caused it; the buttons argument tells a drag, with the left
        // one held, from a hover, with none.
        QMouseEvent event(type, scene, scene, target->window()->mapToGlobal(scene.toPoint()),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target->window(), &event);
    }

    static QPointF centre(QQuickItem* target) { return {target->width() / 2, target->height() / 2}; }

    // Drags the palette entry with the mouse onto the cell. The offscreen
    // platform cannot run the drag itself: the data the entry hands to it is
    // dropped on the cell as the window system would.
    void dragPage(int page, QQuickItem* target)
    {
        QQuickItem* entry = item("palettePage" + QString::number(page));
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(target, nullptr);
        sendMouse(entry, QEvent::MouseButtonPress, centre(entry), Qt::LeftButton);
        // The move of 6 pixels each way with the button held is what starts the drag on the entry.
        sendMouse(entry, QEvent::MouseMove, centre(entry) + QPointF(6, 6), Qt::LeftButton);
        QQmlExpression dragged(qmlContext(entry), entry, "Drag.mimeData");
        QVariantMap carried;
        // The data may not be there at once, so it is polled. The assignment inside the condition
        // keeps the last value read, which is the one dropped below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(carried = dragged.evaluate().toMap()).isEmpty(); }));
        // Released before the drop, so the entry is not left pressed for the next action.
        sendMouse(entry, QEvent::MouseButtonRelease, centre(entry) + QPointF(6, 6), Qt::NoButton);

        QMimeData data;
        // Each key is a MIME type and its value is passed on as UTF-8 text.
        for (auto format = carried.begin(); format != carried.end(); ++format)
            data.setData(format.key(), format.value().toString().toUtf8());
        const QPointF at = target->mapToScene(centre(target));
        // The cell's scene position belongs to the QML widget and is mapped to the main window,
        // which takes the drop.
        ASSERT_TRUE(dropData(data, window().qmlWidget()->mapTo(&window(), at.toPoint())));
    }

    static void hover(QQuickItem* target) { sendMouse(target, QEvent::MouseMove, centre(target), Qt::NoButton); }

    // The first sheet's page numbers once the preview shows its current
    // picture; the picture in `image`.
    QStringList currentFirstSheet(QImage* image = nullptr)
    {
        // A timeout is recorded as a failure, and the texts are still returned so that the caller
        // can print them.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !js("app.preview.sheets[0].loading").toBool(); }, 20000));
        if (image)
            *image = js("app.preview.sheets[0].image").value<QImage>();
        return js("app.preview.sheets[0].texts").toStringList();
    }

    static bool shows(const char* side, int index, const char* part)
    {
        // A missing item already counts as a failure in cell, so expecting false here passes only
        // for an item that exists and is hidden.
        QQuickItem* found = cell(side, index, part);
        return found && found->isVisible();
    }
};

TEST_F(ShuffleEditorView, APageDraggedOntoACellIsUsedAndOkStoresTheRulesAsOneUndoStep)
{
    startOnShuffle("");
    // Kept to show later that undo brings the preview back as well as the rules.
    const QStringList numbersBefore = currentFirstSheet();
    open();
    EXPECT_EQ(pictureOf(5), "item-normal.png");
    // Cells count from 0, so index 2 is the third place. The two empty cells before it are stored
    // as X, giving "X X 5", and the empty one after it is left out.
    dragPage(5, cell("shuffleFront", 2));
    EXPECT_TRUE(shows("shuffleFront", 2, "pageFigure"));
    EXPECT_EQ(pictureOf(5), "item-used.png");
    EXPECT_EQ(pictureOf(4), "item-normal.png");
    EXPECT_EQ(pictureOf(0), "item-x.png");

    press("shuffleEditorOk");
    EXPECT_EQ(model().shuffleRules(), "X X 5");
    EXPECT_EQ(AppController::undoStack()->count(), 1);
    // The preview follows: page 5 alone on the first sheet, over a current picture.
    QImage after;
    // The sheet is read again on each try, because the preview may not have begun loading when it
    // is first asked and would still give the old numbers.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return currentFirstSheet(&after) == QStringList{"", "", "5", ""};
        },
        20000))
        << currentFirstSheet().join(",").toStdString();
    EXPECT_FALSE(after.isNull());
    // Trimmed so that the title is plain "Undo" when the step has no text.
    ASSERT_TRUE(chooseMenuItem({"Edit", ("Undo " + AppController::undoStack()->undoText()).trimmed()}))
        << menuText(*openMenu({"Edit"})).toStdString();
    EXPECT_EQ(model().shuffleRules(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentFirstSheet() == numbersBefore; }, 20000))
        << currentFirstSheet().join(",").toStdString();
}

TEST_F(ShuffleEditorView, HoveringAPlacedPageOffersClearAndFlipWhichTurnsIt)
{
    // Two rules fill cells 0 and 1, which leaves cells 2 and 3 to show the continuation.
    startOnShuffle("1 2");
    open();
    hover(cell("shuffleFront", 0));
    ASSERT_TRUE(shows("shuffleFront", 0, "cellOverlay"));
    EXPECT_TRUE(shows("shuffleFront", 0, "cellClear"));
    EXPECT_TRUE(shows("shuffleFront", 0, "cellFlip"));
    EXPECT_EQ(cell("shuffleFront", 0, "pageFigure")->rotation(), 0);
    // On its way to a button the overlay stays.
    hover(cell("shuffleFront", 0, "cellFlip"));
    ASSERT_TRUE(shows("shuffleFront", 0, "cellFlip"));
    spix::clickItem(cell("shuffleFront", 0, "cellFlip"));
    EXPECT_EQ(cell("shuffleFront", 0, "pageFigure")->rotation(), 180);

    // A cell showing the continuation has nothing to clear or turn.
    hover(cell("shuffleFront", 2));
    // Only the hovered cell has an overlay, so moving on must take it off the first one.
    EXPECT_FALSE(shows("shuffleFront", 0, "cellOverlay"));
    EXPECT_TRUE(shows("shuffleFront", 2, "cellOverlay"));
    EXPECT_FALSE(shows("shuffleFront", 2, "cellClear"));
    EXPECT_FALSE(shows("shuffleFront", 2, "cellFlip"));

    hover(cell("shuffleFront", 1));
    spix::clickItem(cell("shuffleFront", 1, "cellClear"));
    press("shuffleEditorOk");
    // The turned page is stored with a star, and the cleared second cell leaves nothing behind it,
    // so "1 2" has become "1*".
    EXPECT_EQ(model().shuffleRules(), "1*");
}

TEST_F(ShuffleEditorView, EditingBothSidesShowsTheBack)
{
    startOnShuffle("1 2 3 4");
    open();
    // The back's item exists from the start but stays hidden until both sides are edited.
    EXPECT_FALSE(item("shuffleBack")->isVisible());
    EXPECT_TRUE(findItemShowing("Sheet"));
    spix::clickItem(item("shuffleBothSides"));
    EXPECT_TRUE(item("shuffleBack")->isVisible());
    EXPECT_TRUE(findItemShowing("Front"));
    EXPECT_TRUE(findItemShowing("Back"));
    // The four front cells come first, so cell 1 of the back is the sixth place. The empty cell
    // before it becomes X, which gives "1 2 3 4 X 6".
    dragPage(6, cell("shuffleBack", 1));
    press("shuffleEditorOk");
    EXPECT_EQ(model().shuffleRules(), "1 2 3 4 X 6");
}

TEST_F(ShuffleEditorView, CancelAndEscapeStoreNothing)
{
    startOnShuffle("1 2");
    for (const bool escape : {false, true}) {
        open();
        // Makes a real change in the editor, so there is something that Cancel or Escape has to
        // discard.
        dragPage(3, cell("shuffleFront", 2));
        if (escape) {
            QObject* popup = shownPopup();
            // Sent to an item inside the editor. No button is clicked, so the wait done in press
            // is repeated here.
            spix::pressKey(item("shufflePalette"), Qt::Key_Escape, Qt::NoModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
            reactivateMainWindow();
        } else {
            press("shuffleEditorCancel");
        }
        EXPECT_EQ(model().shuffleRules(), "1 2") << escape;
        EXPECT_EQ(AppController::undoStack()->count(), 0) << escape;
    }
}

TEST_F(ShuffleEditorView, ItsTextsComeUnderItsContext)
{
    ProgramStart options;
    options.taggedTexts = true;
    startOnShuffle("1", options);
    open();
    // Clear and Flip belong to the overlay, so a placed page must be hovered before their texts
    // can be found.
    hover(cell("shuffleFront", 0));
    for (const char* text :
         {"[Shuffle Editor]Shuffle Editor", "[Shuffle Editor]Sheet", "[Shuffle Editor]Edit front and back sides",
          "[Shuffle Editor]Clear", "[Shuffle Editor]Flip", "[Shuffle Editor]OK", "[Shuffle Editor]Cancel"})
        EXPECT_TRUE(findItemShowing(text)) << text;
    // Front and Back appear only once both sides are shown, so they are looked for after this
    // click.
    spix::clickItem(item("shuffleBothSides"));
    EXPECT_TRUE(findItemShowing("[Shuffle Editor]Front"));
    EXPECT_TRUE(findItemShowing("[Shuffle Editor]Back"));
}

} // namespace
} // namespace interface_test
