// The welcome page and the plug-in installer's pages in the real main window.
#include "tests/UserInterface/Views/ChildRunTest.h"
#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/QMLController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/ProgramPath.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

// The page on top of the welcome stack, by object name, once it has faded in.
QString topPage()
{
    QQuickItem* stack = findItem("welcomeStack");
    if (!stack)
        return {};
    // The wait gives up after Qt's default of five seconds. The marker text returned then equals
    // none of the page names compared in these tests, so the caller's check fails and prints the
    // reason.
    if (!QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }))
        return QStringLiteral("(still fading)");
    auto* page = qvariant_cast<QQuickItem*>(stack->property("currentItem"));
    return page ? page->objectName() : QString();
}

// The stack's pages from the bottom up.
int stackDepth()
{
    // Has no null check, so the welcome stack must exist; the tests call this after topPage() has
    // looked at the same stack.
    return findItem("welcomeStack")->property("depth").toInt();
}

class WelcomePage : public WindowTest
{
protected:
    // The welcome pages made anew, as when the window comes back to them.
    static void remakeView()
    {
        // A Loader drops its item when it becomes inactive and builds a new one when active again.
        // Item pointers fetched before this call must not be used after it.
        QQuickItem* loader = findItem("view");
        loader->setProperty("active", false);
        loader->setProperty("active", true);
    }

    // Looks the page up anew on each call, so a wait can poll it across a change of the page.
    QVariantList shownRecentFiles() { return item("welcomePage")->property("mru").toList(); }
};

TEST_F(WelcomePage, ListsTheRecentFilesByNameAndPathAndAClickOpensOne)
{
    const QString first = writeSourcePdf("first.pdf");
    const QString second = writeSourcePdf("second.pdf", 3);
    start();
    // The page is already up when the entries go in, hence remakeView() below. The file added last
    // comes first: second.pdf becomes mruItem0 and first.pdf mruItem1.
    aux::addRecentFile(first, Settings::instance());
    aux::addRecentFile(second, Settings::instance());
    remakeView();
    EXPECT_EQ(findItemShowing("No Recent Files"), nullptr);
    // Waits for the second row, as the rows need not exist yet when the Loader has been switched
    // on again.
    ASSERT_TRUE(QTest::qWaitFor([] { return findItem("mruItem1"); }));
    EXPECT_EQ(findItem("mruItem0")->property("name").toString(), "second.pdf");
    EXPECT_EQ(findItem("mruItem0")->property("path").toString(), second);
    EXPECT_EQ(findItem("mruItem1")->property("path").toString(), first);

    spix::clickItem(findItem("mruItem0"));
    ASSERT_TRUE(QTest::qWaitFor([] { return declarative::QMLController::instance().hasWorkingDocument(); }));
    EXPECT_EQ(pdf::Info().documentFilename(), second);
    EXPECT_EQ(pdf::Info().pageCount(), 3);
}

TEST_F(WelcomePage, ARecentFileThatIsGoneKeepsThePageAndShowsTheListAnew)
{
    const QString kept = writeSourcePdf("kept.pdf");
    const QString gone = writeSourcePdf("gone.pdf");
    start();
    aux::addRecentFile(kept, Settings::instance());
    aux::addRecentFile(gone, Settings::instance());
    remakeView();
    // Removed only after the page was made with both entries, so that the row of the missing file
    // is still there to be clicked.
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_TRUE(QTest::qWaitFor([] { return findItem("mruItem0"); }));

    spix::clickItem(item("mruItem0"));
    // The list goes from two entries to one, and the one left must be the file that still exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRecentFiles().size() == 1; }));
    EXPECT_EQ(shownRecentFiles().value(0).toMap().value("path").toString(), kept);
    EXPECT_FALSE(declarative::QMLController::instance().hasWorkingDocument());
    EXPECT_EQ(topPage(), "welcomePage");
}

TEST_F(WelcomePage, WithoutRecentFilesSaysSoAndBrowseAsksForAPdf)
{
    start();
    EXPECT_NE(findItemShowing("No Recent Files"), nullptr);
    const QString pdf = writeSourcePdf("browsed.pdf", 2);
    DialogScript::instance().clear();
    DialogScript::instance().push(pdf);
    // Emits the link's signal itself, so the test needs no position of the link within its text.
    // The checks follow without a wait: the dialog must be asked and the file opened before this
    // returns.
    QMetaObject::invokeMethod(item("welcomeBrowse"), "linkActivated", Q_ARG(QString, "#"));
    ASSERT_EQ(askedDialogs().size(), 1);
    EXPECT_TRUE(askedDialogs().first().startsWith("openFile: Open PDF Document"));
    EXPECT_EQ(pdf::Info().documentFilename(), pdf);
}

TEST_F(WelcomePage, APdfDroppedOnThePageIsOpened)
{
    start();
    const QString pdf = writeSourcePdf("dropped.pdf", 2);
    EXPECT_TRUE(dropFiles({pdf}));
    EXPECT_EQ(pdf::Info().documentFilename(), pdf);
}

// The installer pages over Acrobat installations made in the test's folders.
class InstallerPages : public ChildRunTest
{
protected:
    // AcrobatLayout is a test fixture of its own. The using declarations open its helpers to the
    // tests here, which call them as Acrobats::addBundle() without making an object.
    struct Acrobats : installer_test::AcrobatLayout
    {
        using AcrobatLayout::addBundle;
        using AcrobatLayout::pluginLink;
        // GoogleTest declares TestBody() pure virtual; the empty body keeps this struct from being
        // abstract.
        void TestBody() override { }
    };

    // The installation run answered by a script that ends with the code.
    static void installWith(int exitCode)
    {
        // For installWith(2) the script reads "exit 2", and the installer run ends with that code.
        // The space in the file name makes the run cope with such a path too.
        const QString script = QDir::temp().filePath("installer stand-in");
        aux::writeWholeFile(script, QStringLiteral("#!/bin/sh\nexit %1\n").arg(exitCode).toUtf8());
        // The shell has to read the script as well as the system execute it. This comes after the
        // writing because it leaves no write permission.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
        setProgramPath(script);
    }

    // Clicks once the pages have stopped fading.
    void click(const char* objectName)
    {
        // Called only for its wait; the name it returns is not needed.
        topPage();
        spix::clickItem(item(objectName));
    }

    void openInstaller()
    {
        // An ASSERT in a helper leaves only the helper, so after a failure here the calling test
        // still runs on.
        click("welcomeInstaller");
        ASSERT_EQ(topPage(), "installerPage");
    }
};

TEST_F(InstallerPages, WithoutAcrobatTheNoticeIsShownAndUpdateIsGreyed)
{
    start();
    openInstaller();
    EXPECT_TRUE(item("installerNoAcrobat")->isVisible());
    EXPECT_FALSE(item("installerUpdate")->isEnabled());
    click("installerCancel");
    EXPECT_EQ(topPage(), "welcomePage");
}

TEST_F(InstallerPages, ARowClickTogglesThatAcrobat)
{
    start();
    // The bundle is made after the program has started but before the installer page opens, so the
    // page has to find what is on the disk by then.
    Acrobats::addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    Acrobats::pluginLink("DC");
    openInstaller();
    EXPECT_FALSE(item("installerNoAcrobat")->isVisible());
    EXPECT_TRUE(item("installerUpdate")->isEnabled());
    InstallerPresenter* presenter = declarative::QMLController::instance().pluginInstaller();
    // acrobats() is asked again after each click to see the new state: off, on, off.
    EXPECT_FALSE(presenter->acrobats().value(0).toMap().value("installed").toBool());
    click("acrobatRow0");
    EXPECT_TRUE(presenter->acrobats().value(0).toMap().value("installed").toBool());
    click("acrobatRow0");
    EXPECT_FALSE(presenter->acrobats().value(0).toMap().value("installed").toBool());
}

TEST_F(InstallerPages, AFailedInstallShowsTheErrorAndOkLeadsToANewInstallerPage)
{
    start();
    Acrobats::addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    Acrobats::pluginLink("2020");
    installWith(2);
    openInstaller();
    click("acrobatRow0");
    click("installerUpdate");
    ASSERT_EQ(topPage(), "beforeInstallPage");
    click("installerContinue");
    ASSERT_EQ(topPage(), "errorInstallPage");
    EXPECT_EQ(item("installerErrorTitle")->property("text").toString(), "Fatal error");
    EXPECT_FALSE(item("installerErrorDescription")->property("text").toString().isEmpty());

    click("installerErrorOk");
    EXPECT_EQ(topPage(), "installerPage");
    // Two pages are the welcome page and one installer page. The pages of the failed run must not
    // stay beneath, or Cancel would lead back to one of them.
    EXPECT_EQ(stackDepth(), 2);
    click("installerCancel");
    EXPECT_EQ(topPage(), "welcomePage");
}

TEST_F(InstallerPages, GoBackAfterASuccessfulInstallReturnsToTheWelcomePage)
{
    start();
    Acrobats::addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    Acrobats::pluginLink("2020");
    installWith(0);
    openInstaller();
    // No row is clicked first: Update is enabled as soon as an Acrobat is found.
    click("installerUpdate");
    click("installerContinue");
    ASSERT_EQ(topPage(), "afterInstallPage");
    click("installerGoBack");
    EXPECT_EQ(topPage(), "welcomePage");
    // Only the welcome page is left; the installer pages passed on the way are off the stack.
    EXPECT_EQ(stackDepth(), 1);
}

} // namespace
} // namespace interface_test
