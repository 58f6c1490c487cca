// The batch view in the real main window, its jobs run by the built program.
#include "tests/UserInterface/Views/ChildRunTest.h"
#include "tests/UserInterface/Views/ViewItems.h"

#include "tests/application/Jobs/StandIn.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "UserInterface/QMLController.h"
#include "application/Batch/BatchJob.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

#include <sys/stat.h>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

// The exit code of qpdf's check, which is 0 for a file without errors or warnings; a crash gives
// -1. The wait has no time limit.
int qpdfCheck(const QString& file)
{
    QProcess qpdf;
    qpdf.start("qpdf", {"--check", file});
    qpdf.waitForFinished(-1);
    return qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
}

class BatchView : public ChildRunTest
{
protected:
    // The program with one preset, "Booklet", in the batch view.
    void openView()
    {
        // The preset is saved before the view opens, so its list has an entry 0 to choose.
        startWithBooklet();
        findItem("content")->setProperty("batchMode", true);
        ASSERT_NE(findItem("batchView"), nullptr);
        // Drops the dialogs recorded during the start, so that the tests can count and index the
        // asked ones from zero.
        DialogScript::instance().clear();
    }

    // The one button changes its text with the state: "Close" at the form, "Stop" while jobs run,
    // "Done" once they have ended.
    static QString closeButtonText() { return item("batchClose")->property("text").toString(); }

    // Returns the sources in the order dropped, which is also the order of the job rows.
    static QStringList startTwoJobs()
    {
        const QStringList sources{writeSourcePdf("first.pdf"), writeSourcePdf("second.pdf", 2)};
        startBatchJobs(sources);
        return sources;
    }

    // Waits up to a minute with the event loop running, which the child processes need to report
    // their end. It gives false when the time is up, so callers assert it before they look at
    // results.
    static bool finishes()
    {
        return QTest::qWaitFor([] { return !batchController().running(); }, 60000);
    }
};

// A drop is accepted when at least one of its files is a PDF, even one listed already, which is
// not added twice. The folder and the text file are passed over in the mixed drop, and the text
// file alone is refused.
TEST_F(BatchView, DropsAddEachPdfOnceAndNothingElse)
{
    openView();
    EXPECT_FALSE(item("batchStart")->isEnabled());
    const QString pdf = writeSourcePdf("job.pdf");
    EXPECT_TRUE(dropFiles({pdf}));
    EXPECT_TRUE(dropFiles({pdf}));
    const QString notes = QDir::temp().filePath("notes.txt");
    QFile(notes).open(QIODevice::WriteOnly);
    const QString other = writeSourcePdf("other.pdf");
    EXPECT_TRUE(dropFiles({QDir::tempPath(), notes, other}));
    EXPECT_FALSE(dropFiles({notes}));
    EXPECT_EQ(batchController().sourceFiles(), (QStringList{pdf, other}));
    EXPECT_TRUE(item("batchStart")->isEnabled());
}

// Print shops' shares still hold Latin-1 names from old clients. The file is
// taken by the bytes of its name, as the program takes every name.
TEST_F(BatchView, AFileWhoseNameIsNoValidUtf8IsDroppedAndImposedByItsBytes)
{
    // Comes before any name is encoded or decoded below, because the expected source and the
    // target rely on the bytes surviving both conversions.
    aux::keepFileNameBytes();
    openView();
    // The byte E9 is an accented e in Latin-1 but starts a longer sequence in UTF-8, which the
    // hyphen breaks off; FF occurs nowhere in UTF-8.
    const QByteArray name = "caf\xe9-\xff";
    const QByteArray source = QFile::encodeName(QDir::tempPath()) + '/' + name + ".pdf";
    // Renamed by the C call, which takes the bytes as they are, so that no conversion of Qt's
    // takes part in making the file.
    ASSERT_EQ(::rename(QFile::encodeName(writeSourcePdf("latin.pdf")).constData(), source.constData()), 0);
    QMimeData dragged;
    // The bytes travel percent-encoded in the URL, as %E9 and %FF; the slashes are left out of the
    // encoding so that they still separate folders.
    dragged.setUrls({QUrl::fromEncoded("file://" + source.toPercentEncoding("/"))});

    ASSERT_TRUE(dropData(dragged));
    EXPECT_EQ(batchController().sourceFiles(), QStringList{QFile::decodeName(source)});
    chooseEntry("batchPreset", 0);
    batchController().setOutputFolder(QDir::temp().filePath("imposed"));
    spix::clickItem(item("batchStart"));
    ASSERT_TRUE(finishes());

    auto* job = qvariant_cast<BatchJob*>(batchController().jobs().value(0));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(taskIconOf(0), "task-done-u.png") << job->log().toStdString();
    const QByteArray target = QFile::encodeName(job->target());
    EXPECT_TRUE(target.contains(name)) << target.toStdString();
    // Looked up with stat by the raw bytes: this shows that the file on disk bears the same name,
    // not just one that Qt converts to the same string.
    struct stat written = {};
    EXPECT_EQ(::stat(target.constData(), &written), 0);
}

// The checks come one at a time: the first click asks for the preset, the second, with a preset
// chosen, for the folder. The recorded dialogs add up, hence the waits for one and then two.
TEST_F(BatchView, StartAsksForThePresetThenForTheOutputFolder)
{
    openView();
    dropFiles({writeSourcePdf("job.pdf")});
    spix::clickItem(item("batchStart"));
    ASSERT_TRUE(waitForAskedDialogs(1));
    chooseEntry("batchPreset", 0);
    spix::clickItem(item("batchStart"));
    ASSERT_TRUE(waitForAskedDialogs(2));
    EXPECT_EQ(askedDialogs(),
              (QStringList{"error: Can't process files | Preset is not selected.\n\nYou need a preset to batch-process "
                           "the files. Create one if you don't have them, then select it here. | ",
                           "error: Can't process files | Output folder is not selected.\n\nSelect the output folder, "
                           "so the software knows where to put the imposed files. | "}));
    EXPECT_FALSE(batchController().running());
    EXPECT_EQ(closeButtonText(), "Close");
}

TEST_F(BatchView, TheFolderButtonSetsTheOutputFolderOnlyOnAnAnswer)
{
    openView();
    batchController().setOutputFolder(QDir::tempPath());
    // An empty answer stands for a cancelled dialog and must leave the folder as it was.
    DialogScript::instance().push("");
    spix::clickItem(item("batchChooseOutputFolder"));
    EXPECT_EQ(batchController().outputFolder(), QDir::tempPath());
    const QString chosen = QDir::temp().filePath("imposed");
    DialogScript::instance().push(chosen);
    spix::clickItem(item("batchChooseOutputFolder"));
    EXPECT_EQ(batchController().outputFolder(), chosen);
    EXPECT_EQ(item("batchOutputFolder")->property("text").toString(), chosen);
    // The dialog opens at the output folder in force at the time, which is the part after the "@".
    EXPECT_EQ(askedDialogs().value(0), "openFolder: Select output folder |  |  @ " + QDir::tempPath());
}

TEST_F(BatchView, RunsTheJobsThroughTheProgramAndDoneReturnsToTheForm)
{
    openView();
    const QStringList sources = startTwoJobs();
    EXPECT_EQ(closeButtonText(), "Stop");
    // No drop is accepted while the batch runs, so the list of sources cannot change under its
    // jobs.
    EXPECT_FALSE(dropFiles({writeSourcePdf("late.pdf")}));
    ASSERT_TRUE(finishes());

    EXPECT_EQ(taskIconOf(0), "task-done-u.png");
    EXPECT_EQ(taskIconOf(1), "task-done-u.png");
    spix::clickItem(item("job1"));
    // The last letter of the icon's name tells the row's selection: "u" before the click, "s"
    // after it. The click also brings this job's log into the log field.
    EXPECT_EQ(taskIconOf(1), "task-done-s.png");
    auto* second = qvariant_cast<BatchJob*>(batchController().jobs().value(1));
    EXPECT_TRUE(second->log().contains("File successfully imposed"));
    EXPECT_EQ(item("jobLog")->property("text").toString(), second->log());
    for (const QVariant& job : batchController().jobs())
        EXPECT_EQ(qpdfCheck(qvariant_cast<BatchJob*>(job)->target()), 0);

    EXPECT_EQ(closeButtonText(), "Done");
    spix::clickItem(item("batchClose"));
    // "Done" drops the jobs but keeps the sources, so the same files can be started again from the
    // form.
    EXPECT_TRUE(batchController().jobs().isEmpty());
    EXPECT_TRUE(item("batchPreset")->isVisible());
    EXPECT_EQ(batchController().sourceFiles(), sources);
    EXPECT_EQ(closeButtonText(), "Close");
}

TEST_F(BatchView, StopEndsTheRunningJobAndStartsNoOther)
{
    openView();
    // The first job would run until the gate is there, which it never is.
    folvane::test::useStandIn();
    const QString gate = QDir::temp().filePath("gate");
    const QStringList sources{QDir::temp().filePath("first.pdf"), QDir::temp().filePath("second.pdf")};
    folvane::test::writeScript(sources[0], {"wait " + gate});
    folvane::test::writeScript(sources[1], {});
    startBatchJobs(sources);

    // The click has to meet a running job, so the test waits for its icon first. A stopped job
    // then shows as an error, while the one behind it stays waiting.
    ASSERT_TRUE(QTest::qWaitFor([] { return taskIconOf(0) == "task-processing-u.png"; }));
    EXPECT_EQ(taskIconOf(1), "task-waiting-u.png");
    spix::clickItem(item("batchClose"));
    ASSERT_TRUE(finishes());
    EXPECT_EQ(taskIconOf(0), "task-error-u.png");
    EXPECT_EQ(taskIconOf(1), "task-waiting-u.png");
    EXPECT_EQ(closeButtonText(), "Done");
}

// The list is built anew each time the view opens. "Another" now takes row 0, where "Booklet" was,
// so a remembered row number would select the wrong preset; the name must decide. With "Booklet"
// removed nothing is selected, index -1, rather than some other preset.
TEST_F(BatchView, ThePresetOfTheLastBatchIsPreselectedWhileItExists)
{
    openView();
    startTwoJobs();
    ASSERT_TRUE(finishes());
    QMetaObject::invokeMethod(findItem("content"), "exitAllModes");

    // Listed before it now.
    PresetsManager::instance().saveCurrentPreset("Another");
    findItem("content")->setProperty("batchMode", true);
    EXPECT_EQ(item("batchPreset")->property("currentText").toString(), "Booklet");
    QMetaObject::invokeMethod(findItem("content"), "exitAllModes");

    PresetsManager::instance().removePreset("Booklet");
    findItem("content")->setProperty("batchMode", true);
    EXPECT_EQ(item("batchPreset")->property("currentIndex").toInt(), -1);
}

} // namespace
} // namespace interface_test
