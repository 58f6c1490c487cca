// The menu bar: its tree in each mode, when its items are enabled, and what
// they do.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/FixtureScene.h"

#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/Info.h"
#include "PDF/Objects/ResourceFolders.h"
#include "UserInterface/QMLController.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "basics/StandardFolders.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

declarative::QMLController& app()
{
    return declarative::QMLController::instance();
}

// Looks the model up from the current document on every call, so a result isn't carried over from
// one document to the next. The lookup is dereferenced at once: call it with a document open.
app::model::DocumentModel& model()
{
    return *app::model::getDocumentModel(AppController::document().get());
}

// " [bindings]" of the platform's standard key; nothing where it has none.
QString standardKey(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // Several bindings are joined within one pair of brackets. listToString writes the portable
    // form by default, the same style as the fixed "Ctrl+O" in the expected bars.
    return bindings.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(QKeySequence::listToString(bindings));
}

// Fills the {Name} marks of an expected bar with the keys of the platform the test runs on. Where
// Ctrl+W is the one binding for closing, "Close PDF{Close} (disabled)" becomes "Close PDF [Ctrl+W]
// (disabled)"; without a binding the mark just disappears. The text is taken by value because
// replace changes it in place.
QString withStandardKeys(QString text)
{
    const std::pair<const char*, QKeySequence::StandardKey> keys[] = {
        {"{Close}", QKeySequence::Close}, {"{Quit}", QKeySequence::Quit},
        {"{Undo}", QKeySequence::Undo},   {"{Redo}", QKeySequence::Redo},
        {"{Cut}", QKeySequence::Cut},     {"{Copy}", QKeySequence::Copy},
        {"{Paste}", QKeySequence::Paste}, {"{SelectAll}", QKeySequence::SelectAll},
    };
    for (const auto& [mark, key] : keys)
        text.replace(QLatin1String(mark), standardKey(key));
    return text;
}

// The bar without a document, in the form menuBarText gives: two spaces of indent for each level,
// "-" for a separator, then the keys in brackets and the states in parentheses. It is compared as
// a whole, so the spacing, the order of the states and the missing line break at the end all
// count.
const char standaloneBar[] = R"(File
  Open PDF... [Ctrl+O]
  Open Recent
  Close PDF{Close} (disabled)
  -
  Generate PDF [Ctrl+G] (disabled)
  -
  Presets... [Ctrl+P] (disabled)
  Import Preset... [Ctrl+I] (disabled)
  Export Preset... [Ctrl+E] (disabled)
  -
  Batch Processing...
  Hot Folders...
  -
  Useful Folders
    Star Targets
    Bull Eyes
    Color Bars
    Custom Marks
    -
    Presets
  -
  Settings...
  -
  Quit Folvane{Quit}
Edit
  Undo{Undo} (disabled)
  Redo{Redo} (disabled)
  -
  Cut{Cut}
  Copy{Copy}
  Paste{Paste}
  -
  Select All{SelectAll}
View
  Preflight
  -
  Zoom In [Ctrl++]
  Zoom Out [Ctrl+-]
  Reset Zoom [Ctrl+0]
  -
  Show Page Numbers [Alt+1] (disabled) (checked)
  Show Page Frames [Alt+2] (disabled) (checked)
  Show Page Tops [Alt+3] (disabled) (checked)
  Show Page Previews [Alt+4] (disabled) (checked)
  -
Developer
  Make Test Package (disabled)
  Run Acrobat Tests (disabled)
Help
  Tutorials [F1]
  Visit Website
  Check For Updates...
  -
  Language
  -
  Open System Folder
  -
  About...)";

// The bar when driven over the pipe. It lacks the items that open and close PDFs, batch processing
// and hot folders, along with their separators, and Run Acrobat Tests is enabled. The remaining
// lines equal those of the standalone bar, so a change to a shared item has to be made in both
// texts.
const char pipeBar[] = R"(File
  Generate PDF [Ctrl+G] (disabled)
  -
  Presets... [Ctrl+P] (disabled)
  Import Preset... [Ctrl+I] (disabled)
  Export Preset... [Ctrl+E] (disabled)
  -
  Useful Folders
    Star Targets
    Bull Eyes
    Color Bars
    Custom Marks
    -
    Presets
  -
  Settings...
  -
  Quit Folvane{Quit}
Edit
  Undo{Undo} (disabled)
  Redo{Redo} (disabled)
  -
  Cut{Cut}
  Copy{Copy}
  Paste{Paste}
  -
  Select All{SelectAll}
View
  Preflight
  -
  Zoom In [Ctrl++]
  Zoom Out [Ctrl+-]
  Reset Zoom [Ctrl+0]
  -
  Show Page Numbers [Alt+1] (disabled) (checked)
  Show Page Frames [Alt+2] (disabled) (checked)
  Show Page Tops [Alt+3] (disabled) (checked)
  Show Page Previews [Alt+4] (disabled) (checked)
  -
Developer
  Make Test Package (disabled)
  Run Acrobat Tests
Help
  Tutorials [F1]
  Visit Website
  Check For Updates...
  -
  Language
  -
  Open System Folder
  -
  About...)";

// The bar's text without the Developer menu.
QString withoutDeveloperMenu(const QString& bar)
{
    // Cuts from the Developer title up to the Help title, so both must be present and in that
    // order. The separator that ends the View menu stays. The removal works on a copy, since the
    // argument is const.
    const int start = bar.indexOf(QLatin1String("Developer\n"));
    return QString(bar).remove(start, bar.indexOf(QLatin1String("Help\n")) - start);
}

// The titles of the disabled items, in menu order.
QStringList disabledItems()
{
    QStringList titles;
    // Works on the printed bar, so the result is a flat list in which an item of a submenu looks
    // like one of its menu.
    for (const QString& line : menuBarText().split('\n')) {
        if (line.contains(QLatin1String(" (disabled)")))
            titles.append(line.trimmed().section(QLatin1String(" ["), 0, 0).section(QLatin1String(" ("), 0, 0));
    }
    return titles;
}

// One combination of the two start options that decide which menus and items the bar has.
struct BarCase
{
    bool drivenOverPipe;
    bool developerMode;
};

class MenuBarTree : public WindowTest, public ::testing::WithParamInterface<BarCase>
{ };

TEST_P(MenuBarTree, FollowsTheModeAndTheDeveloperSetting)
{
    ProgramStart options;
    options.drivenOverPipe = GetParam().drivenOverPipe;
    options.developerMode = GetParam().developerMode;
    start(options);
    // Both expected texts include the Developer menu, so the cases without developer mode remove
    // it instead of keeping two more copies of the bar.
    const QString bar = withStandardKeys(QLatin1String(GetParam().drivenOverPipe ? pipeBar : standaloneBar));
    EXPECT_EQ(menuBarText(), GetParam().developerMode ? bar : withoutDeveloperMenu(bar));
    // The dock menu exists exactly when the program runs standalone, whatever the developer
    // setting.
    EXPECT_EQ(menu().dockMenu() != nullptr, !GetParam().drivenOverPipe);
}

// Covers all four combinations. The function makes the test names, which have to be unique: {true,
// false} gives "OverThePipe" and {false, true} gives "StandaloneWithDeveloperMenu".
INSTANTIATE_TEST_SUITE_P(Modes, MenuBarTree,
                         ::testing::Values(BarCase{false, true}, BarCase{false, false}, BarCase{true, true},
                                           BarCase{true, false}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                             return std::string(info.param.drivenOverPipe ? "OverThePipe" : "Standalone") +
                                    (info.param.developerMode ? "WithDeveloperMenu" : "");
                         });

// Does not start the program itself, because the tests need different documents and options. Each
// test calls start once its files and settings are ready.
class MainMenuCommands : public WindowTest
{ };

TEST_F(MainMenuCommands, TheEnabledRulesFollowTheDocumentAsLoadFileRefreshesThem)
{
    ProgramStart options;
    options.developerMode = true;
    start(options);
    // Kept to be compared again after the document is closed, when the bar must be back in exactly
    // this state.
    const QStringList withoutDocument = disabledItems();
    EXPECT_EQ(withoutDocument,
              (QStringList{"Close PDF", "Generate PDF", "Presets...", "Import Preset...", "Export Preset...", "Undo",
                           "Redo", "Show Page Numbers", "Show Page Frames", "Show Page Tops", "Show Page Previews",
                           "Make Test Package", "Run Acrobat Tests"}));

    ASSERT_TRUE(app().loadFile(writeSourcePdf("job.pdf")));
    // Loading a document reverses the rule for some items: batch processing and hot folders are
    // now disabled, while closing, generating and presets are enabled. Undo and Redo stay disabled
    // because nothing has been changed yet.
    EXPECT_EQ(disabledItems(),
              (QStringList{"Batch Processing...", "Hot Folders...", "Undo", "Redo", "Run Acrobat Tests"}));
    ASSERT_TRUE(chooseMenuItem({"File", "Close PDF"}));
    EXPECT_FALSE(app().hasWorkingDocument());
    EXPECT_EQ(disabledItems(), withoutDocument);
}

TEST_F(MainMenuCommands, UndoAndRedoFollowTheUndoStackFromTheMenuAndTheKeys)
{
    start({writeSourcePdf("job.pdf")});
    const auto width = model().sheetWidth();
    const auto height = model().sheetHeight();
    // On a square sheet a switch of orientation would change nothing, and the checks below would
    // pass without proving anything.
    ASSERT_NE(width, height);
    js("app.sheetSwitchOrientation(app.document.model)");
    ASSERT_EQ(model().sheetWidth(), height);

    // While there is something to undo, the item's title includes the name of the change, so it
    // has to be looked up by the longer title.
    ASSERT_TRUE(chooseMenuItem({"Edit", "Undo Switch sheet orientation"}));
    EXPECT_EQ(model().sheetWidth(), width);
    // With the only change undone, the title is plain "Undo" again and the item is disabled.
    EXPECT_FALSE(menuItem({"Edit", "Undo"})->isEnabled());
    ASSERT_TRUE(chooseMenuItem({"Edit", "Redo Switch sheet orientation"}));
    EXPECT_EQ(model().sheetWidth(), height);

    // The redo left the change on the stack, so the same round trip can be made with the keys.
    // Building the sequence from the standard key uses the platform's own binding.
    QTest::keySequence(&window(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(model().sheetWidth(), width);
    QTest::keySequence(&window(), QKeySequence(QKeySequence::Redo));
    EXPECT_EQ(model().sheetWidth(), height);
}

TEST_F(MainMenuCommands, OpenPdfAsksInTheLastUsedFolderAndOpensTheChoice)
{
    const QString first = writeSourcePdf("first.pdf");
    // Starting with the first file makes its folder the last one used, which the dialog must then
    // offer.
    start({first});
    const QString second = writeSourcePdf("second.pdf", 2);
    // Clears the script before the answer is pushed, so that the exact comparison below is about
    // this one dialog.
    DialogScript::instance().clear();
    DialogScript::instance().push(second);
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    // The recorded call holds the kind of dialog, its title, the starting folder after the "@" and
    // the file filter, so one comparison covers them all.
    EXPECT_EQ(askedDialogs(), QStringList{"openFile: Open PDF Document |  |  @ " + QFileInfo(first).absolutePath() +
                                          " [PDF Documents *.pdf]"});
    EXPECT_EQ(pdf::Info().documentFilename(), second);
    // The newest entry comes first in the list of recent files.
    EXPECT_EQ(aux::recentFiles(Settings::instance()).value(0), second);

    DialogScript::instance().push(""); // cancelled
    ASSERT_TRUE(chooseMenuItem({"File", "Open PDF..."}));
    // The calls add up: one from the shortcut and one from the menu. This shows that the second
    // dialog was really asked, and that the document stayed because of the cancel.
    EXPECT_EQ(DialogScript::instance().calls().size(), 2);
    EXPECT_EQ(pdf::Info().documentFilename(), second);
}

TEST_F(MainMenuCommands, OpenPdfStartsOnTheDesktopWhenNothingWasOpened)
{
    start();
    ASSERT_TRUE(chooseMenuItem({"File", "Open PDF..."}));
    // value(0) gives an empty string if no dialog was asked, so the match fails instead of reading
    // past the end of the list.
    EXPECT_THAT(askedDialogs().value(0).toStdString(),
                ::testing::EndsWith(" @ " + desktopLocation().toStdString() + " [PDF Documents *.pdf]"));
    EXPECT_FALSE(app().hasWorkingDocument());
}

TEST_F(MainMenuCommands, AViewOptionStoresItsNegatedSettingAndItsCheckMark)
{
    start({writeSourcePdf("job.pdf")});
    // Attached after the start, so signals sent while the program was starting aren't counted.
    QSignalSpy announced(&Settings::instance(), &Settings::parameterChanged);
    QSignalSpy numbersAnnounced(&Settings::instance(), &Settings::ShowPageNumbersChanged);
    ASSERT_TRUE(chooseMenuItem({"View", "Show Page Numbers"}));
    // The default passed is an invalid variant, so a setting that was never stored could not equal
    // false. The option was checked before, and choosing it stores the opposite.
    EXPECT_EQ(Settings::instance().get("showpagenumbers", {}), QVariant(false));
    EXPECT_FALSE(menuItem({"View", "Show Page Numbers"})->isChecked());
    // The general signal carries the key of the changed setting as its first argument.
    EXPECT_EQ(announced.takeFirst().value(0).toString(), "showpagenumbers");
    EXPECT_EQ(numbersAnnounced.count(), 0) << "announced by key only";

    // Choosing the item again has to restore both the setting and the check mark, so the two can't
    // drift apart.
    ASSERT_TRUE(chooseMenuItem({"View", "Show Page Numbers"}));
    EXPECT_EQ(Settings::instance().get("showpagenumbers", {}), QVariant(true));
    EXPECT_TRUE(menuItem({"View", "Show Page Numbers"})->isChecked());

    // Alt+4 belongs to Show Page Previews, so this covers the shortcut as well as a second option
    // with a key of its own.
    QTest::keyClick(&window(), Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(Settings::instance().get("showpagepreviews", {}), QVariant(false));
    EXPECT_FALSE(menuItem({"View", "Show Page Previews"})->isChecked());
}

TEST_F(MainMenuCommands, UsefulFoldersOpenTheirFoldersWhateverTheirNames)
{
    // "#" and "?" start the fragment and the query of a URL, and the space needs encoding. A path
    // parsed as URL text would be cut at the "#", and the folder opened would be the wrong one.
    const QString presets = QDir::temp().filePath("Jobs #2?/presets");
    // Stored before the start, so that the program finds the folder when it comes up.
    QSettings("Quillmoor", "Folvane").setValue("PresetsFolderPath", presets);
    start();
    for (const char* folder : {"Star Targets", "Bull Eyes", "Color Bars", "Custom Marks", "Presets"})
        ASSERT_TRUE(chooseMenuItem({"File", "Useful Folders", folder})) << folder;

    QStringList opened;
    // Converts each URL back to a path, which gives the full name only if the special characters
    // were encoded properly.
    for (const QUrl& url : program().openedUrls())
        opened.append(url.toLocalFile());
    // The expected folders are in the order in which the items were chosen above; keep the two
    // lists in step.
    EXPECT_EQ(opened, (QStringList{pdf::resourceDirectory(pdf::eResourceType::StarTarget),
                                   pdf::resourceDirectory(pdf::eResourceType::BullEye),
                                   pdf::resourceDirectory(pdf::eResourceType::ColorBar),
                                   pdf::resourceDirectory(pdf::eResourceType::CustomMark), presets}));
    EXPECT_EQ(PresetsManager::instance().rootFolder(), presets);
}

// An item, the object announcing it, the signal, and what the signal carries.
struct HandedOn
{
    MenuPath item;
    // The text made by the SIGNAL macro, which lets signals of different classes and signatures
    // share one table.
    const char* signal;
    // Empty for a signal without arguments, which equals the empty argument list that the spy
    // records.
    QVariantList arguments;
};

TEST_F(MainMenuCommands, CommandsForTheViewsAreHandedOnAsSignals)
{
    // A document is needed because Generate PDF and the preset items are disabled without one.
    start({writeSourcePdf("job.pdf")});
    const HandedOn commands[] = {
        {{"File", "Generate PDF"}, SIGNAL(generate()), {}},
        {{"File", "Presets..."}, SIGNAL(presets()), {}},
        {{"File", "Import Preset..."}, SIGNAL(presetImport()), {}},
        {{"File", "Export Preset..."}, SIGNAL(presetExport()), {}},
        {{"View", "Preflight"}, SIGNAL(preflight()), {}},
        {{"View", "Zoom In"}, SIGNAL(zoom(QString)), {"up"}},
        {{"View", "Zoom Out"}, SIGNAL(zoom(QString)), {"down"}},
        {{"View", "Reset Zoom"}, SIGNAL(zoom(QString)), {"actual"}},
        {{"File", "Settings..."}, SIGNAL(menuFileSettings()), {}},
        {{"Help", "Tutorials"}, SIGNAL(menuHelpTutorials()), {}},
        {{"Help", "Visit Website"}, SIGNAL(menuHelpVisitWebsite()), {}},
        {{"Help", "Check For Updates..."}, SIGNAL(menuHelpCheckForUpdates()), {}},
        {{"Help", "Open System Folder"}, SIGNAL(menuHelpOpenSystemFolder()), {}},
        {{"Help", "About..."}, SIGNAL(menuHelpAbout()), {}},
    };
    for (const HandedOn& command : commands) {
        // The Help commands and Settings are announced by the QML controller, the others by the
        // menu itself. A new row whose signal comes from the controller has to be covered by this
        // condition.
        QObject* sender = command.item.first() == "Help" || command.item.last() == "Settings..."
                              ? static_cast<QObject*>(&app())
                              : static_cast<QObject*>(&menu());
        // A new spy for each command keeps the zoom commands apart, as they share one signal and
        // differ in the argument.
        QSignalSpy spy(sender, command.signal);
        ASSERT_TRUE(chooseMenuItem(command.item)) << command.item.join(" > ").toStdString();
        // Has to stop the test on a mismatch, since first() below needs a recorded signal.
        ASSERT_EQ(spy.count(), 1) << command.item.join(" > ").toStdString();
        EXPECT_EQ(spy.first(), command.arguments) << command.item.join(" > ").toStdString();
        // The root view opens a popup for some; the bar is back with it gone.
        if (shownPopup()) {
            ASSERT_TRUE(closeShownPopup());
        }
    }

    QSignalSpy tutorials(&app(), &declarative::QMLController::menuHelpTutorials);
    // The loop reached Tutorials through the menu; this covers its shortcut.
    QTest::keyClick(&window(), Qt::Key_F1);
    EXPECT_EQ(tutorials.count(), 1);
}

TEST_F(MainMenuCommands, BatchAndHotFoldersAreOfferedWithoutADocument)
{
    start();
    // Both commands are announced by the controller. No document is loaded here, because loading
    // one disables the two items.
    QSignalSpy batch(&app(), &declarative::QMLController::menuFileBatchProcessing);
    QSignalSpy hotFolders(&app(), &declarative::QMLController::menuFileHotFolders);
    ASSERT_TRUE(chooseMenuItem({"File", "Batch Processing..."}));
    ASSERT_TRUE(chooseMenuItem({"File", "Hot Folders..."}));
    EXPECT_EQ(batch.count(), 1);
    EXPECT_EQ(hotFolders.count(), 1);
}

TEST_F(MainMenuCommands, EditingItemsActOnTheFocusedTextField)
{
    start();
    showFixtureScene(window());
    QQuickItem* field = findItem("field");
    // Typing also provides the text that the following commands work on in turn, so their order
    // matters.
    spix::typeText(field, "Saddle stitch");

    ASSERT_TRUE(chooseMenuItem({"Edit", "Select All"}));
    EXPECT_EQ(field->property("selectedText").toString(), "Saddle stitch");
    ASSERT_TRUE(chooseMenuItem({"Edit", "Copy"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Saddle stitch");
    // Select All is still in effect, so Cut empties the field and leaves the text on the
    // clipboard.
    ASSERT_TRUE(chooseMenuItem({"Edit", "Cut"}));
    EXPECT_EQ(field->property("text").toString(), "");
    ASSERT_TRUE(chooseMenuItem({"Edit", "Paste"}));
    // The second Paste inserts at the cursor, behind the first, and doubles the text. That tells a
    // paste from a replacement of the whole content.
    ASSERT_TRUE(chooseMenuItem({"Edit", "Paste"}));
    EXPECT_EQ(field->property("text").toString(), "Saddle stitchSaddle stitch");

    field->setFocus(false);
    // The item can still be chosen and the clipboard still holds the text, so the unchanged field
    // is due to the missing focus alone.
    ASSERT_TRUE(chooseMenuItem({"Edit", "Paste"}));
    EXPECT_EQ(field->property("text").toString(), "Saddle stitchSaddle stitch") << "no field has the focus";
}

TEST_F(MainMenuCommands, TheWholeBarIsDisabledAndEnabledThroughItsProperty)
{
    start();
    QSignalSpy changed(&menu(), &MainMenu::enabledChanged);
    js("app.window.menu.enabled = false");
    EXPECT_FALSE(window().menuBar()->isEnabled());
    // With the bar disabled a menu can't be opened, so its items are out of reach even though
    // their own state is untouched.
    EXPECT_EQ(openMenu({"File"}), nullptr);
    js("app.window.menu.enabled = false");
    EXPECT_EQ(changed.count(), 1) << "an unchanged value announces nothing";
    // Set from C++ and read back through QML, the reverse of the first change, which shows that
    // both sides use one property.
    menu().setEnabled(true);
    EXPECT_TRUE(js("app.window.menu.enabled").toBool());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(MainMenuCommands, MakeTestPackageWritesToTheChosenFolder)
{
    ProgramStart options;
    // The item is disabled without a document and its menu is absent without developer mode, so
    // both options are needed.
    options.pdf = writeSourcePdf("job.pdf");
    options.developerMode = true;
    start(options);
    const QString package = QDir::temp().filePath("package");
    ASSERT_TRUE(QDir().mkpath(package));
    DialogScript::instance().clear();
    // Answers are used in the order they were pushed: the empty one serves the first choice of the
    // item, the folder the second.
    DialogScript::instance().push(""); // cancelled: nothing written
    DialogScript::instance().push(package);
    ASSERT_TRUE(chooseMenuItem({"Developer", "Make Test Package"}));
    // Checked between the two choices, since the folder fills up with the next one.
    EXPECT_TRUE(QDir(package).isEmpty());
    ASSERT_TRUE(chooseMenuItem({"Developer", "Make Test Package"}));
    EXPECT_EQ(askedDialogs().value(0), "openFolder: Select folder to save test package |  |  @ " + desktopLocation());
    EXPECT_TRUE(QFileInfo::exists(package + "/job.xml"));
    EXPECT_TRUE(QFileInfo::exists(package + "/project.fvPreset"));
    EXPECT_TRUE(QFileInfo::exists(package + "/reference-01.png"));
    // The package holds the job, the preset and a reference image, but no imposed PDF.
    EXPECT_FALSE(QFileInfo::exists(package + "/imposed.pdf"));
}

TEST_F(MainMenuCommands, MenuRolesAreSetForThePlatformsApplicationMenu)
{
    start();
    // On macOS, Qt moves items with these roles into the application menu. Explicit roles make
    // that independent of the wording of the titles.
    EXPECT_EQ(menuItem({"File", "Settings..."})->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(menuItem({"File", "Quit Folvane"})->menuRole(), QAction::QuitRole);
    EXPECT_EQ(menuItem({"Help", "About..."})->menuRole(), QAction::AboutRole);
}

} // namespace
} // namespace interface_test
