// The presets popup on the real main window, over a presets folder of a few
// presets: its list, filter, rows, keys and menu, and what it does to the job.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "app/model/DocumentModel.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace interface_test {
namespace {

using ::testing::ElementsAre;

// The tests compare three things that must agree: what the popup lists, the preset files on disk,
// and the layout of the open job.
class PresetsPopup : public WindowTest
{
protected:
    // The sample booklet open, the presets saved from it.
    void startWith(const QStringList& presets)
    {
        // The job comes first, as a preset is saved from the current layout. All presets made here
        // therefore hold the same layout, that of the sample booklet.
        start(sampleBooklet());
        for (const QString& name : presets)
            PresetsManager::instance().saveCurrentPreset(name);
    }

    void open()
    {
        // Sent to the window and not to the focused item, as it is a shortcut of the main window.
        QTest::keyClick(&window(), Qt::Key_P, Qt::ControlModifier);
        waitUntilShown();
    }

    static void waitUntilShown()
    {
        // Waits for "opened" and not just for the popup to exist, since the tests check the focus
        // and send keys right afterwards.
        ASSERT_TRUE(QTest::qWaitFor([] {
            QObject* popup = shownPopup();
            return popup && popup->objectName() == "presetsPopup" && popup->property("opened").toBool();
        }));
    }

    // Until the popup went and the queue is idle again.
    bool waitUntilGone()
    {
        // Gives false on a timeout instead of failing by itself, so the caller can add which case
        // it was. The main window is activated again in both cases.
        const bool gone = QTest::qWaitFor([this] { return !shownPopup() && menu().enabled(); });
        reactivateMainWindow();
        return gone;
    }

    static QQuickItem* list() { return findItem("presetsList"); }
    static QQuickItem* filter() { return findItem("presetsFilter"); }
    // Looked up by index at each call and not kept, since filtering, renaming and deleting change
    // which preset a row stands for.
    static QQuickItem* row(int index) { return findItem(QStringLiteral("preset%1").arg(index)); }
    static QQuickItem* renameField(int index) { return findItemBelow(row(index), "presetRenameField"); }

    // The names the list shows, in order.
    QStringList shownNames()
    {
        QStringList names;
        // Taken from the presets the list is fed with, after filtering, so a name counts even when
        // its row is scrolled out of view.
        for (const QVariant& preset : js("app.presets.list.map(function(p) { return p.name })").toList())
            names.append(preset.toString());
        return names;
    }

    // The name of the current row; "" when none is.
    static QString current()
    {
        // An index of -1 means no current row. The count is checked as well, because a row could
        // still be found for a moment after the list became empty.
        const int index = list()->property("currentIndex").toInt();
        QQuickItem* shown = index >= 0 ? row(index) : nullptr;
        return shown && list()->property("count").toInt() > 0
                   ? qvariant_cast<QObject*>(shown->property("preset"))->property("name").toString()
                   : QString();
    }

    // Until the current row names the preset; "" waits for none.
    static bool waitForCurrent(const QString& name)
    {
        // Polled, because the list may pick its new current row only after the change that caused
        // it.
        return QTest::qWaitFor([&] { return current() == name; });
    }

    // Types the text, key by key, into the item that has the focus.
    static void type(const QString& text)
    {
        // Qt's key codes for Latin letters are those of the capitals: 'b' is sent as key 0x42,
        // Key_B, with the text "b". An empty text sends no key at all.
        for (const QChar character : text)
            pressKeyOnFocus(character.toUpper().unicode(), Qt::NoModifier, character);
    }

    // Active focus means that the item really gets the keys, not just that it is the one chosen
    // within its own scope. A missing item has none.
    static bool focused(QQuickItem* item) { return item && item->hasActiveFocus(); }

    static bool presetFileExists(const QString& name)
    {
        return QFile::exists(PresetsManager::instance().presetPath(name));
    }

    static QByteArray readPreset(const QString& name)
    {
        QFile file(PresetsManager::instance().presetPath(name));
        // A file that cannot be opened gives no bytes, so a preset that went missing differs from
        // the bytes read earlier.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int layoutType() { return js("app.document.model.layoutType").toInt(); }
};

TEST_F(PresetsPopup, CtrlPAndThePresetsButtonOpenItWithTheListFocused)
{
    startWith({"Alpha", "Beta"});
    open();
    EXPECT_TRUE(focused(list()));
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Beta"}));
    // Closed again so that the button opens the popup from the same state as the shortcut did.
    ASSERT_TRUE(closeShownPopup());

    spix::clickItem(findItem("presetsButton"));
    waitUntilShown();
    EXPECT_TRUE(focused(list()));
}

TEST_F(PresetsPopup, CreatingOnAFilteredListClearsTheFilterAndRenamesTheNewPreset)
{
    startWith({"Alpha", "Beta"});
    open();
    // Typed while the list has the focus; the letters must still reach the filter. "bet" finds
    // "Beta", so case does not matter.
    type("bet");
    ASSERT_EQ(shownNames(), QStringList{"Beta"});
    // "Untitled 1" does not match "bet": were the filter kept, the new preset would be hidden and
    // could not be renamed in its row.
    spix::clickItem(findItem("presetsCreate"));
    // The file is there before a name is typed; the rename below works on a preset already saved.
    EXPECT_TRUE(presetFileExists("Untitled 1"));
    EXPECT_EQ(filter()->property("text").toString(), "");
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Beta", "Untitled 1"}));
    ASSERT_TRUE(waitForCurrent("Untitled 1"));
    // Row 2, since the names are in alphabetical order: Alpha, Beta, Untitled 1.
    ASSERT_TRUE(QTest::qWaitFor([] { return focused(renameField(2)); }));
    // The whole name is selected, so "Gamma" replaces it and is not added to it.
    EXPECT_EQ(renameField(2)->property("selectedText").toString(), "Untitled 1");
    type("Gamma");
    pressKeyOnFocus(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return presetFileExists("Gamma"); }));
    // Renaming must not leave the file of the old name behind.
    EXPECT_FALSE(presetFileExists("Untitled 1"));
    EXPECT_TRUE(shownPopup()) << "Return ends the rename and applies nothing";
}

TEST_F(PresetsPopup, RenamingKeepsTheSameNameSanitisesTheNewOneAndShowsErrors)
{
    startWith({"Alpha", "Beta"});
    open();
    // The same text: nothing happens.
    pressKeyOnFocus(Qt::Key_F2);
    ASSERT_TRUE(focused(renameField(0)));
    pressKeyOnFocus(Qt::Key_Return);
    // The focus goes back to the row, so the next F2 reaches the list again.
    EXPECT_TRUE(focused(row(0)));
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Beta"}));

    // Characters that some file systems or a shell take otherwise.
    pressKeyOnFocus(Qt::Key_F2);
    // The colon becomes an underscore. The "z" moves the preset from row 0 to row 1, behind
    // "Beta", so the selection has to follow the preset and not the index.
    type("z:b");
    pressKeyOnFocus(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownNames() == QStringList({"Beta", "z_b"}); }));
    EXPECT_TRUE(waitForCurrent("z_b"));
    EXPECT_FALSE(presetFileExists("Alpha"));

    // A name taken already.
    pressKeyOnFocus(Qt::Key_F2);
    // The current row is still "z_b", so this tries to give it the name of the other preset.
    type("Beta");
    pressKeyOnFocus(Qt::Key_Return);
    ASSERT_TRUE(waitForAskedDialogs(1));
    EXPECT_THAT(askedDialogs(), ElementsAre("error: Error renaming preset | Target preset already exists | "));
    EXPECT_TRUE(presetFileExists("z_b"));
}

// Such a name's file would not be listed, or could not be made: the preset
// would seem lost.
TEST_F(PresetsPopup, ANameWhoseFileWouldBeHiddenOrCannotBeIsRefusedWithTheReason)
{
    startWith({"Alpha", "Beta"});
    open();
    // Compared after each refusal, to show that the file kept its content and not only its name.
    const QByteArray alpha = readPreset("Alpha");
    const struct
    {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"", "A preset name cannot be empty"},
        {".", "A preset name cannot be only dots"},
        {"..", "A preset name cannot be only dots"},
        {".hidden", "A preset name cannot begin with a dot: its file would be hidden"},
        {"a/b", "A preset name cannot hold \"/\" or a null character: no file name can"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops the dialogs of the previous round, so that waiting for one dialog means this
        // round's.
        DialogScript::instance().clear();
        pressKeyOnFocus(Qt::Key_F2);
        ASSERT_TRUE(focused(renameField(0)));
        // Deletes the selected old name. The empty case needs it: typing nothing would leave
        // "Alpha" in the field, and Return on the same name does nothing.
        pressKeyOnFocus(Qt::Key_Delete);
        type(c.typed);
        pressKeyOnFocus(Qt::Key_Return);
        ASSERT_TRUE(waitForAskedDialogs(1));
        EXPECT_THAT(askedDialogs(), ElementsAre(QString("error: Error renaming preset | %1 | ").arg(c.reason)));
        EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Beta"}));
        EXPECT_EQ(readPreset("Alpha"), alpha);
        // The refused preset stays current, which the next round's F2 relies on.
        EXPECT_EQ(current(), "Alpha");
    }
    // Hidden files are listed too, or a ".hidden" preset made by mistake would go unnoticed.
    EXPECT_EQ(QDir(PresetsManager::instance().rootFolder())
                  .entryList(QDir::Files | QDir::Hidden)
                  .filter(PresetsManager::presetSuffix),
              (QStringList{"Alpha.fvPreset", "Beta.fvPreset"}));
}

TEST_F(PresetsPopup, DeletingAsksFirstThenSelectsTheRowBeforeAndShowsNoPresetsAtTheEnd)
{
    startWith({"Alpha", "Beta"});
    open();
    // The last row, with Delete: the one before is selected.
    list()->setProperty("currentIndex", 1);
    // Queued before the key is pressed, as the question takes its answer from the script.
    DialogScript::instance().push("yes");
    pressKeyOnFocus(Qt::Key_Delete);
    ASSERT_TRUE(waitForAskedDialogs(1));
    EXPECT_THAT(askedDialogs(), ElementsAre("yesNo: Deleting Preset | Are you sure you want to delete preset 'Beta'?"
                                            "\n\nThis cannot be undone. | "));
    EXPECT_FALSE(presetFileExists("Beta"));
    // Row 1 was the last one, so the selection falls back to row 0.
    EXPECT_TRUE(waitForCurrent("Alpha"));

    // Answered no: nothing goes.
    DialogScript::instance().clear();
    // No answer is queued for this question, and that counts as a no.
    pressKeyOnFocus(Qt::Key_Backspace);
    ASSERT_TRUE(waitForAskedDialogs(1));
    EXPECT_EQ(askedDialogs().size(), 1);
    EXPECT_TRUE(presetFileExists("Alpha"));

    // The only row, with Backspace.
    DialogScript::instance().push("yes");
    pressKeyOnFocus(Qt::Key_Backspace);
    // The script was not cleared since the refused question, so this is the second dialog.
    ASSERT_TRUE(waitForAskedDialogs(2));
    EXPECT_FALSE(presetFileExists("Alpha"));
    EXPECT_TRUE(QTest::qWaitFor([] { return findItemShowing("no presets") != nullptr; }));
    // With no row left there is nothing to delete or apply, and both buttons must say so.
    EXPECT_FALSE(findItem("presetsDelete")->isEnabled());
    EXPECT_FALSE(findItem("presetsApply")->isEnabled());
}

TEST_F(PresetsPopup, ReturnDoubleClickAndApplyLoadThePreset)
{
    startWith({});
    // The sample's own layout is kept as a number, to return to before each way of loading.
    const int booklet = layoutType();
    js("app.document.model.layoutType = 0");
    // The number of sheets shows later that the preview was worked out anew, not only that the
    // property changed.
    const int nUpSheets = pdf::Info().sheetsCount();
    PresetsManager::instance().saveCurrentPreset("N-Up");
    js(QString("app.document.model.layoutType = %1").arg(booklet));
    // If both layouts gave the same number of sheets, the wait for the preview at the end would
    // prove nothing.
    ASSERT_NE(pdf::Info().sheetsCount(), nUpSheets);
    PresetsManager::instance().saveCurrentPreset("Booklet");

    // Return and the button act on the current row, which the loop sets; the double click goes to
    // row 1 itself.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Return", [] { pressKeyOnFocus(Qt::Key_Return); }},
        {"double click", [] { doubleClickItem(row(1)); }},
        {"Apply Preset", [] { spix::clickItem(findItem("presetsApply")); }},
    };
    for (const auto& [way, load] : ways) {
        // Back to the booklet in each round, or the layout loaded by the previous one would pass
        // for a success.
        js(QString("app.document.model.layoutType = %1").arg(booklet));
        open();
        // "Booklet" comes first.
        list()->setProperty("currentIndex", 1);
        load();
        ASSERT_TRUE(waitUntilGone()) << way;
        EXPECT_EQ(layoutType(), 0) << way;
        // The preview is filled after the popup has gone, hence the long wait of up to 20 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return js("app.preview.sheets.length").toInt() == nUpSheets; }, 20000))
            << way;
    }
}

// The job takes what the preset holds, applied or imported; a box says which
// settings took their defaults instead, and why.
TEST_F(PresetsPopup, APresetWithValuesThatCannotBeReadIsLoadedAndABoxNamesThem)
{
    startWith({});
    js("app.document.model.layoutType = 0");
    PresetsManager::instance().saveCurrentPreset("Damaged");
    QString damaged = QString::fromUtf8(readPreset("Damaged"));
    // The group takes everything from the tag's start to the quote that opens the value; the rest
    // matches the old value and its closing quote.
    const QRegularExpression sheetWidth("(<sheetWidth [^>]*value=\")[^\"]*\"");
    // Without a match the replacement would change nothing, and the test would load an intact
    // preset.
    ASSERT_TRUE(sheetWidth.match(damaged).hasMatch());
    // With one group in the pattern Qt reads "\1" here and not "\11", so the kept text is followed
    // by 100000_m and the closing quote.
    damaged.replace(sheetWidth, "\\1100000_m\"");
    QFile file(PresetsManager::instance().presetPath("Damaged"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged.toUtf8());
    // Closed before the preset is loaded, so that the whole text has reached the file.
    file.close();
    // Names the setting, the value as found in the file, and why it was not accepted: "m" is no
    // unit known here.
    const QString box = "alert: Folvane | Some settings of preset 'Damaged' could not be read and were reset to "
                        "their defaults. | sheetWidth ('100000_m': Incorrect size units specified (m))";

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"applied",
         [this] {
             open();
             list()->setProperty("currentIndex", 0);
             spix::clickItem(findItem("presetsApply"));
         }},
        {"imported",
         [] {
             // The answer to the file dialog that the import opens.
             DialogScript::instance().push(PresetsManager::instance().presetPath("Damaged"));
             ASSERT_TRUE(chooseMenuItem({"File", "Import Preset..."}));
         }},
    };
    for (const auto& [way, load] : ways) {
        SCOPED_TRACE(way);
        // Differs from the 0 in the preset, so the check of the layout shows that the readable
        // settings were taken in spite of the damaged one.
        js("app.document.model.layoutType = 1");
        DialogScript::instance().clear();
        load();
        // The last dialog is looked at, as the import asks for a file before the box appears.
        ASSERT_TRUE(QTest::qWaitFor([] {
            return !askedDialogs().isEmpty() && askedDialogs().last().startsWith("alert");
        })) << askedDialogs().join('\n').toStdString();
        EXPECT_EQ(askedDialogs().last(), box);
        EXPECT_EQ(layoutType(), 0);
        // The result is not used: the wait only lets the window come to rest before the next way
        // begins.
        waitUntilGone();
    }
}

TEST_F(PresetsPopup, CtrlFAndTypingReachTheFilterAndEscapeStepsBack)
{
    startWith({"abc one", "abc two", "other"});
    open();
    pressKeyOnFocus(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(focused(filter()));
    pressKeyOnFocus(Qt::Key_Down);
    EXPECT_TRUE(focused(list()));

    type("abc");
    // Typing on the list moves the focus to the filter without losing the first letter, which
    // caused the move.
    EXPECT_EQ(filter()->property("text").toString(), "abc");
    EXPECT_TRUE(focused(filter()));
    EXPECT_EQ(shownNames(), (QStringList{"abc one", "abc two"}));
    pressKeyOnFocus(Qt::Key_Down);
    EXPECT_TRUE(focused(list()));

    // A rename first, then the filter, then the popup.
    pressKeyOnFocus(Qt::Key_F2);
    ASSERT_TRUE(focused(renameField(0)));
    type("x");
    pressKeyOnFocus(Qt::Key_Escape);
    EXPECT_FALSE(renameField(0)->property("editing").toBool());
    // Escape dropped the "x" typed into the name: the file keeps its old name.
    EXPECT_TRUE(presetFileExists("abc one"));
    // The first Escape ended only the rename; the filter must outlast it.
    EXPECT_EQ(filter()->property("text").toString(), "abc");
    pressKeyOnFocus(Qt::Key_Escape);
    EXPECT_EQ(filter()->property("text").toString(), "");
    EXPECT_TRUE(shownPopup());
    pressKeyOnFocus(Qt::Key_Escape);
    EXPECT_TRUE(waitUntilGone());
}

TEST_F(PresetsPopup, TheFilterGoesWithThePopupSoOtherListsShowEveryPreset)
{
    startWith({"abc", "other"});
    open();
    type("ab");
    ASSERT_EQ(shownNames(), QStringList{"abc"});
    ASSERT_TRUE(closeShownPopup());
    // The filter lives in the manager, which other lists read as well. Left at "ab" it would show
    // them one preset of the two.
    EXPECT_EQ(PresetsManager::instance().filter(), "");
    EXPECT_EQ(PresetsManager::instance().list().size(), 2);
}

TEST_F(PresetsPopup, ResetLayoutIsOneStepThatUndoTakesBack)
{
    startWith({});
    const int booklet = layoutType();
    // Reset goes to layout 0, so a job already there would show no change.
    ASSERT_NE(booklet, 0);
    // The place in the undo stack is taken just before the reset, to count only what the reset
    // adds.
    const int steps = AppController::undoStack()->index();
    open();
    spix::clickItem(findItem("presetsReset"));
    ASSERT_TRUE(waitUntilGone());
    EXPECT_EQ(layoutType(), 0);
    // However many settings the reset changes, they must be joined in one step, or a single undo
    // would bring back only part of the layout.
    EXPECT_EQ(AppController::undoStack()->index(), steps + 1);
    ASSERT_TRUE(chooseMenuItem({"Edit", "Undo Reset"}));
    EXPECT_EQ(layoutType(), booklet);
}

TEST_F(PresetsPopup, TheRowMenuUpdatesRevealsRenamesAndDeletes)
{
    startWith({"Alpha", "Beta"});
    open();
    DialogScript::instance().push("Reveal in File Manager");
    rightClickItem(row(1));
    // The right click makes its row current, so the entries chosen from the menu apply to that
    // preset.
    EXPECT_EQ(current(), "Beta");
    EXPECT_THAT(askedDialogs(),
                ElementsAre("popupMenu:  |  |  {Load preset; Update with current layout; ; Reveal in File Manager; "
                            "Rename; Delete}",
                            "reveal:  |  |  @ " + PresetsManager::instance().presetPath("Beta")));

    // Update, answered yes: the preset holds the current layout.
    const QByteArray before = readPreset("Beta");
    DialogScript::instance().clear();
    // Changes the layout first; otherwise the update would have nothing new to write and the bytes
    // would not differ.
    js("app.document.model.layoutType = 0");
    // Two answers in the order they are asked for: the menu entry, then the yes to the question.
    DialogScript::instance().push("Update with current layout");
    DialogScript::instance().push("yes");
    rightClickItem(row(1));
    ASSERT_TRUE(QTest::qWaitFor([] { return askedDialogs().size() == 2; }));
    EXPECT_EQ(askedDialogs()[1], "yesNo: Updating Preset | Are you sure you want to update preset 'Beta' with the "
                                 "current layout? | ");
    EXPECT_NE(readPreset("Beta"), before);
    EXPECT_TRUE(waitForCurrent("Beta"));

    DialogScript::instance().push("Rename");
    rightClickItem(row(0));
    EXPECT_TRUE(focused(renameField(0)));
    // A right click ends the rename without saving.
    type("Changed");
    DialogScript::instance().push("");
    rightClickItem(row(0));
    EXPECT_FALSE(renameField(0)->property("editing").toBool());
    // So does a click beside the rows.
    pressKeyOnFocus(Qt::Key_F2);
    type("Changed");
    spix::clickItem(list());
    EXPECT_FALSE(renameField(0)->property("editing").toBool());
    EXPECT_TRUE(focused(list()));
    // Neither the right click nor the click beside the rows may save the text typed into the
    // field.
    EXPECT_TRUE(presetFileExists("Alpha"));
    EXPECT_FALSE(presetFileExists("Changed"));

    DialogScript::instance().push("Delete");
    DialogScript::instance().push("yes");
    rightClickItem(row(1));
    EXPECT_TRUE(QTest::qWaitFor([] { return !presetFileExists("Beta"); }));
    // The last row went, so the one before it is selected, just as with the Delete key.
    EXPECT_TRUE(waitForCurrent("Alpha"));
}

TEST_F(PresetsPopup, InAFolderThatCannotBeWrittenEachChangeSaysWhyAndLeavesListAndJobAsTheyWere)
{
    startWith({"Alpha", "Beta"});
    // Comes after the presets are saved, which needs a writable folder, and lasts to the end of
    // the test's scope.
    const folvane::test::ReadOnlyFolder readOnly(PresetsManager::instance().rootFolder());
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;
    const QByteArray alpha = readPreset("Alpha");
    // Differs from the layout in the presets, so a 0 at the end shows that no preset was loaded on
    // the way.
    js("app.document.model.layoutType = 0");
    // Read after the change of layout, which may add a step of its own.
    const int steps = AppController::undoStack()->index();
    open();

    const QString untitled = PresetsManager::instance().presetPath("Untitled 1");
    const QString alphaPath = PresetsManager::instance().presetPath("Alpha");
    struct Case
    {
        const char* action;
        // Only update and delete ask before they act; create and rename go straight to the error.
        QStringList answers;
        std::function<void()> run;
        QString error;
    };
    const Case cases[] = {
        {"create",
         {},
         [] { spix::clickItem(findItem("presetsCreate")); },
         "error: Error saving preset | Can't open the file: " + untitled + ": Read-only file system | "},
        {"update",
         {"yes"},
         [] { spix::clickItem(findItem("presetsUpdate")); },
         "error: Error saving preset | Can't open the file: " + alphaPath + ": Read-only file system | "},
        {"rename",
         {},
         [] {
             pressKeyOnFocus(Qt::Key_F2);
             type("Gamma");
             pressKeyOnFocus(Qt::Key_Return);
         },
         "error: Error renaming preset | Unable to rename preset: Cannot open destination file: Read-only file system "
         "| "},
        {"delete",
         {"yes"},
         [] { pressKeyOnFocus(Qt::Key_Delete); },
         "error: Error deleting preset | Unable to remove preset file: Read-only file system | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        DialogScript::instance().clear();
        for (const QString& answer : c.answers)
            DialogScript::instance().push(answer);
        // The case before may have left the focus on a button or a rename field, where F2 or
        // Delete would not reach the list.
        list()->forceActiveFocus();
        list()->setProperty("currentIndex", 0);
        c.run();
        // Where a question is asked first, the error is the second dialog, so the last one is
        // waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !askedDialogs().isEmpty() && askedDialogs().last().startsWith("error");
        })) << askedDialogs().join('\n').toStdString();
        // The text must hold the system's own reason, "Read-only file system", and not just say
        // that the change failed.
        EXPECT_EQ(askedDialogs().last(), c.error);
        EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Beta"}));
        EXPECT_EQ(readPreset("Alpha"), alpha);
        EXPECT_FALSE(presetFileExists("Untitled 1"));
        EXPECT_FALSE(presetFileExists("Gamma"));
        EXPECT_TRUE(shownPopup());
    }
    EXPECT_EQ(layoutType(), 0);
    // A change that failed must not leave a step in the undo stack.
    EXPECT_EQ(AppController::undoStack()->index(), steps);
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
}

TEST_F(PresetsPopup, RevealWithoutAFileManagerSaysSoAndNamesTheFile)
{
    startWith({"Alpha"});
    open();
    DialogScript::instance().push("Reveal in File Manager");
    // The second answer is for the reveal itself: it makes the script act as if no file manager
    // were installed.
    DialogScript::instance().push(DialogScript::noFileManager);
    rightClickItem(row(0));
    // Three dialogs are expected in turn: the row's menu, the reveal, and the error, which is
    // therefore at index 2.
    ASSERT_TRUE(waitForAskedDialogs(3));
    EXPECT_EQ(askedDialogs()[2], "error: Reveal in File Manager | No file manager is installed; the file is " +
                                     PresetsManager::instance().presetPath("Alpha") + " | ");
    EXPECT_TRUE(shownPopup());
}

TEST_F(WindowTest, ThePresetsPopupsTextsComeUnderMainWindow)
{
    ProgramStart options = sampleBooklet();
    options.taggedTexts = true;
    start(options);
    emit declarative::QMLController::instance().window()->menu()->presets();
    ASSERT_NE(shownPopup(), nullptr);
    // No preset is saved in this test, so the text for an empty list is shown too.
    for (const char* text : {"[Main Window]Imposition Presets", "[Main Window]no presets", "[Main Window]Reset Layout",
                             "[Main Window]Apply Preset", "[Main Window]Close"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(text); })) << text;
}

} // namespace
} // namespace interface_test
