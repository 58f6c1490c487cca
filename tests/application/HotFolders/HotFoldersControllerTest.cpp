// The controller with real watchers, its worker on the global pool and real
// children: the stand-in where a case needs a child on demand, the built
// program end to end.
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderListFile.h"
#include "application/HotFolders/WholePdf.h"
#include "application/Jobs/ImpositionProcess.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/application/HotFolders/ScriptedHotFolders.h"
#include "tests/application/Jobs/SamplePreset.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TestFileSystem.h"
#include "toolbox/error/event.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace folvane::test;
using namespace std::chrono_literals;

namespace {

// Files settle quickly and the worker looks often: a test waits only for what it shows.
const MonitorTiming quick{20ms, 300ms, 30s};

class HotFoldersControllerTest : public HotFolderFixture
{
protected:
    void TearDown() override { setImpositionTimeLimit(0ms); }

    static int pageCount(const QString& pdf)
    {
        QProcess qpdf;
        qpdf.start("qpdf", {"--show-npages", pdf});
        qpdf.waitForFinished(-1);
        return qpdf.exitCode() == 0 ? qpdf.readAllStandardOutput().trimmed().toInt() : -1;
    }

    static QStringList listedNames()
    {
        QStringList names;
        for (const auto& folder : HotFolderListFile().read())
            names.append(folder->name());
        return names;
    }

    // A job shows its outcome before it has written the rest of its log: it has
    // ended when a failed check's line is there, or its child's output.
    static bool hasEnded(const HotFolderJob& job)
    {
        if (job.status() != HotFolderJob::Done && job.status() != HotFolderJob::Failed)
            return false;
        const QString log = job.log();
        if (!log.startsWith("Source file: "))
            return !log.isEmpty();
        const QString childOutput = "Imposition log\n======================================\n";
        const int at = log.indexOf(childOutput);
        return at >= 0 && log.size() > at + childOutput.size();
    }

    static bool jobsEnd(const ScriptedHotFolders& hotFolders, int count)
    {
        return eventually([&hotFolders, count] {
            const QList<HotFolderJob*> jobs = hotFolders.jobs();
            return jobs.size() == count &&
                   std::all_of(jobs.begin(), jobs.end(), [](const HotFolderJob* job) { return hasEnded(*job); });
        });
    }

    // Stops monitoring and waits until it has ended.
    static bool stops(ScriptedHotFolders& hotFolders)
    {
        hotFolders.controller->stop();
        return eventually([&hotFolders] { return !hotFolders.controller->running(); });
    }

    // Lets events through until the job of that place in the list runs its child.
    static bool processes(const ScriptedHotFolders& hotFolders, int index)
    {
        return eventually(
            [&hotFolders, index] { return hotFolders.statuses().value(index) == HotFolderJob::Processing; });
    }

    // The job of each source file, by the file's name.
    static QMap<QString, const HotFolderJob*> jobsBySource(const ScriptedHotFolders& hotFolders)
    {
        QMap<QString, const HotFolderJob*> jobs;
        for (const HotFolderJob* job : hotFolders.jobs())
            jobs.insert(QFileInfo(job->source()).fileName(), job);
        return jobs;
    }

    // Appends to the file, as a copy in progress does.
    void append(const QString& file, const QByteArray& bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::Append));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
};

struct RefusalCase
{
    const char* name;
    std::function<HotFolderList(const std::shared_ptr<HotFolder>& inbox)> folders;
    QString message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFoldersRefusalTest : public HotFoldersControllerTest, public testing::WithParamInterface<RefusalCase>
{ };

// The list is written first: the user's edits stay even when start fails.
TEST_P(HotFoldersRefusalTest, RaisesTheMessageWithTheListWritten)
{
    ScriptedHotFolders hotFolders;
    for (const auto& folder : GetParam().folders(inbox())) {
        hotFolders.controller->addHotFolder();
        hotFolders.folder(hotFolders.controller->folders().size() - 1).fromMap(folder->toMap());
    }
    const QStringList names = hotFolders.folderNames();
    QFile::remove(hotFoldersFilePath());

    EXPECT_EQ(hotFolders.evaluate("hotFolders.start()"), "error: " + GetParam().message);
    EXPECT_FALSE(hotFolders.controller->running());
    EXPECT_TRUE(QFileInfo::exists(hotFoldersFilePath()));
    EXPECT_EQ(listedNames(), names);
}

INSTANTIATE_TEST_SUITE_P(Checks, HotFoldersRefusalTest,
                         testing::Values(RefusalCase{"NoFolders", [](const auto&) { return HotFolderList{}; },
                                                     "No hot folders defined, nothing to monitor"},
                                         RefusalCase{"OnlyDisabledFolders",
                                                     [](const auto& inbox) {
                                                         inbox->setEnabled(false);
                                                         return HotFolderList{inbox};
                                                     },
                                                     "No hot folder is enabled, nothing to monitor"},
                                         RefusalCase{"EmptySourceFolder",
                                                     [](const auto& inbox) {
                                                         inbox->setSourceFolder("");
                                                         return HotFolderList{inbox};
                                                     },
                                                     "Error in 'Inbox': source folder is empty"},
                                         RefusalCase{"EmptyTargetFolder",
                                                     [](const auto& inbox) {
                                                         inbox->setTargetFolder("");
                                                         return HotFolderList{inbox};
                                                     },
                                                     "Error in 'Inbox': unable to create output folder ''"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(HotFoldersControllerTest, DisabledFolderIsNotCheckedAndAMissingTargetIsMade)
{
    const auto broken = inbox();
    broken->setSourceFolder("");
    broken->setEnabled(false);
    const auto valid = inbox();
    valid->setName("Valid");
    valid->setTargetFolder(path("out/deep/er"));
    ScriptedHotFolders hotFolders({broken, valid});
    QSignalSpy running(hotFolders.controller, &HotFoldersController::runningChanged);

    EXPECT_EQ(hotFolders.evaluate("hotFolders.start()"), "undefined");
    EXPECT_TRUE(hotFolders.controller->running());
    EXPECT_EQ(running.count(), 1);
    EXPECT_TRUE(QFileInfo(path("out/deep/er")).isDir());
    EXPECT_TRUE(stops(hotFolders));
}

// The source folder on a share that went dead: start says so after a while,
// instead of waiting on it with the window.
TEST_F(HotFoldersControllerTest, StartRefusesAFolderThatDoesNotAnswer)
{
    TestFileSystem dead(path("dead"));
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    const auto folder = inbox();
    folder->setSourceFolder(dead.mountPoint());
    ScriptedHotFolders hotFolders({folder}, {20ms, 300ms, 30s, 1s, 200ms});

    EXPECT_EQ(hotFolders.evaluate("hotFolders.start()"),
              "error: Error in 'Inbox': '" + dead.mountPoint() + "' does not answer");
    EXPECT_FALSE(hotFolders.controller->running());
}

TEST_F(HotFoldersControllerTest, AddedFoldersAreNumberedAfterTheList)
{
    ScriptedHotFolders hotFolders({inbox(), inbox()});
    QSignalSpy changes(hotFolders.controller, &HotFoldersController::foldersChanged);
    const auto foreign = inbox();

    hotFolders.controller->removeHotFolder(foreign.get());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(hotFolders.evaluate("hotFolders.addHotFolder()"), "2");
    EXPECT_EQ(hotFolders.folderNames(), QStringList({"Inbox", "Inbox", "Hot Folder 3"}));
    hotFolders.evaluate("hotFolders.removeHotFolder(hotFolders.folders[0])");
    hotFolders.evaluate("hotFolders.removeHotFolder(hotFolders.folders[0])");
    EXPECT_EQ(hotFolders.evaluate("hotFolders.addHotFolder()"), "1");
    EXPECT_EQ(hotFolders.folderNames(), QStringList({"Hot Folder 3", "Hot Folder 2"}));
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(listedNames(), QStringList({"Inbox", "Inbox"}));
}

TEST_F(HotFoldersControllerTest, AListThatCannotBeSavedIsShownWithTheReasonAndTheFoldersStay)
{
    ScriptedHotFolders hotFolders({inbox()});
    const QString list = hotFoldersFilePath();
    const QByteArray earlier = fileText(list).toUtf8();
    const ReadOnlyFolder readOnly(QFileInfo(list).path());
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;
    toolbox::error::event_context reported;

    EXPECT_EQ(hotFolders.evaluate("hotFolders.addHotFolder()"), "1");
    hotFolders.evaluate("hotFolders.dispose()");

    ASSERT_EQ(reported.events().size(), 1u);
    const toolbox::error::event& shown = reported.events()[0];
    EXPECT_EQ(shown.eventType(), toolbox::error::event::show);
    EXPECT_EQ(shown.message(), "The hot-folder list was not saved: Can't open the file: " + list.toStdString() +
                                   ": Read-only file system");
    EXPECT_EQ(hotFolders.folderNames(), QStringList({"Inbox", "Hot Folder 2"}));
    EXPECT_EQ(fileText(list).toUtf8(), earlier);
}

TEST_F(HotFoldersControllerTest, SkippedFilesNeverBecomeJobsAndACopiedOneBecomesOne)
{
    source("in/present.pdf");
    const auto folder = inbox();
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());

    source("in/later.pdf");
    ASSERT_TRUE(jobsEnd(hotFolders, 1));
    EXPECT_EQ(hotFolders.jobSources(), QStringList{"later.pdf"});
    EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Done});
    EXPECT_TRUE(QFileInfo::exists(path("out/later_Imposed.pdf")));
    EXPECT_FALSE(QFileInfo::exists(path("out/present_Imposed.pdf")));
    EXPECT_TRUE(stops(hotFolders));
}

TEST_F(HotFoldersControllerTest, WithoutSkippingEveryPresentFileIsAJobInNameOrder)
{
    for (const char* name : {"b.pdf", "a.pdf", "C.pdf", "notes.txt"})
        source(QString("in/") + name);
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    ScriptedHotFolders hotFolders({folder}, quick);

    ASSERT_TRUE(hotFolders.start());
    EXPECT_EQ(hotFolders.jobSources(), QStringList({"C.pdf", "a.pdf", "b.pdf"}));
    ASSERT_TRUE(jobsEnd(hotFolders, 3));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Done, HotFolderJob::Done, HotFolderJob::Done}));
    EXPECT_TRUE(stops(hotFolders));
}

// A program killed while it removed an imposed source, or put back the newer
// file that took its name meanwhile, leaves the file in a hidden folder of
// its own, where nothing finds it: monitoring puts it back as it starts, and
// it is a job as any new file is.
TEST_F(HotFoldersControllerTest, FileAKilledProgramWasRemovingComesBackAsAJob)
{
    logText();
    source("in/present.pdf");
    const QString left = source("in/.folvane-removal/present.pdf");
    ASSERT_EQ(::chmod(QFile::encodeName(path("in/.folvane-removal")).constData(), 0700), 0);
    ScriptedHotFolders hotFolders({inbox()}, quick);

    ASSERT_TRUE(hotFolders.start());
    ASSERT_TRUE(jobsEnd(hotFolders, 1));

    EXPECT_EQ(hotFolders.jobSources(), QStringList{"present 1.pdf"});
    EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Done});
    EXPECT_EQ(everythingIn(input), QStringList({"present 1.pdf", "present.pdf"}));
    EXPECT_TRUE(QFileInfo::exists(path("out/present 1_Imposed.pdf")));
    EXPECT_TRUE(logText().contains("Hot folder 'Inbox': " + left +
                                   ", left by a program that ended while it removed the source, is put back as " +
                                   path("in/present 1.pdf")))
        << logText().toStdString();
    EXPECT_TRUE(stops(hotFolders));
}

// The later job's child waits for the earlier job's output: run first, it
// would hold the queue until its time is up.
TEST_F(HotFoldersControllerTest, JobNotDueYetHoldsBackTheJobsBehindIt)
{
    setImpositionTimeLimit(10s);
    source("in/slow.pdf");
    const auto slow = inbox();
    slow->setSkipExistingFiles(false);
    slow->setDelaySec(1);
    QDir().mkpath(path("fast"));
    const auto fast = inbox();
    fast->setSourceFolder(path("fast"));
    ScriptedHotFolders hotFolders({slow, fast}, quick);
    ASSERT_TRUE(hotFolders.start());

    source("fast/fast.pdf", {"wait " + output + "/slow_Imposed.pdf"});
    ASSERT_TRUE(jobsEnd(hotFolders, 2));

    EXPECT_EQ(hotFolders.jobSources(), QStringList({"slow.pdf", "fast.pdf"}));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Done, HotFolderJob::Done}));
    EXPECT_TRUE(stops(hotFolders));
}

// The running job's child may never end by itself.
TEST_F(HotFoldersControllerTest, StopEndsTheRunningJobThenEmptiesTheJobs)
{
    source("in/a.pdf", {"wait " + path("never")});
    source("in/b.pdf");
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    ScriptedHotFolders hotFolders({folder}, quick);
    QList<int> statusesAtTheEnd;
    QString logAtTheEnd;
    QObject::connect(hotFolders.controller, &HotFoldersController::runningChanged, [&] {
        if (!hotFolders.controller->running()) {
            statusesAtTheEnd = hotFolders.statuses();
            logAtTheEnd = hotFolders.jobs().value(0)->log();
        }
    });
    ASSERT_TRUE(hotFolders.start());
    ASSERT_TRUE(processes(hotFolders, 0));

    hotFolders.controller->stop();
    source("in/c.pdf");

    EXPECT_TRUE(eventually([&hotFolders] { return !hotFolders.controller->running(); }));
    // The waiting job is dropped unrun; the new file made none.
    EXPECT_EQ(statusesAtTheEnd, QList<int>({HotFolderJob::Failed, HotFolderJob::Waiting}));
    EXPECT_TRUE(logAtTheEnd.contains(" - FATAL ERROR: Imposition process was stopped\n")) << logAtTheEnd.toStdString();
    EXPECT_TRUE(hotFolders.jobs().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("out/a_Imposed.pdf")));
    EXPECT_FALSE(QFileInfo::exists(path("out/b_Imposed.pdf")));
}

TEST_F(HotFoldersControllerTest, StopWhileNotMonitoringOrAgainDoesNothing)
{
    ScriptedHotFolders hotFolders({inbox()}, quick);
    QSignalSpy running(hotFolders.controller, &HotFoldersController::runningChanged);

    hotFolders.controller->stop();
    EXPECT_EQ(running.count(), 0);
    ASSERT_TRUE(hotFolders.start());
    hotFolders.controller->stop();
    hotFolders.controller->stop();

    EXPECT_TRUE(eventually([&hotFolders] { return !hotFolders.controller->running(); }));
    QTest::qWait(100);
    EXPECT_EQ(running.count(), 2);
}

// The worker would otherwise go on with a destroyed controller; quitting the
// program must not wait for a child that may never end.
TEST_F(HotFoldersControllerTest, DestroyingTheControllerEndsTheRunningJob)
{
    source("in/a.pdf", {"wait " + path("never")});
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    folder->setName("Kept");
    HotFolderListFile().write({folder});
    auto controller = std::make_unique<HotFoldersController>(quick);
    controller->start();
    ASSERT_TRUE(eventually([&controller] {
        const HotFolderJob* job = controller->jobs()->job(0);
        return job && job->status() == HotFolderJob::Processing;
    }));

    controller.reset();

    EXPECT_FALSE(QFileInfo::exists(path("out/a_Imposed.pdf")));
    EXPECT_EQ(listedNames(), QStringList{"Kept"});
}

// Whoever drops files may bring a preset whose script never ends: that job
// fails when its time is up, and the folder goes on. The time here is far
// shorter than the script's own limit in the child.
TEST_F(HotFoldersControllerTest, LocalPresetWhoseScriptLoopsForeverEndsOnlyItsJob)
{
    setImpositionTimeLimit(3s);
    useProgram();
    pdf("in/a.pdf");
    writeScriptPreset(path("in/a.pdf.fvPreset"), "for (;;) {}");
    pdf("in/b.pdf");
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    folder->setLocalPresets(true);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());

    ASSERT_TRUE(jobsEnd(hotFolders, 2));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Failed, HotFolderJob::Done}));
    EXPECT_TRUE(hotFolders.jobs()[0]->log().contains("Imposition process timed out"))
        << hotFolders.jobs()[0]->log().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("out/b_Imposed.pdf")));
    EXPECT_TRUE(stops(hotFolders));
}

// The output is written into the watched folder while the job runs.
TEST_F(HotFoldersControllerTest, OutputInTheWatchedFolderIsNotImposedAgain)
{
    useProgram();
    const auto folder = inbox();
    folder->setTargetFolder(input);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());

    pdf("in/a.pdf");
    ASSERT_TRUE(jobsEnd(hotFolders, 1));
    // As the watcher does on the output's arrival.
    ASSERT_TRUE(scanned(hotFolders.folder(0)));

    EXPECT_EQ(hotFolders.jobSources(), QStringList{"a.pdf"});
    EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Done});
    EXPECT_TRUE(QFileInfo::exists(path("in/a_Imposed.pdf")));
    EXPECT_TRUE(stops(hotFolders));
}

// The watcher reports a file when its copy begins, and a writer may pause for
// longer than the settling time: the pauses are the writer's, not waits.
TEST_F(HotFoldersControllerTest, WriterThatPausesMidFileHasItsFileImposedOnceWhole)
{
    useProgram();
    const auto folder = inbox();
    folder->setDeleteSourceFiles(true);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());
    const QByteArray bytes = samplePdf();
    const int piece = bytes.size() * 2 / 5;

    const QString file = write("in/a.pdf", bytes.left(piece));
    for (const QByteArray& rest : {bytes.mid(piece, piece), bytes.mid(2 * piece)}) {
        QTest::qWait(1000);
        EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Waiting});
        append(file, rest);
    }
    const QDateTime lastWrite = QFileInfo(file).lastModified();

    ASSERT_TRUE(jobsEnd(hotFolders, 1));
    EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Done}) << hotFolders.jobs()[0]->log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    // Every sheet of the sample's booklet.
    EXPECT_EQ(pageCount(path("out/a_Imposed.pdf")), 8);
    EXPECT_GE(QFileInfo(path("out/a_Imposed.pdf")).lastModified(), lastWrite.addMSecs(quick.settling.count()));
    EXPECT_TRUE(stops(hotFolders));
}

struct IncompleteCase
{
    const char* name;
    QByteArray content;
    // The job's log, for the path of the file.
    std::function<QString(const QString& file)> log;
};

QString incomplete(const QString&)
{
    return "Source file is incomplete: it stopped changing before it was a whole PDF\n";
}

void PrintTo(const IncompleteCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFoldersIncompleteTest : public HotFoldersControllerTest, public testing::WithParamInterface<IncompleteCase>
{ };

// A writer that never finishes, or a copy that never began, must not hold the
// folder for ever, nor have part of its file imposed; a file without the
// header a writer writes first is no PDF, and not waited for.
TEST_P(HotFoldersIncompleteTest, FileThatNeverBecomesAWholePdfFailsItsJobAndTheFolderGoesOn)
{
    useProgram();
    const QString cut = write("in/a.pdf", GetParam().content);
    pdf("in/b.pdf");
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    folder->setDeleteSourceFiles(true);
    ScriptedHotFolders hotFolders({folder}, {quick.pause, quick.settling, 1s});
    ASSERT_TRUE(hotFolders.start());

    ASSERT_TRUE(jobsEnd(hotFolders, 2));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Failed, HotFolderJob::Done}));
    EXPECT_EQ(hotFolders.jobs()[0]->log(), GetParam().log(cut));
    EXPECT_EQ(fileBytes(cut), GetParam().content);
    EXPECT_EQ(everythingIn(output), QStringList{"b_Imposed.pdf"});
    EXPECT_TRUE(isWholePdf(path("out/b_Imposed.pdf")));
    EXPECT_TRUE(stops(hotFolders));
}

INSTANTIATE_TEST_SUITE_P(Files, HotFoldersIncompleteTest,
                         testing::Values(IncompleteCase{"CutPdf", cutSamplePdf(40), incomplete},
                                         IncompleteCase{"Empty", "", incomplete},
                                         IncompleteCase{"Text", "a line of text\n",
                                                        [](const QString& file) {
                                                            return "Loading file '" + file +
                                                                   "' failed, pdf_open_document_with_stream() returned "
                                                                   "error #2 — the file is not a PDF or is damaged\n";
                                                        }}),
                         [](const testing::TestParamInfo<IncompleteCase>& info) { return info.param.name; });

// Damaged PDFs are common, and the imposition repairs them; an empty file may
// be a copy that has not begun, and one of text is no PDF. None holds the
// files behind it, in its folder or another.
TEST_F(HotFoldersControllerTest, WaitingFilesHoldNoReadyFileInAnyFolder)
{
    useProgram();
    const auto first = inbox();
    first->setDeleteSourceFiles(true);
    QDir().mkpath(path("other"));
    const auto other = inbox();
    other->setSourceFolder(path("other"));
    ScriptedHotFolders hotFolders({first, other}, {quick.pause, quick.settling, 10min});
    ASSERT_TRUE(hotFolders.start());

    write("in/1-empty.pdf", "");
    write("in/2-text.pdf", "a line of text\n");
    ASSERT_TRUE(eventually([&hotFolders] { return hotFolders.jobs().size() == 2; }));
    write("in/3-repaired.pdf", withStartxrefOff(pagesPdf(8), 90));
    for (int i = 4; i <= 6; ++i)
        pdf(QString("in/%1-good.pdf").arg(i), i);
    pdf("other/other.pdf");
    ASSERT_TRUE(eventually([&hotFolders] {
        const QList<HotFolderJob*> jobs = hotFolders.jobs();
        return jobs.size() == 7 &&
               std::count_if(jobs.begin(), jobs.end(), [](const HotFolderJob* job) { return hasEnded(*job); }) == 6;
    }));

    const QMap<QString, const HotFolderJob*> jobs = jobsBySource(hotFolders);
    ASSERT_EQ(jobs.size(), 7);
    EXPECT_EQ(jobs["1-empty.pdf"]->status(), HotFolderJob::Waiting);
    EXPECT_EQ(jobs["2-text.pdf"]->status(), HotFolderJob::Failed);
    for (const char* imposed : {"3-repaired.pdf", "4-good.pdf", "5-good.pdf", "6-good.pdf", "other.pdf"})
        EXPECT_EQ(jobs[imposed]->status(), HotFolderJob::Done) << imposed;
    EXPECT_TRUE(jobs["3-repaired.pdf"]->log().contains("\nthe source was damaged and repaired; check the output\n"));
    EXPECT_EQ(pageCount(path("out/3-repaired_Imposed.pdf")), 4);
    EXPECT_EQ(everythingIn(input), QStringList({"1-empty.pdf", "2-text.pdf", "3-repaired.pdf"}));
    EXPECT_TRUE(stops(hotFolders));
}

// The source is cut while its job runs, as a writer that starts over does,
// once the child, whose preset's script takes its time, has read it: what it
// reads of it as it writes is gone, and it fails naming the file. The cut
// file is a new job, which waits for the rest.
TEST_F(HotFoldersControllerTest, SourceCutDuringItsJobFailsItAndIsKept)
{
    useProgram();
    writeScriptPreset(preset, "var end = Date.now() + 2000; while (Date.now() < end) {}\n"
                              "for (var i = 0; i < fv.pages.length; ++i) fv.add(fv.pages[i]);");
    const auto folder = inbox();
    folder->setDeleteSourceFiles(true);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());
    const QString source = write("in/a.pdf", samplePdf());
    ASSERT_TRUE(processes(hotFolders, 0));
    const QString childLog = path("out/.a_Imposed.pdf.part/" + childLogName);
    ASSERT_TRUE(eventually([&childLog] { return fileText(childLog).contains("Source PDF loaded."); }));

    QFile(source).resize(cutSamplePdf().size());

    ASSERT_TRUE(eventually([&hotFolders] { return hotFolders.jobs().size() == 2 && hasEnded(*hotFolders.jobs()[0]); }));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Failed, HotFolderJob::Waiting}));
    const QString log = hotFolders.jobs()[0]->log();
    EXPECT_TRUE(log.contains("- ERROR:       The source file '" + source +
                             "' changed on disk since it was opened; reopen it.\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("\nSource file changed during the imposition\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED")) << log.toStdString();
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(path("out/a_Imposed.pdf")));
    EXPECT_TRUE(stops(hotFolders));
}

// The big file is rewritten in place by a writer that starts over: the
// folder's watch reports nothing, and the job has read neither the old file
// nor the new one.
TEST_F(HotFoldersControllerTest, SourceRewrittenDuringItsJobIsImposedAgainWhole)
{
    useProgram();
    ScriptedHotFolders hotFolders({inbox()}, quick);
    ASSERT_TRUE(hotFolders.start());
    write("in/a.pdf", pagesPdf(3000));
    ASSERT_TRUE(processes(hotFolders, 0));

    write("in/a.pdf", pagesPdf(12));

    ASSERT_TRUE(jobsEnd(hotFolders, 2));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Failed, HotFolderJob::Done}));
    const QString log = hotFolders.jobs()[0]->log();
    EXPECT_TRUE(log.contains("\nSource file changed during the imposition\n")) << log.toStdString();
    // Every sheet of the new file's booklet.
    EXPECT_EQ(pageCount(path("out/a_Imposed.pdf")), 6);
    EXPECT_TRUE(stops(hotFolders));
}

// Run again as it is, a failed file would only fail again; rewritten, in place
// where the folder's watch does not see it, it may not.
TEST_F(HotFoldersControllerTest, FailedFileBecomesAJobAgainOnlyOnceItChanges)
{
    ScriptedHotFolders hotFolders({inbox()}, quick);
    ASSERT_TRUE(hotFolders.start());
    source("in/a.pdf", {"exit 1"});
    ASSERT_TRUE(jobsEnd(hotFolders, 1));
    source("in/b.pdf");
    ASSERT_TRUE(jobsEnd(hotFolders, 2));

    source("in/a.pdf", {"stdout again\\n"});

    ASSERT_TRUE(jobsEnd(hotFolders, 3));
    EXPECT_EQ(hotFolders.jobSources(), QStringList({"a.pdf", "b.pdf", "a.pdf"}));
    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Failed, HotFolderJob::Done, HotFolderJob::Done}));
    EXPECT_EQ(everythingIn(output), QStringList({"a_Imposed.pdf", "a_Imposed.pdf.failed", "b_Imposed.pdf"}));
    EXPECT_TRUE(stops(hotFolders));
}

// The new output fails its preflight after it was written; the one a print
// shop may be printing from stays as it was.
TEST_F(HotFoldersControllerTest, FailedRunOfASourceAgainKeepsTheEarlierOutput)
{
    useProgram();
    const auto folder = inbox();
    folder->setDeleteSourceFiles(true);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());
    write("in/a.pdf", pagesPdf(8));
    ASSERT_TRUE(jobsEnd(hotFolders, 1));
    ASSERT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Done});
    const QString target = path("out/a_Imposed.pdf");
    const QByteArray earlier = fileBytes(target);
    // Its source is gone: a file of its name is a new one.
    ASSERT_TRUE(eventually([&hotFolders] { return hotFolders.folder(0).knownFiles().isEmpty(); }));

    writePreflightFailingPreset(preset);
    const QString source = write("in/a.pdf", pagesPdf(8, 9));
    ASSERT_TRUE(jobsEnd(hotFolders, 2));

    EXPECT_EQ(hotFolders.statuses(), QList<int>({HotFolderJob::Done, HotFolderJob::Failed}));
    EXPECT_EQ(fileBytes(target), earlier);
    EXPECT_TRUE(isWholePdf(target + ".failed"));
    EXPECT_NE(fileBytes(target + ".failed"), earlier);
    EXPECT_EQ(everythingIn(output), QStringList({"a_Imposed.pdf", "a_Imposed.pdf.failed"}));
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_TRUE(stops(hotFolders));
}

// The run writes its output before the preflight fails it; downstream
// automation takes whatever appears under the target name.
TEST_F(HotFoldersControllerTest, RunThatFailsAfterWritingLeavesNoFileUnderTheTargetName)
{
    useProgram();
    writePreflightFailingPreset(preset);
    const auto folder = inbox();
    folder->setDeleteSourceFiles(true);
    ScriptedHotFolders hotFolders({folder}, quick);
    ASSERT_TRUE(hotFolders.start());

    const QString source = pdf("in/a.pdf");
    ASSERT_TRUE(jobsEnd(hotFolders, 1));

    EXPECT_EQ(hotFolders.statuses(), QList<int>{HotFolderJob::Failed});
    EXPECT_FALSE(QFileInfo::exists(path("out/a_Imposed.pdf")));
    EXPECT_TRUE(isWholePdf(path("out/a_Imposed.pdf.failed")));
    EXPECT_TRUE(hotFolders.jobs()[0]->log().contains("moved aside to: " + path("out/a_Imposed.pdf.failed") + "\n"));
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_TRUE(stops(hotFolders));
}

} // namespace
