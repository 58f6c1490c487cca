// What `app` hands out of the program's services, its update checker, the
// reveal of files and its release at shutdown.
#include "tests/UserInterface/AppFixture.h"

#include "tests/application/Updates/LocalUpdateService.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/UrlRecorder.h"

#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/Shell/InterfaceHooks.h"
#include "basics/DialogScript.h"
#include "basics/StandardFolders.h"

#include <QDir>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

namespace {

using interface_test::AppTest;

TEST_F(AppTest, TheServicesAreTheProgramsOwnAndStayItsOwn)
{
    // These checks compare addresses: the views must get the very objects the program uses, not
    // copies or wrappers.
    EXPECT_EQ(js("app.document").value<QObject*>(), AppController::document().get());
    EXPECT_EQ(js("app.document.model").value<QObject*>(), &model());
    EXPECT_EQ(js("app.preflightDashboard").value<QObject*>(), pdf::Services::dashboard().get());
    EXPECT_EQ(js("app.presets").value<QObject*>(), &PresetsManager::instance());
    EXPECT_EQ(js("app.settings").value<QObject*>(), &Settings::instance());
    EXPECT_EQ(js("app.errorHandler").value<QObject*>(), &QtErrorHandling::instance());
    // With C++ ownership the QML engine's garbage collector leaves an object alone. Under
    // JavaScript ownership it could delete a document the program still uses.
    for (QObject* object : {static_cast<QObject*>(AppController::document().get()),
                            static_cast<QObject*>(pdf::Services::dashboard().get())})
        EXPECT_EQ(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership);
    EXPECT_TRUE(js("app.isStandalone").toBool());
    EXPECT_FALSE(js("app.isDebug").toBool());
    EXPECT_EQ(js("app.systemFolderUrl").toUrl(), QUrl::fromLocalFile(appDataLocation() + "/logs"));
    EXPECT_EQ(js("app.resourcesFolderUrl").toUrl(), QUrl::fromLocalFile(pdf::resourcesRootDirectory()));
    EXPECT_EQ(js("app.updates").value<QObject*>(), nullptr); // no checker started yet
}

TEST_F(AppTest, RevealingAPathWithQuotesAndBackslashesShowsItsFolder)
{
    const QString folder = QDir::temp().filePath("My \"best\" \\ jobs");
    QDir().mkpath(folder);
    // Handed over as a property and not pasted into the script, where the quotes and backslashes
    // would have to be escaped.
    engine.rootContext()->setContextProperty("revealed", folder + "/job.pdf");

    js("app.revealPathInBrowser(revealed)");
    // The fixture starts in scripted mode, so the first reveal is recorded with the full path of
    // the file, not its folder.
    const QVariantMap recorded = DialogScript::instance().calls().last().toMap();
    EXPECT_EQ(recorded["kind"].toString(), "reveal");
    EXPECT_EQ(recorded["path"].toString(), folder + "/job.pdf");

    // No file manager on the bus: the desktop opens the folder.
    DialogScript::instance().setScripted(false);
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The recorder must exist before the reveal, so that the URL reaches it and not the real
    // desktop.
    folvane::test::UrlRecorder desktop;
    js("app.revealPathInBrowser(revealed)");
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

class Updates : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Version 3.1 is older than the 3.2 offered by the service, so a check finds an update.
        QCoreApplication::setApplicationVersion("3.1");
        useUpdateService(service);
        service.answer(
            "/updates",
            {200, {}, R"({"version": "3.2", "build-date": "2026-12-01", "url": "https://example.org/3.2"})"});
    }

    // Runs before the fixture's members are destroyed, so the checker is gone while the service it
    // talks to still exists.
    void TearDown() override { InterfaceHooks::instance().releaseObjects(); }

    LocalUpdateService service;
};

TEST_F(Updates, AFoundUpdateOpensThePopupOnce)
{
    // The spy is in place before the checker starts, so the signal cannot be missed.
    QSignalSpy popup(&app(), &declarative::QMLController::menuHelpCheckForUpdates);
    app().startUpdateChecker();
    ASSERT_TRUE(popup.wait(10000));
    // This is the status that follows from the service's answer, an update that names a version
    // and a page.
    EXPECT_EQ(js("app.updates.status").toString(), "free");
    js("app.updates.startChecking()"); // the popup's own check finds it again
    EXPECT_TRUE(QTest::qWaitFor([this] { return js("app.updates.status").toString() == "free"; }, 10000));
    // Two requests but one signal: the second check did reach the service and found the same
    // update, without opening the popup again.
    EXPECT_EQ(service.requests().size(), 2);
    EXPECT_EQ(popup.size(), 1);
}

TEST_F(Updates, ThePopupOpenedFirstMeansNoneOpensByItself)
{
    QSignalSpy popup(&app(), &declarative::QMLController::menuHelpCheckForUpdates);
    app().startUpdateChecker();
    // The user's check begins before the automatic one has had an answer, as no event loop has run
    // since the start. Its result then shows in the open popup, and the signal that would open it
    // stays out.
    js("app.updates.startChecking()"); // the user opened the popup
    EXPECT_TRUE(QTest::qWaitFor([this] { return js("app.updates.status").toString() == "free"; }, 10000));
    EXPECT_EQ(popup.size(), 0);
}

TEST_F(AppTest, ReleasingAtShutdownDropsThePresentersAndTheChecker)
{
    // A QPointer turns null when its object is destroyed, so the checks after the release show
    // real destruction and not just forgotten pointers.
    QPointer<InstallerPresenter> installer = app().pluginInstaller();
    EXPECT_EQ(js("app.pluginInstaller").value<QObject*>(), installer);
    EXPECT_EQ(installer->parent(), &app());
    QPointer<ToolbarPresenter> toolbar = app().toolbar();
    // Tab 3 differs from the starting tab 1, so reading 1 at the end proves a new presenter and
    // not the old one.
    app().toolbar()->setCurrentTab(3);
    app().startUpdateChecker();
    QPointer<UpdateCheckerPresenter> updates = app().updates();
    ASSERT_TRUE(updates);

    InterfaceHooks::instance().releaseObjects();
    EXPECT_FALSE(installer);
    EXPECT_FALSE(toolbar);
    EXPECT_FALSE(updates);
    // Reading the checker does not make a new one, whereas the toolbar presenter is made again
    // when it is next asked for.
    EXPECT_EQ(app().updates(), nullptr);
    EXPECT_EQ(js("app.toolbar.currentTab").toInt(), 1); // made anew
}

} // namespace
