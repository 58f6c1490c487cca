// The translation editor opened from the Language menu of the real main
// window, over the embedded reference and a user translation in the test's
// own data folder.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "UserInterface/Translation/TranslationsPresenter.h"
#include "application/Shell/Application.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/Settings.h"
#include "basics/WholeFile.h"

#include "tests/support/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace interface_test {
namespace {

using namespace utils::translate;

// Both keys pair a source text with an empty comment. The tests look them up under the "Main Menu"
// context, because a source text alone does not identify a message.
const TranslationKey fileKey{"File", ""};
const TranslationKey helpKey{"Help", ""};

// Asks the running application on each call, so a test that starts the program twice gets the
// manager of the current run. The cast result is dereferenced straight away, so an Application
// must exist: call start() or runEarlierProgram() first.
const TranslationManager& translations()
{
    return *qobject_cast<Application*>(QCoreApplication::instance())->translationManager();
}

QQuickItem* item(const char* objectName)
{
    // An ASSERT cannot be used in a function that returns a value, so a missing item is reported
    // here by name and the null goes on to the caller.
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

// The named control that holds the keyboard focus: a grid row that has it
// counts as the grid.
QString focusedItemName()
{
    // The grid serves to reach the window, whose activeFocusItem is the item that really gets the
    // keys. Without a grid or a focused item the result is an empty string.
    QQuickItem* grid = findItem("translationGrid");
    QQuickItem* focused = grid && grid->window() ? grid->window()->activeFocusItem() : nullptr;
    // Items without an object name are passed over on the way up, so focus inside an unnamed row
    // ends at the nearest named ancestor, "translationGrid".
    while (focused && focused->objectName().isEmpty())
        focused = focused->parentItem();
    return focused ? focused->objectName() : QString();
}

// The tests share one order of calls: startWithMine() runs the program and writes the user
// translation, open() shows the editor and fills in `presenter`, and choose() picks the
// translation to work on. Helpers that read rows or names go through `presenter` and so need
// open() first. The edit state, the selected item and the prompts are read from the popup shown at
// that moment.
class TranslationEditor : public WindowTest
{
protected:
    // The user translation "Mine": the reference with "File" of the main menu
    // translated over two lines.
    void startWithMine(ProgramStart options = {})
    {
        // The program has to run before translations() can be asked for anything.
        start(options);
        tsdata mine = translations().referenceTranslation();
        // "File" is the one message that gets a translation here. Tests rely on that: hiding
        // translated messages must take away exactly one row, and "Help" must start out empty.
        mine["Main Menu"][fileKey] = {"Datei\nMenü", true};
        translations().saveUserTranslation("Mine", mine);
        // Empties the dialog log, so the dialog counts in the tests begin at zero after this
        // setup.
        DialogScript::instance().clear();
    }

    // `tag` is the tagging translator's context mark, when it runs.
    void open(const QString& tag = QString())
    {
        // With the tag "[Main Menu]" the path becomes "[Main Menu]Help", "[Main Menu]Language" and
        // so on, since the tagged program shows its menu texts with that prefix.
        ASSERT_TRUE(chooseMenuItem({tag + "Help", tag + "Language", tag + "Edit Translations..."}));
        ASSERT_NE(shownPopup(), nullptr);
        ASSERT_EQ(shownPopup()->objectName(), "translationEditor");
        // The property holds a plain QObject pointer, and the cast gives null for another type.
        // The next check therefore covers both a missing presenter and a wrong one.
        presenter = qobject_cast<TranslationsPresenter*>(shownPopup()->property("presenter").value<QObject*>());
        ASSERT_NE(presenter, nullptr);
    }

    // Finds the index by name, so tests do not depend on the order of the list. The index is set
    // on the presenter and not through the combo box. An unknown name leaves the index as it was,
    // which the closing check reports.
    void choose(const QString& name)
    {
        const QVariantList entries = presenter->translations();
        for (int index = 0; index < entries.size(); ++index) {
            if (entries[index].toMap()["name"] == name)
                presenter->setCurrentTranslationIndex(index);
        }
        ASSERT_EQ(currentName(), name);
    }

    // Needs a valid current index, because the list is indexed without a check.
    QString currentName() const
    {
        return presenter->translations()[presenter->currentTranslationIndex()].toMap()["name"].toString();
    }

    // Narrows the grid to the main menu's message and clicks its row.
    void selectMessage(const QString& source)
    {
        // The filter may leave several rows, as other messages can contain the same text or have
        // the same source in another context. The loop therefore compares context and source
        // exactly.
        spix::typeText(item("translationFilter"), source);
        for (int row = 0; row < rowCount(); ++row) {
            if (message(row)["context"] == "Main Menu" && message(row)["source"] == source) {
                // The index counts the rows left by the filter, the same numbering that message()
                // takes. It goes stale when the filter changes.
                item("translationGrid")->setProperty("currentIndex", row);
                return;
            }
        }
        FAIL() << "no row for " << source.toStdString();
    }

    // Counts the rows the filter lets through, not the messages of the translation: a filter that
    // matches nothing gives 0.
    int rowCount() const { return presenter->currentTranslation()->rowCount(); }

    QVariantMap message(int row) const
    {
        QVariantMap map;
        // Calls the model's "get" by name through the meta-object system. The names and types are
        // matched at run time, so a renamed method would compile and leave the map empty.
        QMetaObject::invokeMethod(presenter->currentTranslation(), "get", Q_RETURN_ARG(QVariantMap, map),
                                  Q_ARG(int, row));
        return map;
    }

    // What the bottom fields are showing, as opposed to message(), which reads a row of the model
    // by its number.
    QVariantMap selectedItem() const { return shownPopup()->property("selectedItem").toMap(); }
    // The bottom fields' row as "context | source | comment | translation | valid".
    QString selected() const
    {
        // Missing entries turn into empty strings and a missing "valid" into "not valid". With no
        // row selected the result is thus " |  |  |  | not valid".
        const QVariantMap item = selectedItem();
        return QStringList{item["context"].toString(), item["source"].toString(), item["comment"].toString(),
                           item["translation"].toString(), item["valid"].toBool() ? "valid" : "not valid"}
            .join(" | ");
    }
    bool editing() const { return shownPopup()->property("editingMode").toBool(); }
    QString fieldText() const { return item("translationTextFieldArea")->property("text").toString(); }

    // Clicks a top-bar button once the bar has placed it: one just shown sits
    // at the left edge until then.
    void clickBarButton(const char* objectName)
    {
        // The combo box stands left of the buttons, so its right edge tells whether a button has
        // reached its place.
        QQuickItem* combo = item("translationCombo");
        QQuickItem* button = item(objectName);
        // Waiting keeps the event loop running, which lets the layout happen. A click sent earlier
        // would go to the place where the button still sits, over the combo box.
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->width() > 0 && button->x() > combo->x() + combo->width(); }))
            << objectName;
        spix::clickItem(button);
    }

    void key(const char* objectName, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        spix::pressKey(item(objectName), key, modifiers);
    }

    // The translation menu, answered with the entry's text.
    void chooseFromMenu(const QString& entry)
    {
        // The answer must be queued before the menu opens, because the script is consulted at the
        // moment the menu is asked for.
        DialogScript::instance().push(entry);
        QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
        // Entries that run after the menu closed do so on the next turn.
        QCoreApplication::processEvents();
        // A second pass picks up work that the first one put off, so callers can look at the
        // result directly.
        QCoreApplication::processEvents();
    }

    // The name field of the prompt open now; null when none is.
    QQuickItem* openPrompt() const
    {
        // Both prompts name their field "translationNameField", so the field is searched inside
        // the prompt that is open and not in the whole popup.
        for (const char* name : {"editEmbeddedPrompt", "renameOrClonePrompt"}) {
            QObject* prompt = shownPopup()->findChild<QObject*>(name);
            if (prompt && prompt->property("opened").toBool())
                return prompt->findChild<QQuickItem*>("translationNameField");
        }
        // Null doubles as the answer "no prompt is open", which tests use both as a check and as a
        // condition to wait for.
        return nullptr;
    }

    // Looks for the button from the open prompt's name field outwards: each step up searches that
    // ancestor's children, and the first hit wins. This finds the button nearest to the field, so
    // a button of the same name in the other, closed prompt is not clicked. With no open prompt
    // the loop does not run and the null check fails.
    void clickPromptButton(const char* objectName)
    {
        QQuickItem* button = nullptr;
        for (QQuickItem* above = openPrompt(); above && !button; above = above->parentItem())
            button = above->findChild<QQuickItem*>(objectName);
        ASSERT_NE(button, nullptr) << objectName;
        spix::clickItem(button);
        // Lets what the click set off run before the caller checks the outcome.
        QCoreApplication::processEvents();
    }

    // For prompts that stay open after a refused name. It waits until the prompt is gone,
    // otherwise the next openPrompt() could still return the old field.
    void closePrompt()
    {
        ASSERT_NE(openPrompt(), nullptr);
        clickPromptButton("translationNameCancel");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !openPrompt(); }));
    }

    // Types the name and clicks the accept button.
    void answerPrompt(const QString& name)
    {
        // The prompt may count as open some time after it was asked for, so this waits for it. A
        // prompt left open by an earlier answer passes at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return openPrompt(); }));
        // Replaces the whole text. The prompt can come filled in, for example with "English", and
        // typed letters would have to deal with that name first.
        openPrompt()->setProperty("text", name);
        clickPromptButton("translationNameAccept");
    }

    // Reads the file from disk again, so a check on it proves what was written and not what the
    // editor holds in memory.
    static tsdata savedMine(const QString& name = "Mine")
    {
        return readTs(aux::readWholeFile(translations().userTranslationPath(name)));
    }

    // Set by open() and null until then.
    TranslationsPresenter* presenter = nullptr;
};

// Goes through the prompt twice: a refused name must keep it open, and an accepted one must close
// it and lead on to editing the clone.
TEST_F(TranslationEditor, EditingAnEmbeddedTranslationOffersACloneUnderAFreeName)
{
    startWithMine();
    open();
    ASSERT_EQ(currentName(), "English");
    spix::clickItem(item("translationEdit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPrompt(); }));
    EXPECT_EQ(openPrompt()->property("text").toString(), "English");
    // The Edit button alone must not start editing here, since an embedded translation is edited
    // through a copy.
    EXPECT_FALSE(editing());

    // Differs from the existing "Mine" in case alone, so this also checks that names are compared
    // without regard to case.
    answerPrompt("mine");
    EXPECT_NE(openPrompt(), nullptr) << "a name in use keeps the prompt";
    // Compares the whole log, which also proves that no other dialog came up so far.
    EXPECT_EQ(askedDialogs(), QStringList{"error: Error cloning translation | Name \"mine\" is already used, try "
                                          "choosing a different one. | "});

    answerPrompt("Copy");
    // A clone made through the Edit button goes straight into editing, unlike one made through the
    // menu's Clone entry.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editing(); }));
    EXPECT_EQ(openPrompt(), nullptr);
    EXPECT_EQ(currentName(), "Copy");
    EXPECT_EQ(item("translationCombo")->property("currentText").toString(), "Copy");
    // The clone is on disk as soon as it is made, before anything is saved in the editor.
    EXPECT_TRUE(QFile::exists(translations().userTranslationPath("Copy")));
}

// Follows one message through its whole edit: the controls that are locked, the focus order, an
// edit dropped with Escape, the same edit accepted with Ctrl+Return, and finally the saved file.
TEST_F(TranslationEditor, WhileEditingOnlySaveAndCancelLeaveAndTheKeyboardFollowsItsPath)
{
    startWithMine();
    open();
    choose("Mine");
    EXPECT_FALSE(item("translationTextField")->isEnabled());
    spix::clickItem(item("translationEdit"));
    ASSERT_TRUE(editing());
    EXPECT_FALSE(item("translationCombo")->isEnabled());
    EXPECT_FALSE(item("translationClose")->isEnabled());
    EXPECT_FALSE(item("translationEdit")->isVisible());
    EXPECT_TRUE(item("translationSave")->isVisible());
    EXPECT_TRUE(item("translationCancel")->isVisible());

    selectMessage("Help");
    // Gives the focus path a known start, whatever the search in the filter left focused.
    item("translationGrid")->forceActiveFocus();
    key("translationGrid", Qt::Key_Return);
    EXPECT_EQ(focusedItemName(), "translationTextFieldArea");
    // Tab and Backtab go round grid, field and check box both ways.
    const std::pair<int, const char*> path[] = {
        {Qt::Key_Tab, "translationValid"},     {Qt::Key_Tab, "translationGrid"},
        {Qt::Key_Backtab, "translationValid"}, {Qt::Key_Backtab, "translationTextFieldArea"},
        {Qt::Key_Backtab, "translationGrid"},  {Qt::Key_Tab, "translationTextFieldArea"},
    };
    for (const auto& [pressed, next] : path) {
        // Sends the key to whichever control has the focus, so the steps build on one another:
        // field, check box, grid, check box, field, grid, field. Both directions pass through the
        // wrap between grid and check box.
        spix::pressKey(findItem(focusedItemName()), pressed, Qt::NoModifier);
        EXPECT_EQ(focusedItemName(), next) << pressed;
    }

    spix::typeText(item("translationTextFieldArea"), "Hilfe");
    key("translationTextFieldArea", Qt::Key_Escape);
    // "Help" has no translation in "Mine", so going back to the stored text means an empty field.
    EXPECT_EQ(fieldText(), "");
    EXPECT_EQ(focusedItemName(), "translationGrid");
    // The dropped text must not have reached the message, so its row may not count as modified.
    EXPECT_FALSE(message(item("translationGrid")->property("currentIndex").toInt())["modified"].toBool());

    key("translationGrid", Qt::Key_Return);
    spix::typeText(item("translationTextFieldArea"), "Hilfe");
    // Makes sure the box is off beforehand. Otherwise the check after Ctrl+Return would pass
    // without the shortcut having done anything.
    ASSERT_FALSE(item("translationValid")->property("checked").toBool());
    key("translationTextFieldArea", Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focusedItemName(), "translationGrid");
    EXPECT_EQ(selectedItem()["translation"], "Hilfe");
    EXPECT_EQ(selectedItem()["valid"], true) << "Ctrl+Return marks the message valid";
    EXPECT_TRUE(item("translationValid")->property("checked").toBool());

    clickBarButton("translationSave");
    EXPECT_FALSE(editing());
    EXPECT_TRUE(item("translationCombo")->isEnabled());
    EXPECT_EQ(savedMine()["Main Menu"][helpKey], (TranslationEntry{"Hilfe", true}));
    // Saving one message must leave the others as they were, here including a translation with a
    // line break.
    EXPECT_EQ(savedMine()["Main Menu"][fileKey], (TranslationEntry{"Datei\nMenü", true}));
}

TEST_F(TranslationEditor, ALanguageEditedAndChosenShowsItsTextsOnTheNextStart)
{
    // Runs a complete earlier program whose stored file and setting the later start() must pick
    // up. The callback reports problems by throwing, so it ends at the first step that goes wrong.
    runEarlierProgram({}, [this](ProgramRun& run) {
        translations().saveUserTranslation("Mine", translations().referenceTranslation());
        open();
        choose("Mine");
        spix::clickItem(item("translationEdit"));
        selectMessage("Help");
        key("translationGrid", Qt::Key_Return);
        spix::typeText(item("translationTextFieldArea"), "Hilfe");
        key("translationTextFieldArea", Qt::Key_Return, Qt::ControlModifier);
        clickBarButton("translationSave");
        if (!(savedMine()["Main Menu"][helpKey] == TranslationEntry{"Hilfe", true}))
            throw std::runtime_error("the edit was not saved");
        clickBarButton("translationClose");
        // The main menu is disabled while the editor is open, so the language entry cannot be
        // chosen until the menu is enabled again.
        if (!QTest::qWaitFor([&] { return !shownPopup() && run.window().menu()->enabled(); }))
            throw std::runtime_error("the editor did not close");
        if (!chooseMenuItem({"Help", "Language", "Mine"}))
            throw std::runtime_error("no menu item for the translation");
        // The choice is stored after the menu has closed.
        if (!QTest::qWaitFor([] { return Settings::instance().language() == "Mine"; }))
            throw std::runtime_error("the language was not stored");
    });
    start();
    // Help is the last menu of the bar, so its title shows whether the chosen translation was
    // loaded at the start.
    EXPECT_EQ(window().menuBar()->actions().last()->text(), "Hilfe");
}

// The check box is the edit here: it must show in the selected item and in the row's modified
// mark, and Cancel must take back both without touching the file.
TEST_F(TranslationEditor, CancelDropsTheEditsAndTheCheckBoxStoresItsState)
{
    startWithMine();
    open();
    choose("Mine");
    spix::clickItem(item("translationEdit"));
    selectMessage("File");
    EXPECT_EQ(selected(), "Main Menu | File |  | Datei\nMenü | valid");
    // Clicking the box changes the valid flag and leaves the text alone, as the two strings around
    // this line show.
    spix::clickItem(item("translationValid"));
    EXPECT_EQ(selected(), "Main Menu | File |  | Datei\nMenü | not valid");
    EXPECT_TRUE(message(item("translationGrid")->property("currentIndex").toInt())["modified"].toBool());

    clickBarButton("translationCancel");
    EXPECT_FALSE(editing());
    // The row is looked up again by its content, since the number it had while editing need not
    // hold after Cancel. The -1 stands for "not found" and is ruled out before the row is read.
    int file = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (message(row)["context"] == "Main Menu" && message(row)["source"] == "File")
            file = row;
    }
    ASSERT_NE(file, -1);
    EXPECT_TRUE(message(file)["ok"].toBool());
    EXPECT_FALSE(message(file)["modified"].toBool());
    EXPECT_EQ(savedMine()["Main Menu"][fileKey], (TranslationEntry{"Datei\nMenü", true}));
}

// Takes the filter through no match, one text and no filter, then turns on the hiding of
// translated messages.
TEST_F(TranslationEditor, TheGridShowsLineBreaksAsEscapesAndNarrowsToTheFilter)
{
    startWithMine();
    open();
    choose("Mine");
    // The column titles keep their own height; the grid takes the rest.
    EXPECT_GT(item("translationGrid")->height(), shownPopup()->property("height").toReal() / 2);
    // The count without a filter, against which the later counts are measured.
    const int all = rowCount();
    spix::typeText(item("translationFilter"), "no such text");
    EXPECT_EQ(rowCount(), 0);
    // With no rows left the bottom fields must be emptied and not go on showing the last selected
    // message.
    EXPECT_EQ(selected(), " |  |  |  | not valid");
    EXPECT_EQ(fieldText(), "");
    EXPECT_FALSE(item("translationValid")->property("checked").toBool());
    item("translationFilter")->setProperty("text", QString());

    selectMessage("File");
    EXPECT_LT(rowCount(), all);
    // The grid must show a backslash followed by the letter n, while the field below holds a real
    // line break.
    EXPECT_NE(findItemShowing("Datei\\nMenü"), nullptr);
    EXPECT_EQ(fieldText(), "Datei\nMenü");
    EXPECT_TRUE(item("translationValid")->property("checked").toBool());

    item("translationFilter")->setProperty("text", QString());
    EXPECT_EQ(rowCount(), all);
    spix::clickItem(item("translationHideTranslated"));
    // "File" is the one translated message in "Mine", so exactly one row goes away.
    EXPECT_EQ(rowCount(), all - 1);
    // The row's item can outlast its entry in the model for a moment, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([] { return !findItemShowing("Datei\\nMenü"); }));
}

// Works through the menu in a chain: "Mine" becomes "Ours", that is cloned to "Theirs", and the
// clone is merged into and deleted. Each part relies on the translation the one before it left
// current.
TEST_F(TranslationEditor, TheTranslationMenuRenamesClonesMergesRevealsAndDeletes)
{
    startWithMine();
    open();
    // The signal is sent to the combo box directly. With an embedded translation current it must
    // have no effect, so the log stays empty.
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    EXPECT_EQ(askedDialogs().size(), 0) << "no menu on an embedded translation";

    choose("Mine");
    chooseFromMenu("Rename...");
    // The log lists the menu's entries in braces, and an empty entry between two semicolons is a
    // separator.
    EXPECT_EQ(askedDialogs(), QStringList{"popupMenu:  |  |  {Clone...; Rename...; Delete; ; Merge...; ; Reveal in "
                                          "File Manager}"});
    answerPrompt("Ours");
    EXPECT_EQ(currentName(), "Ours");
    EXPECT_TRUE(QFile::exists(translations().userTranslationPath("Ours")));

    chooseFromMenu("Clone...");
    answerPrompt("Theirs");
    EXPECT_EQ(currentName(), "Theirs");
    // Cloning from the menu makes the copy current but does not start editing.
    EXPECT_FALSE(editing());

    chooseFromMenu("Reveal in File Manager");
    ASSERT_TRUE(QTest::qWaitFor([] { return askedDialogs().last().startsWith("reveal"); }))
        << askedDialogs().join('\n').toStdString();
    EXPECT_EQ(askedDialogs().last(), "reveal:  |  |  @ " + translations().userTranslationPath("Theirs"));

    tsdata merged = translations().referenceTranslation();
    merged["Main Menu"][helpKey] = {"Ayuda", true};
    const QString mergedFile = QDir::temp().filePath("merged.ts");
    aux::writeWholeFile(mergedFile, writeTs(merged));
    DialogScript::instance().clear();
    // Two answers are queued in the order they are asked for: the menu first, then the file
    // dialog. chooseFromMenu() queues just one, and a file queued after it could come too late.
    DialogScript::instance().push("Merge...");
    DialogScript::instance().push(mergedFile);
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    // A merge leaves its result open for editing. The file on disk changes with the Save below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(); }));
    EXPECT_EQ(askedDialogs().last(), "openFile: Load Translation File |  |  [Translalation Files *.ts]");
    clickBarButton("translationSave");
    EXPECT_EQ(savedMine("Theirs")["Main Menu"][helpKey], (TranslationEntry{"Ayuda", true}));

    DialogScript::instance().clear();
    DialogScript::instance().push("Delete");
    // Answers the confirmation that follows the Delete entry.
    DialogScript::instance().push("yes");
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(translations().userTranslationPath("Theirs")); }));
    EXPECT_EQ(askedDialogs().last(), "yesNo: Deleting translation \"Theirs\" | Are you sure you want to delete the "
                                     "translation? This cannot be undone! | ");
    // With "Ours" alone left, the rename kept no "Mine" behind and the delete took just the clone.
    EXPECT_EQ(translations().userTranslations(), QStringList{"Ours"});
}

// Makes five operations fail in turn and compares the titles of their error dialogs at the end, in
// the order they happened.
TEST_F(TranslationEditor, EachFailureIsShownUnderItsOperationsTitle)
{
    startWithMine();
    translations().saveUserTranslation("Other", translations().referenceTranslation());
    open();
    choose("Mine");

    chooseFromMenu("Rename...");
    answerPrompt("Other");
    EXPECT_NE(openPrompt(), nullptr);
    closePrompt();
    chooseFromMenu("Clone...");
    answerPrompt("Other");
    closePrompt();

    const QString broken = QDir::temp().filePath("broken.ts");
    aux::writeWholeFile(broken, "not a translation");
    DialogScript::instance().push("Merge...");
    DialogScript::instance().push(broken);
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    // Seven dialogs are due by now: menu and error for the rename, the same two for the clone, and
    // menu, file dialog and error for the merge.
    ASSERT_TRUE(QTest::qWaitFor([] { return DialogScript::instance().calls().size() >= 7; }));
    EXPECT_FALSE(editing());

    // A folder in the file's place fails the save and the delete.
    const QString file = translations().userTranslationPath("Mine");
    QFile::remove(file);
    // A folder under the file's name can neither be opened for writing nor removed as a file. This
    // works whatever rights the test runs with.
    QDir().mkpath(file);
    spix::clickItem(item("translationEdit"));
    clickBarButton("translationSave");
    // A failed save still ends the editing mode.
    EXPECT_FALSE(editing());
    ASSERT_TRUE(waitForAskedDialogs(8));
    DialogScript::instance().push("Delete");
    DialogScript::instance().push("yes");
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    // The result of the wait is dropped on purpose: if the error does not come, the comparison of
    // the titles fails and shows which ones did.
    static_cast<void>(QTest::qWaitFor([] { return askedDialogs().last().startsWith("error: Error deleting"); }));

    QStringList titles;
    for (const QString& dialog : askedDialogs()) {
        // The prefix "error: " is seven characters long. For "error: Error saving translation |
        // ..." the section up to the first separator, less those seven, is "Error saving
        // translation".
        if (dialog.startsWith("error: "))
            titles.append(dialog.section(" | ", 0, 0).mid(7));
    }
    EXPECT_EQ(titles,
              (QStringList{"Error renaming translation", "Error cloning translation", "Error merging translation",
                           "Error saving translation", "Error deleting translation"}));
    EXPECT_EQ(currentName(), "Mine");
}

// Here the reasons given by the system are checked too, along with the file, which must keep its
// bytes through all three failures.
TEST_F(TranslationEditor, InAFolderThatCannotBeWrittenSaveRenameAndDeleteSayWhyAndKeepTheFile)
{
    startWithMine();
    const QString mine = translations().userTranslationPath("Mine");
    const QByteArray saved = aux::readWholeFile(mine);
    // Must come after startWithMine(), which writes into this folder, and live until the end of
    // the test so the folder stays read-only.
    const folvane::test::ReadOnlyFolder readOnly(QFileInfo(mine).absolutePath());
    // Where the folder cannot be made read-only the test is skipped with the reason, as the
    // operations would then succeed.
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;
    open();
    choose("Mine");

    spix::clickItem(item("translationEdit"));
    selectMessage("Help");
    item("translationGrid")->forceActiveFocus();
    key("translationGrid", Qt::Key_Return);
    spix::typeText(item("translationTextFieldArea"), "Hilfe");
    key("translationTextFieldArea", Qt::Key_Return, Qt::ControlModifier);
    clickBarButton("translationSave");
    ASSERT_TRUE(waitForAskedDialogs(1));
    EXPECT_EQ(askedDialogs().last(),
              "error: Error saving translation | Can't open the file: " + mine + ": Read-only file system | ");

    chooseFromMenu("Rename...");
    answerPrompt("Ours");
    // The save error was the first dialog. The menu and the rename error bring the count to three.
    ASSERT_TRUE(waitForAskedDialogs(3));
    EXPECT_EQ(askedDialogs().last(), "error: Error renaming translation | Can't rename \"" + mine + "\" to \"" +
                                         translations().userTranslationPath("Ours") +
                                         "\": Cannot open destination file: Read-only file system | ");
    // The refused rename leaves its prompt open, and it has to go before the next menu.
    closePrompt();

    DialogScript::instance().push("Delete");
    DialogScript::instance().push("yes");
    QMetaObject::invokeMethod(item("translationCombo"), "rightClicked", Q_ARG(QPointF, QPointF(10, 10)));
    // Menu, confirmation and error follow the three dialogs so far, which makes six.
    ASSERT_TRUE(waitForAskedDialogs(6));
    EXPECT_EQ(askedDialogs().last(), "error: Error deleting translation | Unable to delete translation at \"" + mine +
                                         "\": Read-only file system | ");

    EXPECT_EQ(currentName(), "Mine");
    EXPECT_EQ(aux::readWholeFile(mine), saved);
    EXPECT_EQ(translations().userTranslations(), QStringList{"Mine"});
}

TEST_F(TranslationEditor, HelpOpensTheTranslationPageAndCloseEndsTheEditor)
{
    startWithMine();
    open();
    spix::clickItem(item("translationHelp"));
    ASSERT_EQ(program().openedUrls().size(), 1);
    EXPECT_TRUE(program().openedUrls()[0].toString().endsWith("/folvane/tutorials/advanced/translation/"));
    spix::clickItem(item("translationClose"));
    // The editor has ended once its popup is gone and the main menu can be used again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownPopup() && menu().enabled(); }));
}

// The contrast of two colours as the web's accessibility guidelines measure
// it, from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            // Colour channels are stored on a curve. This turns a channel from 0 to 1 back into
            // linear light, with a straight piece near black, before the three are weighted.
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // Sorting the two makes the result independent of the order of the arguments.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. The added 0.05
    // also keeps the divisor above zero for black.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(TranslationEditor, TheDisabledCloseButtonStaysReadable)
{
    startWithMine();
    open();
    choose("Mine");
    // Close is disabled while editing, so this brings up the state whose colours are measured.
    spix::clickItem(item("translationEdit"));
    ASSERT_TRUE(editing());
    QQuickItem* close = item("translationClose");
    ASSERT_FALSE(close->isEnabled());
    // Reads the colours from the button's own text and background items, so no rendering or font
    // smoothing gets into the measurement.
    const QColor text = close->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>();
    const QColor background = close->property("background").value<QQuickItem*>()->property("color").value<QColor>();
    // The least the guidelines ask of a control's text in bold.
    EXPECT_GE(contrast(text, background), 3.0)
        << text.name().toStdString() << " on " << background.name().toStdString();
}

// With tagged texts a text looked up under another context would carry another prefix, and one
// that is not translated would carry none. Either way the expected text would not be found.
TEST_F(TranslationEditor, TheEditorsTextsComeUnderItsContext)
{
    ProgramStart options;
    options.taggedTexts = true;
    startWithMine(options);
    // The menu entries belong to the main menu's context, while the texts inside the editor must
    // carry "[Translation Editor]".
    open("[Main Menu]");
    for (const char* text : {"Translation", "Edit", "Filter", "Hide translated", "Close", "Valid", "Context", "Source",
                             "This translation is valid"}) {
        EXPECT_NE(findItemShowing(QString("[Translation Editor]") + text), nullptr) << text;
    }
    EXPECT_EQ(item("translationHelp")->property("title").toString(), "[Translation Editor]Help");
    choose("Mine");
    chooseFromMenu("");
    // The last entry carries two tags because "Reveal in" and "File Manager" are translated as two
    // messages and then joined.
    EXPECT_EQ(askedDialogs(),
              QStringList{"popupMenu:  |  |  {[Translation Editor]Clone...; [Translation Editor]Rename...; "
                          "[Translation Editor]Delete; ; [Translation Editor]Merge...; ; "
                          "[Translation Editor]Reveal in [Translation Editor]File Manager}"});
}

} // namespace
} // namespace interface_test
