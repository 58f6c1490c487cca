// "Generate PDF" from the working-document view: the preflight gate, the
// target asked for, the progress popup with its cancel, and the presets
// imported and exported through the menu.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "UserInterface/QMLController.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/Settings.h"

#include "tests/support/ReadOnlyFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace interface_test {
namespace {

using ::testing::ElementsAre;

// Gives the trimmed output, or "failed" for any exit code but 0, which includes the code qpdf uses
// for mere warnings. Empty text means that it succeeded without a word, so callers have to tell
// the two apart.
QString qpdf(const QStringList& arguments)
{
    QProcess process;
    process.start("qpdf", arguments);
    process.waitForFinished(30000);
    return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()).trimmed() : "failed";
}

class ExportFromView : public WindowTest
{
protected:
    // Asks the program for its own proposal, so the tests hold no second copy of the rule that
    // makes it.
    QString proposal() { return js("app.makeOutputPathOrName()").toString(); }

    // Until the progress popup went.
    bool waitForTheExport()
    {
        // Must be called once the popup is up: before that the condition already holds and the
        // wait would end at once. A minute instead of Qt's five seconds leaves room for long
        // exports.
        return QTest::qWaitFor([] { return !findItem("workInProgressPopup") && menu().enabled(); }, 60000);
    }

    // Needs the main window, so it can be used only after start().
    static MainMenu& menu() { return *declarative::QMLController::instance().window()->menu(); }
};

// The values an item's "value" takes.
class ValueRecorder : public QObject
{
    Q_OBJECT

public:
    explicit ValueRecorder(QObject& item)
        : m_item(item)
    {
        // Connected by name because the item is known here only as a QObject. The slot is found
        // through the moc data included at the end of the file.
        connect(&item, SIGNAL(valueChanged()), this, SLOT(record()));
    }

    // Stays readable after the popup and its bar are gone: Qt ends the connection when the bar is
    // destroyed, and record() is not called again.
    QList<double> values;

private slots:
    void record() { values.append(m_item.property("value").toDouble()); }

private:
    QObject& m_item;
};

// One way for a user to start the export; the name becomes the end of the test's name.
struct Trigger
{
    const char* name;
    std::function<void(MainWindow&)> generate;
};

class GenerateTriggers : public ExportFromView, public ::testing::WithParamInterface<Trigger>
{ };

TEST_P(GenerateTriggers, WithEveryCheckPassingAskForTheTargetAndWriteOnePagePerSheet)
{
    start(sampleBooklet());
    // With checks still running the preflight popup would come up instead of the question for a
    // target.
    waitForChecks();
    const QString target = QDir::temp().filePath("booklet out.pdf");
    // The answer has to be in the script before the trigger, since the question is asked while the
    // trigger runs.
    DialogScript::instance().push(target);
    const QString proposed = proposal();
    GetParam().generate(window());
    // The export reports its progress to this thread, which has not taken any yet.
    QQuickItem* bar = findItem("exportProgress");
    ASSERT_NE(bar, nullptr);
    ValueRecorder progress(*bar);

    EXPECT_THAT(askedDialogs(),
                ElementsAre("saveFile: Save PDF Document |  |  @ " + proposed + " [PDF Documents *.pdf]"));
    ASSERT_TRUE(waitForTheExport());
    // Needs both checks: the first refuses an empty answer, the second the word that stands for a
    // failed run.
    EXPECT_EQ(qpdf({"--check", target}).isEmpty(), false);
    EXPECT_NE(qpdf({"--check", target}), "failed");
    EXPECT_EQ(qpdf({"--show-npages", target}), QString::number(pdf::Info().sheetsCount()));
    EXPECT_TRUE(askedDialogs().size() == 1) << askedDialogs().join('\n').toStdString();
    ASSERT_FALSE(progress.values.isEmpty());
    // Progress may repeat a value but must not go back, and the last one seen has to be past the
    // half.
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_GT(progress.values.back(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GenerateTriggers,
    ::testing::Values(Trigger{"Button", [](MainWindow&) { spix::clickItem(findItem("generatePDFButton")); }},
                      Trigger{"Menu",
                              [](MainWindow&) {
                                  // A failed ASSERT leaves only this lambda; the test then stops
                                  // at its own check that the progress bar exists.
                                  ASSERT_TRUE(chooseMenuItem({"File", "Generate PDF"}));
                              }},
                      Trigger{"Keys",
                              [](MainWindow& window) { QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportFromView, ACancelledExportClosesThePopupSaysSoWithoutABoxAndKeepsTheOlderFile)
{
    start({shell_test::writeSourcePdf("long.pdf", 400)});
    waitForChecks();
    const QString target = QDir::temp().filePath("long out.pdf");
    {
        // The inner block closes the file, so its text is on the disk before the export starts.
        QFile older(target);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older export");
    }
    DialogScript::instance().push(target);
    // The job's lock held, the export waits at its first sheet until the
    // cancel is in.
    pdf::required(pdf::Services::impositionManager())->queryGenerator([](const auto&) {
        // Both clicks happen inside the callback, which holds the lock until it returns; the
        // export cannot finish in between.
        spix::clickItem(findItem("generatePDFButton"));
        spix::clickItem(findItem("cancelExportButton"));
        return 0;
    });
    ASSERT_TRUE(waitForTheExport());

    // The one dialog is the question for the target: a cancel must bring up no error box, only the
    // notice in the window.
    EXPECT_EQ(askedDialogs().size(), 1) << askedDialogs().join('\n').toStdString();
    // The same bytes as before show that a cancelled export neither replaces nor empties the file
    // at its target.
    EXPECT_EQ(shell_test::fileBytes(target), "an older export");
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
    EXPECT_TRUE(findItem("exportNotice")->isVisible());
}

TEST_F(ExportFromView, AFailedExportShowsWhy)
{
    start(sampleBooklet());
    waitForChecks();
    // A file where the folder should be: no folder permission stops the
    // superuser the tests may run as.
    const QString folder = QDir::temp().filePath("not a folder");
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // The parent of this path is an ordinary file, so out.pdf cannot be created for any user.
    DialogScript::instance().push(folder + "/out.pdf");
    spix::clickItem(findItem("generatePDFButton"));
    ASSERT_TRUE(waitForTheExport());
    ASSERT_TRUE(QTest::qWaitFor([] { return askedDialogs().size() == 2; }));
    EXPECT_THAT(askedDialogs()[1].toStdString(), ::testing::StartsWith("error: PDF generation failed | "));
    // The reason after the title has to be longer than four characters, so a box without a real
    // explanation fails.
    EXPECT_GT(askedDialogs()[1].size(), QString("error: PDF generation failed | ").size() + 4);
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
}

// The user's own message box, no script: the reason read until the progress
// popup has gone, then OK pressed.
TEST_F(ExportFromView, AFailedExportShowsWhyInARealMessageBoxAndTheProgramGoesOn)
{
    start(sampleBooklet());
    waitForChecks();
    const QString folder = QDir::temp().filePath("not a folder");
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QString title;
    QString reason;
    // Becomes null by itself when the popup is destroyed, which is how the timer below learns that
    // it has gone.
    QPointer<QObject> progress;
    QTimer user;
    // The message box runs an event loop of its own while it is open, so a timer can still act as
    // the user where the test's code cannot go on. It does nothing until there is a box and the
    // progress popup has gone.
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || progress)
            return;
        title = box->windowTitle();
        reason = box->text();
        box->buttons().value(0)->click();
    });
    user.start(20);
    // The target comes from the script; the job's lock keeps the export from
    // ending until the script is off.
    pdf::required(pdf::Services::impositionManager())->queryGenerator([&](const auto&) {
        // The order matters: the click takes its target from the script, and only then is the
        // script switched off, so that the error comes up as a real box.
        DialogScript::instance().push(folder + "/out.pdf");
        spix::clickItem(findItem("generatePDFButton"));
        progress = shownPopup();
        DialogScript::instance().setScripted(false);
        return 0;
    });
    ASSERT_TRUE(progress) << "no progress popup";
    // Ends only when the text has been read and no modal window is left, which means that the
    // click on the button did close the box.
    const bool answered = QTest::qWaitFor([&] { return !reason.isEmpty() && !QApplication::activeModalWidget(); });
    // Switched back before the ASSERT below, which could leave the test early with the shared
    // script still off.
    DialogScript::instance().setScripted(true);

    ASSERT_TRUE(answered);
    EXPECT_EQ(title, "PDF generation failed");
    EXPECT_THAT(reason.toStdString(), ::testing::HasSubstr("out.pdf"));
    ASSERT_TRUE(waitForTheExport());
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
    EXPECT_TRUE(findItem("generatePDFButton")->isVisible());
}

TEST_F(ExportFromView, AProblemOrARunningCheckAsksForThePreflightPopupUnlessItIsTurnedOff)
{
    start(sampleBooklet());
    // Checks still at work could overwrite the status that each case sets.
    stopChecking();
    const struct
    {
        // With the setting on, 1, 2 and 3 lead to the popup and 0 goes straight to the target
        // question. With it off, even 2 goes straight there.
        int status;
        bool gateOn;
        bool gate;
    } cases[] = {
        {2, true, true}, {3, true, true}, {1, true, true}, {2, false, false}, {0, true, false},
    };
    for (const auto& c : cases) {
        setCheck(c.status);
        Settings::instance().set("RunPreflightOnImposition", c.gateOn);
        // Also forgets the dialogs asked so far, so the counts below are for this case alone: the
        // last two cases each expect exactly one.
        DialogScript::instance().clear();
        spix::clickItem(findItem("generatePDFButton"));
        QObject* const popup = shownPopup();
        EXPECT_EQ(popup && popup->objectName() == "preflightPopup", c.gate) << c.status;
        EXPECT_EQ(askedDialogs().size(), c.gate ? 0 : 1) << c.status;
        // An open popup would be in the way of the next case's click.
        if (popup) {
            ASSERT_TRUE(closeShownPopup());
        }
    }
}

TEST_F(ExportFromView, PresetsAreImportedAndExportedThroughTheirDialogs)
{
    start(sampleBooklet());
    const QString exported = QDir::temp().filePath("kept.fvPreset");
    DialogScript::instance().push(exported);
    ASSERT_TRUE(chooseMenuItem({"File", "Export Preset..."}));
    // Waits for the file itself, so the export is known to have written before the import is
    // started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(exported); }));

    DialogScript::instance().push(examples + "booklet.fvPreset");
    ASSERT_TRUE(chooseMenuItem({"File", "Import Preset..."}));
    ASSERT_TRUE(QTest::qWaitFor([] { return askedDialogs().size() == 2; }));
    EXPECT_THAT(askedDialogs(), ElementsAre("saveFile: Export Preset |  |  [Folvane Presets *.fvPreset]",
                                            "openFile: Import Preset |  |  [Folvane Presets *.fvPreset]"));
}

TEST_F(ExportFromView, APresetExportedIntoAFolderThatCannotBeWrittenSaysWhy)
{
    start(sampleBooklet());
    const QString folder = QDir::temp().filePath("read-only presets");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Lasts until the end of the test, so the folder is still read-only when the export tries to
    // write. Unlike permission bits, a read-only mount stops the superuser too.
    const folvane::test::ReadOnlyFolder readOnly(folder);
    // Where such a mount cannot be made the test is skipped with the reason, not failed.
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;
    const QString exported = QDir(folder).filePath("kept.fvPreset");
    DialogScript::instance().push(exported);
    ASSERT_TRUE(chooseMenuItem({"File", "Export Preset..."}));
    ASSERT_TRUE(QTest::qWaitFor([] { return askedDialogs().size() == 2; }));
    // The text ends with the system's own message for a read-only file system, so the alert has to
    // pass on the real cause along with the path.
    EXPECT_EQ(askedDialogs()[1], "alert: Folvane | Error exporting to file '" + exported +
                                     "' | Can't open the file: " + exported + ": Read-only file system");
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_TRUE(declarative::QMLController::instance().hasWorkingDocument());
}

} // namespace
} // namespace interface_test

#include "ExportFromViewTest.moc"
