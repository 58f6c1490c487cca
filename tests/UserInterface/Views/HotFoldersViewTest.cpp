// The hot-folders view in the real main window, monitoring real folders with
// the built program imposing.
#include "tests/UserInterface/Views/ChildRunTest.h"
#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/application/Shell/ControllerFixture.h"

#include "UserInterface/QMLController.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFoldersController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

// Opens the view, reaches its controller and folders, and drives the list as a user would. The
// helpers that name a folder or row expect the view to be open and the row to exist.
class HotFoldersView : public ChildRunTest
{
protected:
    // The program with the preset "Booklet", in the hot-folders view.
    void openView(ProgramStart options = {})
    {
        startWithBooklet(std::move(options));
        reopenView();
    }

    // Leaves the view, which saves the folders, and opens it anew.
    static void reopenView()
    {
        // Leaving first makes this work both from another page and from the view itself, where
        // setting the property alone would change nothing.
        QMetaObject::invokeMethod(findItem("content"), "exitAllModes");
        findItem("content")->setProperty("hotFolders", true);
        // A failed assertion in a helper ends the helper only; the test that called it goes on.
        ASSERT_NE(findItem("hotFoldersView"), nullptr);
        DialogScript::instance().clear();
    }

    // Read from the view at each call, so that no test has to keep a reference across
    // reopenView().
    static HotFoldersController& controller()
    {
        return *qvariant_cast<HotFoldersController*>(findItem("hotFoldersView")->property("hotFoldersController"));
    }

    // The row must exist: past the end of the list value() gives an empty QVariant, the cast a
    // null pointer, and that is dereferenced here.
    static HotFolder& folder(int index) { return *qvariant_cast<HotFolder*>(controller().folders().value(index)); }

    // One folder, from `in` (made here) to the temporary "out" with "Booklet",
    // and Monitor clicked: whether monitoring runs. A name given replaces the
    // numbered one.
    static bool startMonitoring(const QDir& in, const QString& name = {})
    {
        // The source folder is made before monitoring starts. The settings go to folder(0), so the
        // list has to be empty when this is called.
        QDir().mkpath(in.path());
        controller().addHotFolder();
        if (!name.isEmpty())
            folder(0).setName(name);
        folder(0).setSourceFolder(in.path());
        folder(0).setTargetFolder(QDir::temp().filePath("out"));
        folder(0).setPreset(bookletPath());
        spix::clickItem(item("hotFoldersMonitor"));
        // Read right after the click, without a wait: the start succeeds or fails within the click
        // itself.
        return controller().running();
    }

    // The folder of that row selected as a click does, once the list shows it.
    static void select(int row)
    {
        const QString name = "hotFolder" + QString::number(row);
        // The rows are made by the list some time after the controller has the folder, so a click
        // right after addHotFolder() might find no item.
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(name); }));
        spix::clickItem(findItem(name));
    }

    // The name shown in the properties; empty while they are hidden.
    static QString shownName()
    {
        QQuickItem* field = findItem("hotFolderName");
        return field && field->isVisible() ? field->property("text").toString() : QString();
    }

    static void createFolderFromTheMenu()
    {
        // The answer is queued before the click, because the menu takes it as it opens.
        DialogScript::instance().push("Create Hot Folder");
        rightClickItem(item("hotFoldersListSpace"));
    }
};

// Each new folder gets the next number and becomes the selected one, which shows in the name field
// of the properties. The final click on the empty part of the list takes the selection away and
// hides the field.
TEST_F(HotFoldersView, CreatingFromTheEmptyListNumbersTheFoldersAndSelectsEach)
{
    openView();
    EXPECT_NE(findItemShowing("Right click here to add a hot folder"), nullptr);
    EXPECT_FALSE(item("hotFoldersMonitor")->isEnabled());
    createFolderFromTheMenu();
    ASSERT_TRUE(QTest::qWaitFor([] { return shownName() == "Hot Folder 1"; }));
    createFolderFromTheMenu();
    ASSERT_TRUE(QTest::qWaitFor([] { return shownName() == "Hot Folder 2"; }));
    EXPECT_EQ(askedDialogs().value(0), "popupMenu:  |  |  {Create Hot Folder}");
    EXPECT_TRUE(item("hotFoldersMonitor")->isEnabled());

    spix::clickItem(item("hotFoldersListSpace"));
    EXPECT_EQ(shownName(), "");
}

// A folder's preset is a path that may name no entry of the combo box. The box then shows nothing,
// index -1, and opening, selecting and leaving must not write that emptiness back to the folder.
TEST_F(HotFoldersView, APresetNotInTheListIsKeptUntilTheUserChoosesAnother)
{
    openView();
    controller().addHotFolder();
    controller().addHotFolder();
    folder(0).setPreset("/elsewhere/Renamed.fvPreset");
    folder(1).setPreset(bookletPath());
    reopenView();
    select(1);
    EXPECT_EQ(item("hotFolderPreset")->property("currentText").toString(), "Booklet");
    select(0);
    EXPECT_EQ(item("hotFolderPreset")->property("currentIndex").toInt(), -1);
    reopenView();
    EXPECT_EQ(folder(0).preset(), "/elsewhere/Renamed.fvPreset");

    select(0);
    // Entry 0 of this box is the empty choice, so "Booklet" stands at 1, unlike in the batch view,
    // where it is 0. Choosing entry 0 is a choice of the user's and does clear the path.
    chooseEntry("hotFolderPreset", 1);
    EXPECT_EQ(folder(0).preset(), bookletPath());
    chooseEntry("hotFolderPreset", 0);
    EXPECT_EQ(folder(0).preset(), "");
}

TEST_F(HotFoldersView, ANameTypedBeforeClickingAnotherFolderLandsInTheFolderLeft)
{
    openView();
    controller().addHotFolder();
    controller().addHotFolder();
    select(0);
    // Emptied first, so that the typed letters replace "Hot Folder 1" instead of joining it.
    item("hotFolderName")->setProperty("text", "");
    spix::typeText(item("hotFolderName"), "Covers");
    // The click moves the selection while the name is still being edited. The text has to reach
    // folder 0 before the field turns to folder 1, or the wrong folder would be renamed.
    select(1);
    EXPECT_EQ(folder(0).name(), "Covers");
    EXPECT_EQ(shownName(), "Hot Folder 2");
}

TEST_F(HotFoldersView, OpenSourceFolderIsGreyedWithoutASourceFolder)
{
    openView();
    controller().addHotFolder();
    folder(0).setTargetFolder(QDir::tempPath());
    select(0);
    rightClickItem(item("hotFolder0"));
    // The menu is the first dialog recorded since the view opened. Its entries are maps; those
    // with an empty text are the separators.
    const QVariantList entries = DialogScript::instance().calls().value(0).toMap().value("entries").toList();
    QStringList shown;
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        shown.append(map.value("text").toString() + (map.value("enabled").toBool() ? "" : " (disabled)"));
    }
    EXPECT_EQ(shown, (QStringList{"Create Hot Folder", "", "Open Source Folder (disabled)", "Open Target Folder", "",
                                  "Remove Hot Folder"}));
}

TEST_F(HotFoldersView, AStartErrorShowsTheControllersText)
{
    openView();
    controller().addHotFolder();
    // The folder has neither source, target nor preset, so monitoring cannot start. One dialog
    // must name the folder, and the controller must not be left running.
    spix::clickItem(item("hotFoldersMonitor"));
    ASSERT_TRUE(waitForAskedDialogs(1));
    ASSERT_EQ(askedDialogs().size(), 1);
    EXPECT_TRUE(askedDialogs().first().startsWith("error: Hot Folders Error | Error in 'Hot Folder 1': "))
        << askedDialogs().first().toStdString();
    EXPECT_FALSE(controller().running());
}

TEST_F(HotFoldersView, MonitoringTurnsAPdfCopiedInIntoASelectedJobWithItsOutput)
{
    openView();
    const QDir in(QDir::temp().filePath("in"));
    const QDir out(QDir::temp().filePath("out"));
    ASSERT_TRUE(startMonitoring(in));
    EXPECT_EQ(item("hotFoldersClose")->property("text").toString(), "Stop");
    EXPECT_FALSE(item("hotFoldersList")->isVisible());

    // The PDF is written elsewhere and copied in only after monitoring has begun, so the job comes
    // from an arrival and not from a file found at the start.
    ASSERT_TRUE(QFile::copy(writeSourcePdf("arrived.pdf", 2), in.filePath("arrived.pdf")));
    // The "s" at the end means selected: the new job is selected without a click, and so its log
    // is shown below.
    ASSERT_TRUE(QTest::qWaitFor([] { return taskIconOf(0) == "task-done-s.png"; }, 60000));
    ASSERT_EQ(controller().jobs()->count(), 1);
    const HotFolderJob* job = controller().jobs()->job(0);
    EXPECT_EQ(item("jobLog")->property("text").toString(), job->log());
    EXPECT_TRUE(QFile::exists(job->target()));
    EXPECT_TRUE(job->target().startsWith(out.path()));

    spix::clickItem(item("hotFoldersClose"));
    // Stopping may take a while after the click, and the folder list comes back once it is over.
    ASSERT_TRUE(QTest::qWaitFor([] { return !controller().running(); }, 10000));
    EXPECT_TRUE(item("hotFoldersList")->isVisible());
}

// The steps helper writes the job's log in the user's language, and the view
// names a folder gone in it.
TEST_F(HotFoldersView, InRussianTheJobsLogAndTheFoldersProblemAreRussian)
{
    ProgramStart options;
    // The language is given by its own name for itself, and before the start, so the child's log
    // and the view's texts both follow it.
    options.language = "Русский";
    openView(options);
    const QDir in(QDir::temp().filePath("in"));
    ASSERT_TRUE(startMonitoring(in, "Inbox"));

    ASSERT_TRUE(QFile::copy(writeSourcePdf("arrived.pdf", 2), in.filePath("arrived.pdf")));
    ASSERT_TRUE(QTest::qWaitFor([] { return taskIconOf(0) == "task-done-s.png"; }, 60000));
    const QString log = controller().jobs()->job(0)->log();
    for (const QString& line :
         {"Исходный файл: " + in.filePath("arrived.pdf"), QString("Спуск полос исходного файла выполнен успешно"),
          QString("Журнал спуска полос")})
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << " in\n" << log.toStdString();

    // removeRecursively() changes the QDir it is called on and `in` is const, so a temporary for
    // the same path does it.
    ASSERT_TRUE(QDir(in.path()).removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([] { return item("sourceProblem0")->isVisible(); }, 10000));
    EXPECT_EQ(item("sourceProblem0")->property("text").toString(),
              "Inbox: исходная папка '" + in.path() + "' отсутствует; слежение возобновится, когда она появится");
}

// A source folder removed while it is monitored is named above the jobs, red,
// until it is made again.
TEST_F(HotFoldersView, ASourceFolderThatGoesIsNamedAboveTheJobsUntilItIsBack)
{
    openView();
    QDir in(QDir::temp().filePath("in"));
    // The name given is the one the message must begin with.
    ASSERT_TRUE(startMonitoring(in, "Brochures"));
    // The item is there from the start of monitoring, only hidden, which is why its visibility is
    // tested and not its existence.
    EXPECT_FALSE(item("sourceProblem0")->isVisible());

    ASSERT_TRUE(in.removeRecursively());
    // The loss is noticed by the monitoring itself, not by the removal, hence the wait; the same
    // holds for the return below.
    ASSERT_TRUE(QTest::qWaitFor([] { return item("sourceProblem0")->isVisible(); }, 10000));
    EXPECT_EQ(item("sourceProblem0")->property("text").toString(),
              "Brochures: the source folder '" + in.path() + "' is missing; monitoring resumes when it is back");

    // Nothing is clicked after the folder is made again: the message has to go away by itself.
    ASSERT_TRUE(QDir().mkpath(in.path()));
    EXPECT_TRUE(QTest::qWaitFor([] { return !item("sourceProblem0")->isVisible(); }, 10000));
}

} // namespace
} // namespace interface_test
