// The marks tab on the bundled sample job: the list of marks, the editor of
// each mark kind and the shared selectors, driven as a user drives them.
#include "tests/UserInterface/Window/PanelTest.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace interface_test {
namespace {

using ::testing::Contains;

// One control of an editor by its caption and the mark property it edits;
// `bit` for a target box of a registration mark, `values` for a selector
// whose entries stand for other values than their positions, `typed` for a
// text field.
struct EditedControl
{
    // Matched by control() against a caption, title, text or placeholder, whichever the item has.
    // A text field is therefore named by its placeholder, such as "Type text here", and must still
    // have an item carrying it when it is looked up.
    const char* caption;
    const char* property;
    // Zero means that the whole property is compared as a bool. Otherwise the stored number is
    // masked with it: with bit 4, a stored 12 counts as ticked and a stored 8 as not.
    int bit = 0;
    // Indexed by the position of the chosen entry, so it needs one value per entry. For "Angle",
    // choosing position 1 must store 90. Left empty, the position itself is the expected value.
    QVariantList values = {};
    // A non-null text sends the control to the typing branch before its other properties are
    // looked at. The same text must come back from the mark.
    const char* typed = nullptr;
};

// One run of the editing loop: a fresh mark and the controls tried on it. Edits are not taken back
// between controls, so the order counts: a control that greys another when changed has to come
// after it.
struct EditorCase
{
    // Queued as the answer to the add menu, so it must be the exact entry text.
    const char* menuEntry;
    std::vector<EditedControl> controls;
};

// Both the shared controls and the table are built on the first call and live until the program
// ends, which keeps the returned reference valid. The shared controls are copied into each case,
// so a caption or property changed there changes in every case that lists it.
const std::vector<EditorCase>& editorCases()
{
    static const EditedControl relative{"Relative to content", "relativeToContent"};
    static const EditedControl location{"Location", "location"};
    static const EditedControl alignment{"Alignment", "alignment"};
    static const EditedControl printOn{"Print on", "printOn"};
    static const EditedControl horizontal{"Horizontal offset", "offsetHorizontal"};
    static const EditedControl vertical{"Vertical offset", "offsetVertical"};
    static const EditedControl margin{"Margin", "margin"};
    static const EditedControl length{"Length", "length"};
    static const EditedControl width{"Width", "width"};
    static const EditedControl color{"Color", "color"};
    static const EditedControl outside{"Outside marks only", "outsideOnly"};
    static const EditedControl image{"Image", "image"};
    static const EditedControl distance{"Distance", "distance"};
    static const EditedControl scale{"Scale", "scale"};
    static const EditedControl fontSize{"Font size", "fontSize"};
    static const EditedControl flip{"Flip upside down", "flip"};
    // The placeholders are expected back unfilled, because the comparison reads the mark's
    // property and not the text printed on a sheet.
    static const EditedControl text{"Type text here", "text", 0, {}, "{sheet} of {sheets}"};
    static const std::vector<EditorCase> cases{
        {"Color Bar (Auto)",
         {relative,
          location,
          alignment,
          printOn,
          {"Tiled", "tiled"},
          {"Colors", "colorsToUse"},
          {"Spacing", "spacing"},
          {"Size", "size"},
          horizontal,
          vertical}},
        {"Color Bar (PDF)",
         {relative, location, alignment, printOn, {"Tiled", "tiled"}, image, {"Size", "size"}, horizontal, vertical}},
        {"Crop Marks",
         {margin,
          length,
          width,
          {"Inverted", "inverted"},
          {"Offset", "offset"},
          color,
          printOn,
          {"Skip empty pages", "skipEmptyPages"},
          outside}},
        {"Gap Crop Marks", {margin, length, width, color, printOn, outside}},
        {"Folding Marks", {margin, length, width, color, printOn, outside}},
        {"Perforation Marks",
         {{"Along", "side"},
          {"Type interval(s) here", "intervals", 0, {}, "10 20"},
          margin,
          length,
          width,
          color,
          printOn,
          outside,
          {"Use dashed lines", "dashedLine"},
          {"Flip on backs in duplex mode", "flipOnBacks"}}},
        // The targets last: without one the image, distance and scale are greyed.
        {"Bull Eye", {relative, printOn, image, distance, scale, {"Corners", "mask", 1}, {"Center", "mask", 2}}},
        {"Star Target",
         {relative,
          printOn,
          image,
          distance,
          scale,
          {"Top left", "mask", 1},
          {"Top right", "mask", 2},
          {"Bottom left", "mask", 4},
          {"Bottom right", "mask", 8}}},
        {"Trim Line", {width, {"Offset", "offset"}, color, printOn}},
        {"Angle Mark", {{"Position", "position"}, printOn, horizontal, vertical, length, width}},
        {"Text", {relative, flip, location, alignment, printOn, horizontal, vertical, fontSize, color, text}},
        {"Plate Names",
         {relative, flip, location, alignment, printOn, horizontal, vertical, fontSize, {"Plates", "colorsToUse"}}},
        {"Barcode",
         {relative, location, alignment, printOn, scale, {"Height", "height"}, color, text, {"Type", "type"}}},
        // A new custom mark is placed relative to the content, which greys its flipping.
        {"Custom Mark",
         {{"Place under pages", "beforePages"},
          relative,
          {"Multiple pages mark", "multipageMark"},
          {"Flip on backs in duplex mode", "flipOnBacks"},
          location,
          alignment,
          printOn,
          {"Angle", "angle", 0, {0, 90, 180, 270}},
          image,
          scale,
          horizontal,
          vertical}},
        {"Collating Marks", {{"Size", "size"}, color, {"Show numbers", "addNumbers"}}},
    };
    return cases;
}

// Fixture for tests that start with the marks panel on screen. The helpers look items up anew at
// each call, because selecting another mark can replace the editor; a pointer kept from an earlier
// editor should be fetched again after select() or addMark().
class MarksPanel : public PanelTest
{
protected:
    // Asked from SetUp, not from a constructor, so that the override of a derived fixture takes
    // effect.
    virtual bool taggedTexts() const { return false; }

    void SetUp() override
    {
        PanelTest::SetUp();
        ProgramStart options;
        options.taggedTexts = taggedTexts();
        startOnSample(3, QStringLiteral("mm"), options);
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on
        // the panel being there.
        ASSERT_TRUE(QTest::qWaitFor([] { return findItem("marksPanel") != nullptr; }));
    }

    static QList<QObject*> marks() { return model().marksList()->get_itemsRaw(); }
    // A new mark goes to the end of the list, so right after addMark() this is the mark just
    // added. The list must not be empty.
    static QObject* lastMark() { return marks().last(); }
    static QQuickItem* list() { return findItem("marksList"); }
    static int selectedRow() { return list()->property("currentIndex").toInt(); }
    static QQuickItem* selectedRowItem() { return list()->property("currentItem").value<QQuickItem*>(); }
    static QQuickItem* editor() { return findItem("marksPanel")->property("currentPanel").value<QQuickItem*>(); }

    // Adds the mark through the add menu, as a user does.
    static void addMark(const QString& menuEntry)
    {
        // The answer has to be queued before the click, since the click is what opens the menu.
        DialogScript::instance().push(menuEntry);
        // The old count is also the row of the new mark: with three marks in rows 0 to 2, the new
        // one must be selected in row 3.
        const int before = marks().size();
        spix::clickItem(findItem("buttonAddMark"));
        ASSERT_EQ(marks().size(), before + 1) << menuEntry.toStdString();
        // Selection and editor are awaited together, so callers can use control() at once. A
        // failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return selectedRow() == before && editor(); }));
    }

    static void select(int row)
    {
        // Sets the row directly, without a click, so a row scrolled out of view can be selected
        // too.
        list()->setProperty("currentIndex", row);
        ASSERT_NE(editor(), nullptr);
    }

    // The editor's visible control captioned so: a check box, a selector or a
    // numeric field; nested items come after their container.
    static QQuickItem* control(const QString& caption, QQuickItem* top = nullptr)
    {
        // Without a starting item the search begins at the current editor, so one must be open.
        // The recursive calls pass each child as the new top.
        top = top ? top : editor();
        for (QQuickItem* child : top->childItems()) {
            // A hidden item is skipped with everything below it. A null result thus also means
            // "not shown", which the barcode test uses to check that a control has gone. Greyed
            // controls stay visible and are found.
            if (!child->isVisible())
                continue;
            // A property the item lacks reads as an empty string, so it matches no real caption.
            // For the same reason the caption searched for must not be empty.
            for (const char* property : {"caption", "title", "text", "placeholderText"}) {
                if (child->property(property).toString() == caption)
                    return child;
            }
            if (QQuickItem* below = control(caption, child))
                return below;
        }
        return nullptr;
    }

    // The value of the mark's property as the fields show it: lengths in the
    // user's unit, gap lists as text.
    QVariant shownValue(QObject* mark, const char* key)
    {
        // Goes through the same kind of provider expression by list position, so the mark must
        // still be in the list: for a removed one indexOf() gives -1.
        return js(QString("app.createProvider(app.document.model.marksList.items[%1], '%2').value")
                      .arg(marks().indexOf(mark))
                      .arg(key));
    }

    static std::vector<std::string> previewTexts(int sheet)
    {
        std::vector<std::string> texts;
        // The sheet is requested again at each call, so the texts reflect the marks as they are
        // now. Sheets count from 0.
        for (const auto& text : pdf::required(pdf::Services::impositionManager())
                                    ->sheet(sheet, pdf::eImpositionType::ImpositionPreview)
                                    ->texts)
            texts.push_back(text.text);
        return texts;
    }
};

TEST_F(MarksPanel, AddingAMarkSelectsItShowsItsEditorAndPutsItOnTheSheets)
{
    // The panel opens on the first mark.
    EXPECT_EQ(selectedRow(), 0);
    ASSERT_NE(editor(), nullptr);
    const auto imagesOnFirstSheet = [] {
        return pdf::required(pdf::Services::impositionManager())
            ->sheet(0, pdf::eImpositionType::ImpositionPreview)
            ->images.size();
    };
    const std::size_t imagesBefore = imagesOnFirstSheet();

    // Two of a kind are added to see that the second gets a number in its label, which the list
    // row and the editor's heading then share.
    addMark("Star Target");
    addMark("Star Target");
    EXPECT_EQ(lastMark()->property("label").toString(), "Star Target #2");
    EXPECT_EQ(editor()->childItems().first()->property("text").toString(), "Star Target #2");
    EXPECT_EQ(selectedRowItem()->property("selected").toBool(), true);
    // Only growth is checked, so the test does not depend on how many targets a new mark starts
    // with.
    EXPECT_GT(imagesOnFirstSheet(), imagesBefore);
    // A menu entry that is a heading adds nothing.
    DialogScript::instance().push("Color Bars");
    // addMark() cannot be used here, since it requires the list to grow. The expected 5 are the
    // three marks of the sample and the two added above.
    spix::clickItem(findItem("buttonAddMark"));
    EXPECT_EQ(marks().size(), 5);
}

TEST_F(MarksPanel, RowsRemoveToggleAndRenameAndEachChangeIsOneUndoStep)
{
    select(0);
    // A value changed in the editor is one step.
    const double margin = shownValue(marks()[0], "margin").toDouble();
    // Adding 1 to the shown value makes sure that the field really changes; entering the same
    // margin could leave no step to count.
    enter(control("Margin"), QString::number(margin + 1));
    EXPECT_EQ(AppController::undoStack()->count(), 1);
    // The menu entry contains the name of the step, so its caption is put together from the undo
    // stack. Trimming drops the trailing space that an unnamed step would leave.
    ASSERT_TRUE(chooseMenuItem({"Edit", ("Undo " + AppController::undoStack()->undoText()).trimmed()}));
    EXPECT_EQ(shownValue(marks()[0], "margin").toDouble(), margin);
    // The mark and the field are checked separately: the undo changes the mark, and the open
    // editor has to follow it.
    EXPECT_EQ(control("Margin")->property("value").toDouble(), margin);

    QQuickItem* row = selectedRowItem();
    spix::pressKey(row, Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(marks()[0]->property("enabled").toBool());
    spix::pressKey(row, Qt::Key_F2, Qt::NoModifier);
    QQuickItem* field = findItemBelow(row, "rowRenameField");
    // Emptied first so that the typed name replaces the old label instead of being added to it.
    field->setProperty("text", "");
    spix::typeText(field, "Corners");
    spix::pressKey(field, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(marks()[0]->property("label").toString(), "Corners");

    // The row's menu does the same.
    DialogScript::instance().push("Toggle");
    // The space key switched the mark off above, so the same toggle from the menu must switch it
    // on again.
    rightClickItem(row);
    EXPECT_TRUE(marks()[0]->property("enabled").toBool());
    EXPECT_THAT(askedDialogs().last().toStdString(), ::testing::HasSubstr("{Toggle; ; Rename; Delete}"));

    // The toggles and the rename may have left steps of their own. Starting from an empty stack, a
    // count of 1 after the deletion proves that it is a single step.
    AppController::undoStack()->clear();
    const int count = marks().size();
    spix::pressKey(selectedRowItem(), Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(marks().size(), count - 1);
    EXPECT_EQ(AppController::undoStack()->count(), 1);
    ASSERT_TRUE(chooseMenuItem({"Edit", ("Undo " + AppController::undoStack()->undoText()).trimmed()}));
    EXPECT_EQ(marks().size(), count);
    // The label shows that the undo brought back the renamed mark itself, in its old row, and not
    // merely some mark.
    EXPECT_EQ(marks()[0]->property("label").toString(), "Corners");
}

// A second image in every mark folder, so that each image selector has a
// choice to make.
void addSecondImages()
{
    for (auto kind : {pdf::eResourceType::StarTarget, pdf::eResourceType::BullEye, pdf::eResourceType::ColorBar,
                      pdf::eResourceType::CustomMark}) {
        // The folder must exist already, since opening a file does not create one. The file closes
        // at the end of each round, which puts its content on disk before the next step.
        QFile file(pdf::resourceDirectory(kind) + "/Second.pdf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 20 20]"})));
    }
}

TEST_F(MarksPanel, EachEditorEditsItsMark)
{
    // Needed before any editor is tried: without duplex printing the "Print on" selector is
    // greyed, and each control is expected to be enabled.
    model().setEnableDuplexPrinter(true);
    addSecondImages();
    for (const EditorCase& editorCase : editorCases()) {
        SCOPED_TRACE(editorCase.menuEntry);
        addMark(editorCase.menuEntry);
        QObject* mark = lastMark();
        for (const EditedControl& edited : editorCase.controls) {
            SCOPED_TRACE(edited.caption);
            // Looked up only when its turn comes, because an earlier edit may have changed what
            // the editor shows.
            QQuickItem* item = control(edited.caption);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isEnabled());
            // The kind of control is told from the properties it has, in this order: a text to
            // type, then a "checked" state for boxes, then a "provider" for numeric fields. What
            // is left is treated as a selector.
            if (edited.typed) {
                enter(item, edited.typed);
                EXPECT_EQ(shownValue(mark, edited.property).toString(), edited.typed);
            } else if (item->property("checked").isValid()) {
                const bool was = item->property("checked").toBool();
                click(item);
                const QVariant stored = mark->property(edited.property);
                // One click must invert the state. For a target box only its own bit is compared,
                // so the other targets of the same mask do not matter.
                EXPECT_EQ(edited.bit ? (stored.toUInt() & edited.bit) != 0 : stored.toBool(), !was);
            } else if (item->property("provider").isValid()) {
                const double from = item->property("from").toDouble();
                const double to = item->property("to").toDouble();
                // The field keeps its value unscaled, while its limits and the typed number are in
                // scaled terms. The value is multiplied before comparing, here and after the edit.
                const double shown = item->property("value").toDouble() * item->property("scale").toDouble();
                double wanted = 2.5;
                // If 2.5 is out of range or already shown, the middle of the range is taken,
                // rounded to one decimal. From 10 to 20.5 gives 30.5 * 5 = 152.5, rounded to 153,
                // so 15.3 is entered.
                if (wanted < from || wanted > to || wanted == shown)
                    wanted = std::round((from + to) * 5) / 10;
                enter(item, QString::number(wanted));
                EXPECT_NEAR(shownValue(mark, edited.property).toDouble() * item->property("scale").toDouble(), wanted,
                            1e-6);
            } else {
                QQuickItem* combo = findItemBelow(item, "combo");
                ASSERT_NE(combo, nullptr);
                const int count = combo->property("count").toInt();
                // Takes the next entry and wraps at the end: with four entries, position 3 leads
                // to 0. With a single entry it would lead back to the same one and change nothing,
                // hence the second image in each folder.
                const int chosen = (combo->property("currentIndex").toInt() + 1) % count;
                choose(item, chosen);
                const QVariant stored = mark->property(edited.property);
                // An image is stored by its file name, the other selectors by a number. Comparing
                // with a std::string compares the characters and not the two pointers.
                if (edited.property == std::string("image"))
                    EXPECT_EQ(stored.toString(), combo->property("model").toStringList().value(chosen));
                else
                    EXPECT_EQ(stored.toInt(), edited.values.isEmpty() ? chosen : edited.values[chosen].toInt());
            }
        }
    }
}

TEST_F(MarksPanel, WithoutATargetAStarTargetGreysItsImageDistanceAndScale)
{
    addMark("Star Target");
    const QStringList targets{"Top left", "Top right", "Bottom left", "Bottom right"};
    const QStringList dependent{"Image", "Distance", "Scale"};
    const auto dependentEnabled = [&] {
        QList<bool> enabled;
        // Greyed controls can still be found by caption, so a missing one here would mean that it
        // was hidden.
        for (const QString& caption : dependent)
            enabled.append(control(caption)->isEnabled());
        return enabled;
    };
    for (const QString& target : targets) {
        // Clicks only the boxes that are on, so the mask ends at 0 whatever targets a new mark
        // starts with.
        if (control(target)->property("checked").toBool())
            click(control(target));
    }
    EXPECT_EQ(lastMark()->property("mask").toUInt(), 0u);
    EXPECT_EQ(dependentEnabled(), (QList<bool>{false, false, false}));
    click(control("Bottom right"));
    EXPECT_EQ(lastMark()->property("mask").toUInt(), 8u);
    EXPECT_EQ(dependentEnabled(), (QList<bool>{true, true, true}));
}

TEST_F(MarksPanel, ABarcodeOfASquareKindHasASizeAndNoScale)
{
    addMark("Barcode");
    QObject* mark = lastMark();
    // Set on the mark itself, so the test starts from a kind with a scale whatever a new barcode
    // has.
    mark->setProperty("type", 0);
    ASSERT_NE(control("Scale"), nullptr);
    QQuickItem* height = control("Height");
    ASSERT_NE(height, nullptr);
    const double shown = height->property("value").toDouble();
    choose(control("Type"), 1);
    EXPECT_EQ(mark->property("type").toInt(), 1);
    EXPECT_EQ(control("Scale"), nullptr);
    EXPECT_EQ(control("Height"), nullptr);
    // The same item is expected under a new caption, not another field in its place; its value
    // must survive the change of kind as well.
    ASSERT_EQ(control("Size"), height);
    EXPECT_EQ(height->property("value").toDouble(), shown);
}

TEST_F(MarksPanel, ACustomMarkKeepsAnAngleBetweenQuarterTurnsUntilAnotherIsChosen)
{
    addMark("Custom Mark");
    QObject* mark = lastMark();
    QQuickItem* combo = findItemBelow(control("Angle"), "combo");
    // Set on the mark directly, since the selector offers quarter turns only.
    mark->setProperty("angle", 45);
    ASSERT_EQ(mark->property("angle").toInt(), 45);
    EXPECT_EQ(combo->property("displayText").toString(), "0°");
    // Read again after the display: falling back to the first entry must not write 0 into the
    // mark.
    EXPECT_EQ(mark->property("angle").toInt(), 45);
    // The editor made for a mark stored so shows the same.
    select(0);
    // Leaving the row and coming back gives the mark a new editor, so the combo is fetched again
    // too.
    select(marks().size() - 1);
    combo = findItemBelow(control("Angle"), "combo");
    EXPECT_EQ(combo->property("displayText").toString(), "0°");
    EXPECT_EQ(mark->property("angle").toInt(), 45);
    choose(control("Angle"), 3);
    EXPECT_EQ(mark->property("angle").toInt(), 270);
    EXPECT_EQ(combo->property("displayText").toString(), "-90°");
    // After a choice by the user the selector must still follow changes made to the mark from
    // elsewhere.
    mark->setProperty("angle", 90);
    EXPECT_EQ(combo->property("displayText").toString(), "90°");
}

TEST_F(MarksPanel, RelativeToContentGreysFlipOnBacksAndShowsItOffWithoutChangingIt)
{
    addMark("Custom Mark");
    QObject* mark = lastMark();
    mark->setProperty("relativeToContent", false);
    mark->setProperty("flipOnBacks", true);
    QQuickItem* flip = control("Flip on backs in duplex mode");
    EXPECT_TRUE(flip->isEnabled());
    EXPECT_TRUE(flip->property("checked").toBool());
    click(control("Relative to content"));
    EXPECT_TRUE(mark->property("relativeToContent").toBool());
    EXPECT_FALSE(flip->isEnabled());
    EXPECT_FALSE(flip->property("checked").toBool());
    // Only the display goes off; the mark keeps its own setting, which is why the box is ticked
    // again once the mark is no longer relative.
    EXPECT_TRUE(mark->property("flipOnBacks").toBool());
    click(control("Relative to content"));
    EXPECT_TRUE(flip->property("checked").toBool());
}

TEST_F(MarksPanel, WithoutDuplexPrintingEveryPrintOnSelectorShowsBothSidesGreyed)
{
    model().setEnableDuplexPrinter(true);
    addMark("Trim Line");
    choose(control("Print on"), 2);
    addMark("Angle Mark");
    choose(control("Print on"), 1);
    // Walks through every row, since only the selected mark has an editor to read. Rows without
    // such a selector add nothing, so the length of the result also tells how many editors have
    // one.
    const auto shownSides = [&] {
        QStringList shown;
        for (int row = 0; row < marks().size(); ++row) {
            select(row);
            QQuickItem* selector = findItemBelow(editor(), "printOnSelector");
            if (!selector)
                continue;
            shown.append(findItemBelow(selector, "combo")->property("displayText").toString() +
                         (selector->isEnabled() ? "" : " (greyed)"));
        }
        return shown;
    };
    model().setEnableDuplexPrinter(false);
    const QStringList shown = shownSides();
    EXPECT_EQ(shown.count("Both Sides (greyed)"), marks().size()) << shown.join(", ").toStdString();
    // The choices stay in the marks while "Both Sides" is displayed: 2 for the trim line, second
    // to last, and 1 for the angle mark.
    EXPECT_EQ(marks()[marks().size() - 2]->property("printOn").toInt(), 2);
    EXPECT_EQ(lastMark()->property("printOn").toInt(), 1);

    // The greyed selector tells why.
    hoverItem(findItemBelow(editor(), "printOnHover"));
    EXPECT_TRUE(QTest::qWaitFor([] { return findItemShowing("Enable duplex printing to use the feature"); }));

    model().setEnableDuplexPrinter(true);
    const QStringList sides = shownSides();
    EXPECT_EQ(sides.mid(sides.size() - 2), (QStringList{"Backs Only", "Fronts Only"}));
}

TEST_F(MarksPanel, ThePlaceholderMenuInsertsThePlaceholderAndTheSheetsFillItIn)
{
    addMark("Text");
    QQuickItem* text = findItemBelow(editor(), "markText");
    text->setProperty("text", "");
    // Setting the text from code does not count as finished editing, so the signal is raised by
    // hand to have the empty text taken over before the first placeholder goes in.
    QMetaObject::invokeMethod(text, "editingFinished");
    // The first placeholder stands alone, the second is set off by a space. Each opening of the
    // menu needs its own queued answer.
    for (const char* expected : {"{sheet}", "{sheet} {sheet}"}) {
        DialogScript::instance().push("{sheet} - current sheet number");
        click(findItemBelow(editor(), "placeholdersButton"));
        EXPECT_EQ(lastMark()->property("text").toString(), expected);
    }
    const QString menu = askedDialogs().last();
    EXPECT_THAT(menu.toStdString(), ::testing::HasSubstr("{{columns} - number of grid columns; "));
    EXPECT_THAT(menu.toStdString(), ::testing::HasSubstr("{gridvgap} - vertical gap between greed copies; ; "));
    EXPECT_EQ(menu.count("; ;"), 9);
    // Sheets are indexed from 0 but numbered from 1, so the two placeholders become "1 1" on the
    // first sheet and "2 2" on the second.
    EXPECT_THAT(previewTexts(0), Contains("1 1"));
    EXPECT_THAT(previewTexts(1), Contains("2 2"));
}

TEST_F(MarksPanel, ImageSelectorsFollowTheMarkFoldersAndTheLinksOpenThem)
{
    addMark("Color Bar (PDF)");
    QQuickItem* selector = control("Image");
    QQuickItem* combo = findItemBelow(selector, "combo");
    QFile file(pdf::resourceDirectory(pdf::eResourceType::ColorBar) + "/Copied Bar.pdf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 20 20]"})));
    // Closed here because the file object lives until the end of the test, and its content should
    // be on disk before the selector is awaited.
    file.close();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return combo->property("model").toStringList().contains("Copied Bar.pdf"); }, 10000));

    // Read only after the new file is listed, since an added name can move the entries after it.
    const int shown = combo->property("currentIndex").toInt();
    // The selector's own name, as the mark's would be.
    selector->setProperty("image", "Not There.pdf");
    EXPECT_EQ(combo->property("currentIndex").toInt(), shown);

    const QString folders = QUrl::fromLocalFile(pdf::resourcesRootDirectory()).toString();
    const struct
    {
        const char* mark;
        const char* link;
        const char* folder;
    } links[] = {
        {"Color Bar (PDF)", "Open color bars folder", "/Color Bars/"},
        {"Bull Eye", "Open bull eyes folder", "/Bull Eyes/"},
        {"Star Target", "Open star targets folder", "/Star Targets/"},
        {"Custom Mark", "Open custom marks folder", "/Custom Marks/"},
    };
    for (const auto& link : links) {
        // The color bar is already the mark being edited; the others have to be added to bring up
        // their links.
        if (link.mark != std::string("Color Bar (PDF)"))
            addMark(link.mark);
        click(control(link.link));
        ASSERT_FALSE(program().openedUrls().isEmpty());
        EXPECT_EQ(program().openedUrls().last().toString(), folders + link.folder) << link.link;
    }
}

class TaggedMarksPanel : public MarksPanel
{
protected:
    bool taggedTexts() const override { return true; }

    // The captions of the editor's controls and the entries of its option selectors.
    static QStringList editorTexts(QQuickItem* top)
    {
        // Unlike control(), this goes through hidden items too, so texts that show only in some
        // states are also collected.
        QStringList texts;
        for (QQuickItem* child : top->childItems()) {
            for (const char* property : {"caption", "title", "placeholderText"}) {
                if (!child->property(property).toString().isEmpty())
                    texts.append(child->property(property).toString());
            }
            // The plain text is taken from checkable items only, since elsewhere it may be a value
            // the user typed.
            if (child->property("checked").isValid())
                texts.append(child->property("text").toString());
            // The image names are file names.
            if (child->property("images").isValid())
                continue;
            if (child->objectName() == "combo")
                texts.append(child->property("model").toStringList());
            texts.append(editorTexts(child));
        }
        return texts;
    }
};

TEST_F(TaggedMarksPanel, TheTextsAreTranslatedAsMarksPanelTexts)
{
    model().setEnableDuplexPrinter(true);
    EXPECT_NE(findItemShowing("[Marks Panel]Marks"), nullptr);
    for (const char* entry :
         {"[Marks Panel]Custom Mark", "[Marks Panel]Barcode", "[Marks Panel]Perforation Marks", "[Marks Panel]Text"}) {
        addMark(entry);
        QStringList texts = editorTexts(editor());
        // Angles and the button's "{..}" are the same in each language and carry no tag, so they
        // are taken out before the rest is checked.
        texts.removeAll("0°");
        texts.removeAll("90°");
        texts.removeAll("180°");
        texts.removeAll("-90°");
        texts.removeAll("{..}");
        for (const QString& text : texts)
            EXPECT_TRUE(text.startsWith("[Marks Panel]")) << entry << ": " << text.toStdString();
    }
    // The loop ended with the text mark, whose editor is still open here and has the placeholder
    // button.
    EXPECT_TRUE(editorTexts(editor()).contains("[Marks Panel]Type text here"));
    // No answer is queued, as only the menu's entries matter. The placeholder itself stays
    // untagged and just its description is translated.
    click(findItemBelow(editor(), "placeholdersButton"));
    EXPECT_THAT(askedDialogs().last().toStdString(),
                ::testing::HasSubstr("{sheet} - [Marks Panel]current sheet number;"));
}

} // namespace
} // namespace interface_test
