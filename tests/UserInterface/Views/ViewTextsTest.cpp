// The texts of the views come out under their own translation contexts, and
// fit their room in every built-in language at the smallest size of the main
// window (TextsInRoom.h).
#include "tests/UserInterface/Fixture/TextsInRoom.h"
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Views/ChildRunTest.h"
#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/application/Jobs/StandIn.h"

#include "application/Batch/BatchModeController.h"
#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/HotFoldersController.h"
#include "application/TestServer/ItemInput.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

namespace interface_test {
namespace {

// Starts the program with texts marked by their context, so that one put under the wrong context
// shows up as a different text.
class ViewTexts : public WindowTest
{
protected:
    static bool shows(const QString& text)
    {
        // Waits, because a view that was just switched to may not have built its items yet.
        return QTest::qWaitFor([&] { return findItemShowing(text) != nullptr; });
    }
};

TEST_F(ViewTexts, EachViewTranslatesInItsContext)
{
    ProgramStart options;
    // With this option a text appears as "[context]source"; a literal that bypasses translation
    // has no such mark and is not found.
    options.taggedTexts = true;
    start(options);
    EXPECT_TRUE(shows("[Welcome Page]Drop PDF file here"));
    EXPECT_TRUE(shows("[Welcome Page]Need Acrobat Plugin?"));
    spix::clickItem(item("welcomeInstaller"));
    EXPECT_TRUE(shows("[Installer]Acrobat plugin installer"));
    EXPECT_TRUE(shows("[Installer]Update Installation"));

    findItem("content")->setProperty("batchMode", true);
    EXPECT_TRUE(shows("[Batch]Batch Imposition"));
    EXPECT_TRUE(shows("[Batch]Start Processing"));
    EXPECT_TRUE(shows("[Batch]Drag and drop source PDF files here."));
    QMetaObject::invokeMethod(findItem("content"), "exitAllModes");

    findItem("content")->setProperty("hotFolders", true);
    EXPECT_TRUE(shows("[Hot Folders]Hot Folders"));
    EXPECT_TRUE(shows("[Hot Folders]Monitor Folders"));
    EXPECT_TRUE(shows("[Hot Folders]Right click here to add a hot folder"));
}

// Runs once for each built-in language. The texts that do not fit are collected over the states of
// a view and reported together at the end, so one bad state does not hide the next.
class ViewTextsFit : public ChildRunTest, public ::testing::WithParamInterface<BuiltInLanguage>
{
protected:
    // The program in the language, at the smallest window, in the view.
    void openView(const char* mode)
    {
        ProgramStart options;
        options.language = GetParam().name;
        startWithBooklet(options);
        shrinkWindow();
        findItem("content")->setProperty(mode, true);
    }

    // What the view shows now that does not fit, under the state's name.
    void check(const QString& state) { m_unfit.check(state, item("view")); }

    // The verdict is given here, while the window still stands, and also when a test stopped early
    // at an assertion.
    void TearDown() override
    {
        m_unfit.expectNone();
        ChildRunTest::TearDown();
    }

private:
    UnfitTexts m_unfit;
};

TEST_P(ViewTextsFit, InTheBatchView)
{
    openView("batchMode");
    check("form");
    BatchModeController& batch = batchController();
    folvane::test::useStandIn();
    const QString source = QDir::temp().filePath("Brochure A5.pdf");
    folvane::test::writeScript(source, {});
    startBatchJobs({source});
    // Both conditions are needed: before the job is made the batch is not running either, and the
    // wait would end too soon.
    ASSERT_TRUE(QTest::qWaitFor([&] { return batch.jobs().size() == 1 && !batch.running(); }, 60000));
    // Selecting the job shows its log, which is the state to be checked.
    spix::clickItem(item("job0"));
    check("a job done, its log shown");
}

TEST_P(ViewTextsFit, InTheHotFoldersView)
{
    openView("hotFolders");
    check("no folders");
    auto& controller = *qvariant_cast<HotFoldersController*>(item("hotFoldersView")->property("hotFoldersController"));
    const QDir in(QDir::temp().filePath("in"));
    QDir().mkpath(in.path());
    // addHotFolder() returns the row of the new folder, which leads back to the object to be
    // filled in.
    const int added = controller.addHotFolder();
    auto* folder = qvariant_cast<HotFolder*>(controller.folders().value(added));
    folder->setSourceFolder(in.path());
    folder->setTargetFolder(QDir::temp().filePath("out"));
    folder->setPreset(bookletPath());
    ASSERT_TRUE(QTest::qWaitFor([] { return findItem("hotFolder0"); }));
    spix::clickItem(item("hotFolder0"));
    check("a folder's properties");
    spix::clickItem(item("hotFoldersMonitor"));
    // The folder needs its source, target and preset by now; without them the click would bring an
    // error dialog and the monitoring state would never be seen.
    ASSERT_TRUE(controller.running());
    check("monitoring");
}

// Each case is named after its language's testName, because GoogleTest accepts only ASCII letters,
// digits and underscores there, while a name such as "Русский" has others.
INSTANTIATE_TEST_SUITE_P(AtTheSmallestWindow, ViewTextsFit, ::testing::ValuesIn(builtInLanguages),
                         [](const auto& info) { return std::string(info.param.testName); });

} // namespace
} // namespace interface_test
