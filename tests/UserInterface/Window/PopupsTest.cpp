// The settings, update and about popups opened from the menu of the real
// main window.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/application/Updates/LocalUpdateService.h"

#include "UserInterface/QMLController.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "application/Updates/UpdateCheckerPresenter.h"
#include "basics/Settings.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace interface_test {
namespace {

// What a setting holds in the store; "unset" when it was never stored.
QString stored(const char* key)
{
    // An empty string therefore means the key was stored with nothing in it, which the tests tell
    // apart from a key that was never written.
    return Settings::instance().get(key, "unset").toString();
}

// A missing item is reported by its name without ending the test, since the fatal ASSERT macros
// work only in functions that return void. Null is still returned in that case.
QQuickItem* item(const char* objectName)
{
    QQuickItem* found = findItem(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

class SettingsPopup : public WindowTest
{
protected:
    // The popup is expected as soon as the menu item is chosen, with no wait. A failed ASSERT here
    // leaves only this helper; the test that called it runs on.
    void open()
    {
        ASSERT_TRUE(chooseMenuItem({"File", "Settings..."}));
        ASSERT_NE(shownPopup(), nullptr);
        ASSERT_EQ(shownPopup()->objectName(), "settingsPopup");
    }

    void press(const char* button)
    {
        // Taken before the click, because the wait below recognises the closing by the shown popup
        // no longer being this one. The menu bar must be enabled again too, so that the next
        // open() can use it.
        QObject* popup = shownPopup();
        spix::clickItem(item(button));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopup() != popup && menu().enabled(); }));
        reactivateMainWindow();
    }

    void choose(const char* comboBox, int index)
    {
        QQuickItem* combo = item(comboBox);
        combo->setProperty("currentIndex", index);
        // Setting currentIndex from code does not emit activated, which Qt Quick Controls sends
        // only for a user's choice, so it is invoked by hand. The index goes first, so that a
        // handler reading it finds the new entry.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
    }
};

TEST_F(SettingsPopup, OkStoresEveryShownValueButNotTextTypedWithoutReturn)
{
    start();
    open();
    // No Return follows, so this text stays uncommitted even though the typing moves on to the
    // suffix field. The prefix is then stored as an empty string.
    spix::typeText(item("settingsPrefix"), "Job_");
    spix::typeText(item("settingsSuffix"), "_x");
    spix::pressKey(item("settingsSuffix"), Qt::Key_Return, Qt::NoModifier);
    spix::clickItem(item("settingsPreflight"));
    press("settingsOk");

    EXPECT_EQ(stored("OutputFile/OutputFilePrefix"), "");
    // The suffix field already holds "_Imposed" and the typed "_x" lands at its end. The prefix
    // and the three values at the end are "" and not "unset": OK writes untouched settings as
    // well.
    EXPECT_EQ(stored("OutputFile/OutputFileSuffix"), "_Imposed_x");
    EXPECT_EQ(stored("RunPreflightOnImposition"), "false");
    EXPECT_EQ(stored("ImposedFolderPath"), "");
    EXPECT_EQ(stored("StartupPreset"), "");
    EXPECT_EQ(stored("PresetsFolderPath"), "");
}

TEST_F(SettingsPopup, CancelStoresNothing)
{
    start();
    open();
    choose("settingsMeasurement", 1);
    spix::typeText(item("settingsPrefix"), "Job_");
    // Return commits the prefix inside the popup, so its absence from the store below is down to
    // Cancel and not to unfinished typing.
    spix::pressKey(item("settingsPrefix"), Qt::Key_Return, Qt::NoModifier);
    press("settingsCancel");
    EXPECT_EQ(stored("measurement"), "unset");
    EXPECT_EQ(stored("OutputFile/OutputFilePrefix"), "unset");
}

TEST_F(SettingsPopup, TheUnitShownIsTheOneInEffectSoOkChangesNothing)
{
    start();
    // Read before the popup opens, as the reference for the first OK, which is pressed with no
    // choice made. The second round then picks entry 1 and expects "mm" in the store.
    const int units = Settings::instance().measurementUnits();
    open();
    EXPECT_EQ(item("settingsMeasurement")->property("currentText").toString(), Settings::instance().measurement());
    press("settingsOk");
    EXPECT_EQ(Settings::instance().measurementUnits(), units);

    open();
    choose("settingsMeasurement", 1);
    press("settingsOk");
    EXPECT_EQ(stored("measurement"), "mm");
}

TEST_F(SettingsPopup, TheStartupPresetIsChosenByNameAndAVanishedOneIsCleared)
{
    start();
    PresetsManager::instance().saveCurrentPreset("Booklet");
    Settings::instance().set("StartupPreset", "Booklet");
    open();
    EXPECT_EQ(item("settingsStartupPreset")->property("currentText").toString(), "Booklet");
    press("settingsCancel");

    // No preset is saved under this name, so the combo box falls back to its entry 0, and OK
    // replaces the stale name with an empty string.
    Settings::instance().set("StartupPreset", "Gone");
    open();
    EXPECT_EQ(item("settingsStartupPreset")->property("currentIndex").toInt(), 0);
    press("settingsOk");
    EXPECT_EQ(stored("StartupPreset"), "");
}

TEST_F(SettingsPopup, OnABetaBuildBetasAreTickedGreyedAndLeftAlone)
{
    start();
    ASSERT_TRUE(declarative::QMLController::instance().about()->betaVersion());
    // The store says false while the box is expected to show ticked, so the tick must come from
    // the build being a beta. OK must then leave the false in place and not write the shown state
    // over it.
    Settings::instance().set("CheckForUpdatesIncludingBetas", false);
    open();
    QQuickItem* betas = item("settingsBetas");
    EXPECT_TRUE(betas->property("checked").toBool());
    EXPECT_FALSE(betas->isEnabled());
    press("settingsOk");
    EXPECT_EQ(stored("CheckForUpdatesIncludingBetas"), "false");
}

class UpdatePopup : public WindowTest
{
protected:
    void open(const char* version, int status = 200)
    {
        start();
        // After the program's start, which makes the application object.
        service = std::make_unique<LocalUpdateService>();
        // The version is spliced in between two raw strings: "99.0" gives {"version": "99.0",
        // "build-date": ...}. The body is the same for any status, so a test passing 500 still
        // sends a well-formed version.
        service->answer("/updates", {status,
                                     {},
                                     QByteArray(R"({"version": ")") + version +
                                         R"(", "build-date": "2026-12-01", "url": "https://example.org/latest"})"});
        // Must come before the menu item is chosen, because opening the popup starts the check.
        useUpdateService(*service);
        ASSERT_TRUE(chooseMenuItem({"Help", "Check For Updates..."}));
        ASSERT_NE(shownPopup(), nullptr);
        presenter = declarative::QMLController::instance().updates();
    }

    QString title() const { return item("updateTitle")->property("text").toString(); }

    bool waitForStatus(const char* status) const
    {
        // Gives the check up to ten seconds and returns false on a timeout, which callers assert
        // on.
        return QTest::qWaitFor([&] { return presenter->status() == status; }, 10000);
    }

    // "Later" shows up beside the main button once the row is laid out again.
    bool waitForUpdateOffered() const
    {
        // The status is tested first, and the layout only once it is "free". A "Later" button at x
        // 100 and 80 wide passes when the main button starts at 180 or further right.
        return waitForStatus("free") && QTest::qWaitFor([] {
                   return item("updateLater")->x() + item("updateLater")->width() <= item("updateMain")->x();
               });
    }

    // `later()` closes the presenter itself, before the popup's own close.
    void press(const char* button, int presenterCloses = 1)
    {
        // Set up before the click so that no close is missed, and counted only after the popup has
        // gone and the menu bar is back.
        QSignalSpy closed(presenter, &UpdateCheckerPresenter::closed);
        spix::clickItem(item(button));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shownPopup() && menu().enabled(); }));
        reactivateMainWindow();
        EXPECT_EQ(closed.count(), presenterCloses) << "the presenter is closed after the popup went";
    }

    // Kept in the fixture because the service has to answer after open() has returned.
    std::unique_ptr<LocalUpdateService> service;
    // Not owned, and null until open() has run, so the waiting and pressing helpers need open()
    // first.
    UpdateCheckerPresenter* presenter = nullptr;
};

TEST_F(UpdatePopup, ChecksThenOffersTheUpdateFound)
{
    open("99.0");
    // Read without waiting, while the check is still under way. The same main button reads
    // "Cancel" now and "Yes" once an update is offered.
    EXPECT_EQ(title(), "Checking for Updates");
    EXPECT_EQ(item("updateMain")->property("text").toString(), "Cancel");
    EXPECT_FALSE(item("updateLater")->isVisible());
    ASSERT_TRUE(waitForUpdateOffered());
    EXPECT_EQ(title(), "Update Found");
    EXPECT_NE(findItemShowing("Folvane 99.0 is available"), nullptr);
    EXPECT_NE(findItemShowing("Your version is " + presenter->versionCurrent()), nullptr);
    EXPECT_TRUE(item("updateLater")->isVisible());
    EXPECT_EQ(item("updateMain")->property("text").toString(), "Yes");
    press("updateMain");
    EXPECT_EQ(program().openedUrls(), QList<QUrl>{QUrl("https://example.org/latest")});
}

TEST_F(UpdatePopup, LaterIsRemembered)
{
    open("99.0");
    ASSERT_TRUE(waitForUpdateOffered());
    QSignalSpy later(presenter, &UpdateCheckerPresenter::doLater);
    // Two closes are expected: one from later() itself and one from the popup closing.
    press("updateLater", 2);
    EXPECT_EQ(later.count(), 1);
    EXPECT_TRUE(program().openedUrls().isEmpty());
}

TEST_F(UpdatePopup, TheCurrentVersionIsUpToDate)
{
    // A version below the running one, so the answer offers no update and the status ends at
    // "none".
    open("0.1");
    ASSERT_TRUE(waitForStatus("none"));
    EXPECT_EQ(title(), "You Are Up To Date");
    EXPECT_NE(findItemShowing("You're using the latest version of Folvane"), nullptr);
    EXPECT_EQ(item("updateMain")->property("text").toString(), "OK");
    press("updateMain");
}

TEST_F(UpdatePopup, AFailedCheckShowsTheError)
{
    open("99.0", 500);
    ASSERT_TRUE(waitForStatus("error"));
    EXPECT_EQ(title(), "Error Checking Updates");
    EXPECT_NE(findItemShowing(presenter->error()), nullptr);
    EXPECT_EQ(item("updateMain")->property("text").toString(), "Close");
    press("updateMain");
}

TEST_F(UpdatePopup, CancelWhileCheckingJustCloses)
{
    open("99.0");
    // Guards the premise of the test: had the check already finished, the button would no longer
    // be a cancel.
    ASSERT_EQ(presenter->status(), "checking");
    press("updateMain");
    EXPECT_TRUE(program().openedUrls().isEmpty());
}

TEST_F(WindowTest, TheAboutPopupShowsTheVersionOnItsArtwork)
{
    start();
    ASSERT_TRUE(chooseMenuItem({"Help", "About..."}));
    ASSERT_NE(shownPopup(), nullptr);
    EXPECT_EQ(shownPopup()->objectName(), "aboutPopup");
    const QString version = declarative::QMLController::instance().about()->version();
    EXPECT_NE(findItemShowing("Version " + version), nullptr);
    EXPECT_EQ(shownPopup()->property("width").toInt(), 460);
    EXPECT_EQ(shownPopup()->property("height").toInt(), 260);
    // Drawn for each screen density.
    for (int density : {2, 3}) {
        const QImage artwork(QString(":/qml/images/about-background@%1x.png").arg(density));
        // The artwork scales with the density: 920 x 520 pixels at 2 and 1380 x 780 at 3.
        EXPECT_EQ(artwork.size(), QSize(460, 260) * density);
        EXPECT_EQ(artwork.pixelColor(0, 0).alpha(), 0) << "rounded corners";
    }
}

TEST_F(WindowTest, ThePopupsTextsComeUnderTheirContexts)
{
    ProgramStart options;
    // Makes each text appear with its translation context in front, as in "[About]About Folvane",
    // so a text under the wrong context is not found.
    options.taggedTexts = true;
    start(options);
    using declarative::QMLController;
    // The update check fails at once here: the fixture keeps it off the network.
    const std::pair<void (QMLController::*)(), QStringList> popups[] = {
        {&QMLController::menuFileSettings,
         {"[Settings]Folvane Settings", "[Settings]Units of measurement", "[Settings]Updates", "[Settings]OK"}},
        {&QMLController::menuHelpAbout, {"[About]About Folvane", "[About]Imposition has never been so simple!"}},
        {&QMLController::menuHelpCheckForUpdates, {"[Updates]Error Checking Updates", "[Updates]Close"}},
    };
    for (const auto& [request, texts] : popups) {
        // Emits the signal through its member pointer, so one loop serves all three requests.
        emit(QMLController::instance().*request)();
        ASSERT_NE(shownPopup(), nullptr);
        for (const QString& text : texts)
            EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(text); })) << text.toStdString();
        // Popups are shown one at a time, so this one has to go before the next request can open
        // its own.
        ASSERT_TRUE(closeShownPopup());
    }
}

} // namespace
} // namespace interface_test
