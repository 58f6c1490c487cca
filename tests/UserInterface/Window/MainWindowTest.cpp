// The main window: built once, its geometry kept between runs, its close
// refused while work is under way, its QML warnings reported, drops taken
// only standalone.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/FixtureScene.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/AppController.h"
#include "basics/DialogScript.h"
#include "toolbox/qt/ui/OperationManager.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QQmlEngine>
#include <QTest>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

declarative::QMLController& app()
{
    return declarative::QMLController::instance();
}

// %1 takes the name of the running operation. The text is compared with the recorded dialog as a
// whole, including its kind and title.
const QString busyText = "info: Folvane | Folvane is busy with %1 | Please wait for the task to complete or cancel it "
                         "before quiting the application";

class MainWindowTest : public WindowTest
{ };

TEST_F(MainWindowTest, IsBuiltOnceAndPublishedAsAppWindow)
{
    start();
    QmlWidget* content = window().qmlWidget();
    MainMenu* mainMenu = window().menu();
    const int menus = window().menuBar()->actions().size();
    // A second call must leave the window as it is, so the content, the menu and the number of
    // menus are remembered beforehand.
    window().initialize();
    EXPECT_EQ(window().qmlWidget(), content);
    EXPECT_EQ(window().menu(), mainMenu);
    EXPECT_EQ(window().menuBar()->actions().size(), menus);
    // Finds a second widget even if it had been created without becoming the central one.
    EXPECT_EQ(window().findChildren<QmlWidget*>().size(), 1);

    EXPECT_EQ(window().objectName(), "mainWindow");
    EXPECT_EQ(window().centralWidget(), content);
    EXPECT_EQ(qvariant_cast<QObject*>(js("app.window")), &window());
    EXPECT_EQ(qvariant_cast<QObject*>(js("app.window.menu")), mainMenu);
}

TEST_F(MainWindowTest, IsNeverSmallerThan1000x600)
{
    start();
    // Smaller than the minimum in both directions, so width and height each have to be held.
    window().resize(800, 500);
    EXPECT_EQ(window().size(), QSize(1000, 600));
}

TEST_F(MainWindowTest, KeepsItsGeometryForTheNextRun)
{
    // Larger than the minimum of 1000 x 600, so the limit can't alter the size that is to be
    // restored.
    const QRect placed(30, 40, 1100, 700);
    // The earlier run has to end before start(), since this one must pick up the geometry it left
    // behind.
    runEarlierProgram({}, [&](ProgramRun& run) { run.window().setGeometry(placed); });
    start();
    EXPECT_EQ(window().geometry(), placed);
}

TEST_F(MainWindowTest, EachShowStartsANewUpdateChecker)
{
    start();
    UpdateCheckerPresenter* first = app().updates();
    ASSERT_NE(first, nullptr);
    // Hiding and showing the same window is enough; no new window is built.
    window().hide();
    window().show();
    EXPECT_NE(app().updates(), first);
}

TEST_F(MainWindowTest, TwoQmlErrorsAreOneReportedWarning)
{
    start();
    QQmlError first;
    // The address and line are given to the first error but appear nowhere in the expected text,
    // which lists just the descriptions.
    first.setUrl(QUrl("qrc:/qml/Panel.qml"));
    first.setLine(12);
    first.setDescription("Unable to assign [undefined] to int");
    QQmlError second;
    second.setDescription("TypeError: Cannot read property 'width' of null");
    // Both errors travel in one signal, and that is why a single event is expected, with one list
    // entry for each.
    emit window().qmlWidget()->engine()->warnings({first, second});

    const std::string text = "QMLEngine has reported following issues:\n\t- Unable to assign [undefined] to int"
                             "\n\t- TypeError: Cannot read property 'width' of null";
    // Taken as a copy of the latest event, so events reported during the start don't matter.
    const toolbox::error::event reported = acrobat::test::ReportedEvents::instance().all().back();
    EXPECT_EQ(reported.message(), text);
    EXPECT_EQ(reported.description(), text);
    EXPECT_EQ(reported.eventType(), toolbox::error::event::warning);
    EXPECT_EQ(reported.where().function, "void MainWindow::onEngineWarning(const QList<QQmlError> &)");
    EXPECT_EQ(takeQmlWarnings().size(), 1);
    EXPECT_TRUE(window().isVisible()) << "the scene keeps running";
}

TEST_F(MainWindowTest, QuitWhileAnExportRunsNamesItAndKeepsTheProgramRunning)
{
    start({writeSourcePdf("job.pdf", 4)});
    // Fetched before the export begins, because its mutex is what the test uses to hold the export
    // back.
    const pdf::IPDFDocumentPtr source = pdf::Services::sourceManager()->document();
    toolbox::qt::ui::LongOperation* exporting = app().generate(QDir::temp().filePath("out.pdf"));
    {
        // The export waits for the source document while the test holds it.
        const pdf::DocumentLockPtr held = pdf::DocumentLock::acquire(source->getMutex(), "the test");
        // Started while the lock is held, so the export can't finish before the checks below. This
        // makes the test independent of how fast the export is.
        exporting->start();
        DialogScript::instance().clear();
        ASSERT_TRUE(chooseMenuItem({"File", "Quit Folvane"}));
        EXPECT_EQ(askedDialogs(), QStringList{busyText.arg("Exporting PDF")});
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(exporting->isRunning());
    }
    // The lock was released at the end of the block, so the export can now run to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return exporting->isFinished(); }));
    ASSERT_TRUE(chooseMenuItem({"File", "Quit Folvane"}));
    EXPECT_FALSE(window().isVisible());
    // Still the one dialog from the first attempt: the second quit closed the window without
    // asking.
    EXPECT_EQ(DialogScript::instance().calls().size(), 1);
}

TEST_F(MainWindowTest, TheBusyMessageNamesTheFirstOperationListed)
{
    start({writeSourcePdf("job.pdf")});
    const auto operations = AppController::instance().getOperationManager();
    // Neither operation is started; being prepared is enough to make the window refuse to close.
    // "Checking" is prepared first and so is the one named. Its function is never run here, so the
    // null result doesn't matter.
    std::unique_ptr<toolbox::qt::ui::LongOperation> checking(operations->prepareOperation(
        [](toolbox::qt::ui::LongOperation*) { return toolbox::qt::ui::OperationResultPtr(); }, "Checking", true));
    std::unique_ptr<toolbox::qt::ui::LongOperation> exporting(app().generate(QDir::temp().filePath("out.pdf")));
    DialogScript::instance().clear();
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(window().close());
    EXPECT_EQ(askedDialogs(), QStringList{busyText.arg("Checking")});
}

TEST_F(MainWindowTest, ACloseWithAMenuOpenOnlyClosesTheMenu)
{
    start();
    QMenu* file = openMenu({"File"});
    ASSERT_NE(file, nullptr);
    DialogScript::instance().clear();
    // The first close is spent on the menu. The window stays and no question is asked, even though
    // no operation is under way.
    EXPECT_FALSE(window().close());
    EXPECT_FALSE(file->isVisible());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(askedDialogs().isEmpty());
}

TEST_F(MainWindowTest, TakesDropsStandalone)
{
    start();
    QQuickItem* scene = showFixtureScene(window());
    EXPECT_TRUE(dropFiles({"/tmp/job.pdf"}));
    // The scene keeps what it was given as URLs, so the plain path comes back with the file
    // scheme.
    EXPECT_EQ(scene->property("dropped").toStringList(), QStringList{"file:///tmp/job.pdf"});
}

TEST_F(MainWindowTest, DrivenOverThePipeTakesNoDrops)
{
    ProgramStart options;
    options.drivenOverPipe = true;
    start(options);
    QQuickItem* scene = showFixtureScene(window());
    // The window and the QML widget inside it each have their own setting for drops, so both are
    // checked before a drop is tried.
    EXPECT_FALSE(window().acceptDrops());
    EXPECT_FALSE(window().qmlWidget()->acceptDrops());
    EXPECT_FALSE(dropFiles({"/tmp/job.pdf"}));
    EXPECT_TRUE(scene->property("dropped").toStringList().isEmpty());
}

} // namespace
} // namespace interface_test
