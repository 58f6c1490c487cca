// What every interface test relies on: the program started as its entry
// starts it, kept off the network, and driven through its window.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/FixtureScene.h"

#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "basics/Settings.h"

#include "application/TestServer/ItemInput.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace interface_test {
namespace {

// Adds nothing to WindowTest; the empty subclass gives these tests a suite name of their own.
class Fixture : public WindowTest
{ };

TEST_F(Fixture, StartsOnThePdfAndThePresetWithTheWindowActiveAt1280x800)
{
    const QString preset = QDir::temp().filePath("booklet.fvPreset");
    // The preset has to be on disk before start, which is handed nothing but its path.
    presets_test::writeFile(preset,
                            presets_test::presetWith(app::model::DocumentModel::Booklet_SaddleStitch, 450, 320));
    start({shell_test::writeSourcePdf("start.pdf", 3), preset});

    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isActiveWindow());
    EXPECT_EQ(window().size(), windowSize);
    EXPECT_EQ(pdf::Info().pageCount(), 3);
    EXPECT_EQ(app::model::getDocumentModel(AppController::document().get())->layoutType(),
              app::model::DocumentModel::Booklet_SaddleStitch);
    EXPECT_EQ(AppController::undoStack()->count(), 0) << "the job is the one kept from the last run";
}

TEST_F(Fixture, NothingLeavesTheMachine)
{
    start();
    // The calls report success and their addresses land in openedUrls in call order. A file
    // address and both web schemes are tried because Qt registers URL handlers scheme by scheme,
    // so one covered scheme says nothing about the next.
    for (const char* address : {"file:///tmp", "http://example.com/", "https://example.com/"})
        EXPECT_TRUE(QDesktopServices::openUrl(QUrl(address)));
    EXPECT_EQ(program().openedUrls(),
              (QList<QUrl>{QUrl("file:///tmp"), QUrl("http://example.com/"), QUrl("https://example.com/")}));
    // Set and empty are checked separately, since qEnvironmentVariableIsEmpty is also true for a
    // variable that does not exist. With the variable unset, a D-Bus library may go looking for
    // the session bus by itself.
    EXPECT_TRUE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_FALSE(Settings::instance().checkForUpdates());
    // Just the host is compared, so the port and path of the local address may vary.
    EXPECT_EQ(QUrl(Settings::instance().get("UpdateServiceUrl", {}).toString()).host(), "127.0.0.1");
}

TEST_F(Fixture, FindsClicksAndTypesIntoItemsOfTheScene)
{
    start();
    QQuickItem* scene = showFixtureScene(window());
    ASSERT_NE(scene, nullptr);

    QQuickItem* button = findItemShowing("Press me");
    ASSERT_NE(button, nullptr);
    // Two clicks in quick succession have to count as two presses, not be merged or lost.
    spix::clickItem(button);
    spix::clickItem(button);
    EXPECT_EQ(scene->property("presses").toInt(), 2);

    QQuickItem* field = findItem("field");
    ASSERT_NE(field, nullptr);
    spix::typeText(field, "Booklet 1");
    EXPECT_EQ(field->property("text").toString(), "Booklet 1");
    // A lookup without a match returns null and does not fail the test. A text has to match as a
    // whole: "Press" is just the start of "Press me" and finds nothing.
    EXPECT_EQ(findItem("nothing"), nullptr);
    EXPECT_EQ(findItemShowing("Press"), nullptr);
}

TEST_F(Fixture, TaggedTextsShowTheirContexts)
{
    // The last flag turns on tagged texts: each text checked here shows its translation context in
    // brackets before the source text. The menu path has to be given in tagged form too.
    start({{}, {}, false, false, true});
    showFixtureScene(window());
    EXPECT_NE(findItemShowing("[Fixture Scene]Press me"), nullptr);
    EXPECT_EQ(menuItem({"[Main Menu]File"})->text(), "[Main Menu]File");
}

TEST_F(Fixture, AQmlWarningIsTakenByTheTestThatProvokesIt)
{
    start();
    QQmlError first;
    first.setDescription("first");
    QQmlError second;
    second.setDescription("second");
    // Emitting the engine's own signal needs no broken QML file. Both errors of one signal arrive
    // as a single warning, with a line for each.
    emit window().qmlWidget()->engine()->warnings({first, second});
    EXPECT_EQ(takeQmlWarnings(), QStringList{"QMLEngine has reported following issues:\n\t- first\n\t- second"});
    // Taking the warnings also empties the list, so a second call returns nothing.
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(Fixture, StartsAfterWhatAnEarlierRunStored)
{
    // The language is stored by a run that has ended before start, so the new run can know it from
    // the stored settings alone. Without a loaded translation, translate would return the source
    // text "Booklet".
    runEarlierProgram({}, [](ProgramRun&) { Settings::instance().setLanguage("Spanish"); });
    start();
    EXPECT_EQ(QCoreApplication::translate("Layout Panel", "Booklet"), "Folleto");
}

} // namespace
} // namespace interface_test
