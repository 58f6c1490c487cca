#include "application/HotFolders/FileSettling.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderMonitor.h"
#include "application/HotFolders/HotFoldersController.h"
#include "application/HotFolders/WholePdf.h"
#include "basics/WriteTarget.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/application/HotFolders/PermissionBits.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestFileSystem.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace folvane::test;
using namespace std::chrono_literals;

namespace {

// Only the scans a test asks for list the folder.
const MonitorTiming lookOnlyWhenAsked{1s, 2s, 5min, 1h};

// Writes the file in place: a file that is there keeps its inode.
void rewrite(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// Polls the condition without letting events through, for half a minute at most.
bool waitWithoutEvents(const std::function<bool()>& condition)
{
    for (int look = 0; look < 3000; ++look) {
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

void setModified(const QString& file, const QDateTime& time)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    ASSERT_TRUE(out.setFileTime(time, QFileDevice::FileModificationTime));
}

class HotFolderTest : public HotFolderFixture
{
protected:
    // Collects the jobs the folder makes.
    void collectJobs(HotFolder& folder)
    {
        QObject::connect(&folder, &HotFolder::newJob, [this](const HotFolderJobPtr& job) { jobs.push_back(job); });
    }

    QStringList jobSources() const
    {
        QStringList list;
        for (const auto& job : jobs)
            list.append(QFileInfo(job->source()).fileName());
        return list;
    }

    std::vector<HotFolderJobPtr> jobs;
};

TEST_F(HotFolderTest, WritesSignalOnlyChanges)
{
    HotFolder folder;
    QSignalSpy changed(&folder, &HotFolder::changed);

    folder.setName("");
    folder.setEnabled(true);
    folder.setDelaySec(0);
    folder.setDelaySec(-1);
    EXPECT_EQ(changed.count(), 0);

    folder.setName("A");
    folder.setSkipExistingFiles(false);
    folder.setDelaySec(5);
    folder.setDelaySec(-1);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(folder.delaySec(), 0);
}

struct MaskCase
{
    const char* name;
    QString mask;
    bool regex;
    QStringList selected;
};

void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderMaskTest : public HotFolderFixture, public testing::WithParamInterface<MaskCase>
{ };

const QStringList everyPdf = {"A.PDF",    "Invoice.pdf", "JOB2.PDF",       "Scan_01.pdf", "b.pdf",
                              "job1.pdf", "job10.pdf",   "my-invoice.pdf", "myscan.PDF"};

TEST_P(HotFolderMaskTest, SelectsTheNamesSortedByCharacterCode)
{
    for (const QString& name : everyPdf + QStringList{"scan.txt", "inventory.txt", ".x.pdf"})
        write("in/" + name, "x");
    QDir().mkpath(path("in/x.pdf"));
    const auto folder = inbox();
    folder->setSourceMask(GetParam().mask);
    folder->setSourceMaskIsRegex(GetParam().regex);

    EXPECT_EQ(HotFolderMonitor::matchingFiles(folder->settings()).fileNames(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Masks, HotFolderMaskTest,
                         testing::Values(MaskCase{"Empty", "", false, everyPdf},
                                         MaskCase{"Blanks", "   ", false, everyPdf},
                                         MaskCase{"Star", "*", false, everyPdf},
                                         MaskCase{"PlainTextInAnyCase", "scan", false, {"Scan_01.pdf", "myscan.PDF"}},
                                         MaskCase{"WildcardGetsTheSuffix", "job?", false, {"JOB2.PDF", "job1.pdf"}},
                                         MaskCase{"WildcardWithTheSuffixInCapitals", "*.PDF", false, everyPdf},
                                         MaskCase{"WildcardOfAnotherSuffix", "*.txt", false, {}},
                                         MaskCase{"RegexUnanchoredInAnyCase", "^inv", true, {"Invoice.pdf"}},
                                         MaskCase{"RegexInvalid", "(inv", true, {}},
                                         MaskCase{"RegexEmpty", " ", true, everyPdf}),
                         [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(HotFolderTest, MissingSourceFolderFailsItsListing)
{
    const auto folder = inbox();
    folder->setSourceFolder(path("gone"));

    const FolderListing listing = HotFolderMonitor::matchingFiles(folder->settings());
    EXPECT_TRUE(listing.failed());
    EXPECT_TRUE(listing.missing);
    EXPECT_EQ(listing.fileNames(), QStringList());
}

struct TargetCase
{
    const char* name;
    QString nameTemplate;
    QString target;
};

void PrintTo(const TargetCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderTargetTest : public HotFolderFixture, public testing::WithParamInterface<TargetCase>
{ };

TEST_P(HotFolderTargetTest, NamesTheOutputInTheTargetFolder)
{
    const auto folder = inbox();
    folder->setTargetTemplate(QString(GetParam().nameTemplate).replace("%1", m_folder.path()));

    EXPECT_EQ(folder->targetPath("report.final.pdf"), QString(GetParam().target).replace("%1", m_folder.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, HotFolderTargetTest,
    testing::Values(TargetCase{"Default", "", "%1/out/report.final_Imposed.pdf"},
                    TargetCase{"PlaceholderInCapitals", "{NAME}-out", "%1/out/report.final-out.pdf"},
                    TargetCase{"SuffixInCapitalsKept", "{name}.PDF", "%1/out/report.final.PDF"},
                    TargetCase{"WithoutPlaceholder", "all", "%1/out/all.pdf"},
                    TargetCase{"AbsoluteTemplate", "%1/elsewhere/{name}", "%1/elsewhere/report.final.pdf"}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(HotFolderTest, RelativeTargetFolderStartsAtTheWorkingFolder)
{
    const auto folder = inbox();
    folder->setTargetFolder("out");

    EXPECT_EQ(folder->targetPath("a.pdf"), QDir::current().filePath("out/a_Imposed.pdf"));
}

struct ValidationCase
{
    const char* name;
    std::function<void(HotFolder&, const QString& folder)> setUp;
    QString message;
};

void PrintTo(const ValidationCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderValidationTest : public HotFolderFixture, public testing::WithParamInterface<ValidationCase>
{ };

TEST_P(HotFolderValidationTest, NamesTheFirstProblem)
{
    write("file", "x");
    const auto folder = inbox();
    GetParam().setUp(*folder, m_folder.path());

    EXPECT_EQ(HotFoldersController::validate(folder->settings()),
              QString(GetParam().message).replace("%1", m_folder.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, HotFolderValidationTest,
    testing::Values(
        ValidationCase{"Valid", [](HotFolder&, const QString&) {}, ""},
        ValidationCase{"DisabledPassesAnyway",
                       [](HotFolder& folder, const QString&) {
                           folder.setEnabled(false);
                           folder.setSourceFolder("");
                       },
                       ""},
        ValidationCase{"EmptySource", [](HotFolder& folder, const QString&) { folder.setSourceFolder(""); },
                       "Error in 'Inbox': source folder is empty"},
        ValidationCase{"MissingSource",
                       [](HotFolder& folder, const QString& root) { folder.setSourceFolder(root + "/gone"); },
                       "Error in 'Inbox': source folder '%1/gone' does not exist"},
        ValidationCase{"SourceIsAFile",
                       [](HotFolder& folder, const QString& root) { folder.setSourceFolder(root + "/file"); },
                       "Error in 'Inbox': source folder '%1/file' is not a folder"},
        ValidationCase{"TargetUnderAFile",
                       [](HotFolder& folder, const QString& root) { folder.setTargetFolder(root + "/file/out"); },
                       "Error in 'Inbox': unable to create output folder '%1/file/out'"},
        ValidationCase{"TargetIsAFile",
                       [](HotFolder& folder, const QString& root) { folder.setTargetFolder(root + "/file"); },
                       "Error in 'Inbox': output folder '%1/file' does not exist"},
        ValidationCase{"NoPreset", [](HotFolder& folder, const QString&) { folder.setPreset(""); },
                       "Error in 'Inbox': preset is not selected"},
        ValidationCase{"MissingPreset",
                       [](HotFolder& folder, const QString& root) { folder.setPreset(root + "/Gone.fvPreset"); },
                       "Error in 'Inbox': preset '%1/Gone.fvPreset' is not found"}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return info.param.name; });

TEST_F(HotFolderTest, ScanMakesAJobForEveryNewNameInNameOrder)
{
    const auto folder = inbox();
    folder->setDelaySec(90);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    write("in/b.pdf", "x");
    write("in/a.pdf", "x");

    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(scanned(*folder));
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobSources(), QStringList({"a.pdf", "b.pdf"}));
    ASSERT_FALSE(jobs.empty());
    const HotFolderJob& job = *jobs[0];
    EXPECT_EQ(job.hotFolderName(), "Inbox");
    EXPECT_EQ(job.source(), path("in/a.pdf"));
    EXPECT_EQ(job.target(), path("out/a_Imposed.pdf"));
    EXPECT_GE(job.due(), before.addSecs(90));
    EXPECT_LE(job.due(), after.addSecs(90));
}

struct IdentityCase
{
    const char* name;
    // The file is there at the start and skipped; otherwise it becomes a job
    // at the start.
    bool skipped;
    // Its job begins, seeing the file as it is, before the change.
    bool jobBegins;
    // What happens to the file, with scans between steps where they matter.
    std::function<void(HotFolder&, const QString& file)> change;
    // The jobs for the file in the end.
    int jobs;
};

void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderIdentityTest : public HotFolderTest, public testing::WithParamInterface<IdentityCase>
{ };

// A known file is the same file, not the same name: while its job waits the
// record follows the file, which may still be arriving; once its job has
// begun, a file unlike the one the job saw is a new one.
TEST_P(HotFolderIdentityTest, FileUnlikeTheOneItsJobSawIsANewJob)
{
    const QString file = write("in/a.pdf", "first");
    // A job begins only after its file has stayed the same for a while.
    setModified(file, QDateTime::currentDateTime().addSecs(-10));
    const auto folder = inbox();
    folder->setSkipExistingFiles(GetParam().skipped);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    if (GetParam().jobBegins) {
        ASSERT_EQ(jobs.size(), 1u);
        folder->monitor().knownFiles().noteJobBegun(*jobs[0], stateAt(file));
    }

    GetParam().change(*folder, file);
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobs.size(), size_t(GetParam().jobs));
    EXPECT_EQ(folder->knownFiles(), QStringList{"a.pdf"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, HotFolderIdentityTest,
    testing::Values(IdentityCase{"UnchangedAfterItsJobBegan", false, true,
                                 [](HotFolder& folder, const QString&) { EXPECT_TRUE(scanned(folder)); }, 1},
                    IdentityCase{"GrowingWhileItsJobWaits", false, false,
                                 [](HotFolder& folder, const QString& file) {
                                     rewrite(file, "first and");
                                     EXPECT_TRUE(scanned(folder));
                                     rewrite(file, "first and more");
                                 },
                                 1},
                    IdentityCase{"ReplacedWhileItsJobWaits", false, false,
                                 [](HotFolder&, const QString& file) {
                                     QFile::remove(file);
                                     rewrite(file, "second");
                                 },
                                 1},
                    IdentityCase{"GoneAndBackWhileItsJobWaits", false, false,
                                 [](HotFolder& folder, const QString& file) {
                                     QFile::remove(file);
                                     EXPECT_TRUE(scanned(folder));
                                     rewrite(file, "second");
                                 },
                                 1},
                    IdentityCase{"RewrittenInPlaceAfterItsJobBegan", false, true,
                                 [](HotFolder&, const QString& file) { rewrite(file, "second"); }, 2},
                    // A producer writing the file again right after the job deleted it:
                    // the name was never missing from a listing.
                    IdentityCase{"ReplacedByTheSameBytesAfterItsJobBegan", false, true,
                                 [](HotFolder&, const QString& file) {
                                     QFile::remove(file);
                                     rewrite(file, "first");
                                 },
                                 2},
                    IdentityCase{"MovedAwayAndBackAfterItsJobBegan", false, true,
                                 [](HotFolder& folder, const QString& file) {
                                     const QString hidden = QFileInfo(file).dir().filePath(".a.pdf");
                                     QFile::rename(file, hidden);
                                     EXPECT_TRUE(scanned(folder));
                                     QFile::rename(hidden, file);
                                 },
                                 2},
                    IdentityCase{"SkippedAndUnchanged", true, false,
                                 [](HotFolder& folder, const QString&) { EXPECT_TRUE(scanned(folder)); }, 0},
                    IdentityCase{"SkippedAndRewrittenInPlace", true, false,
                                 [](HotFolder&, const QString& file) { rewrite(file, "second"); }, 1}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return info.param.name; });

// Mode 000 for a moment, as a share that drops: the files are the same
// afterwards, and none of them is a new job.
TEST_F(HotFolderTest, ListingThatFailsForgetsNoKnownFile)
{
    // Before the first listing: the threads that list are made with it, and
    // take this thread's capabilities.
    PermissionBitsApply bits;
    if (!bits.held())
        GTEST_SKIP() << "this thread cannot give up reading what the permission bits deny";
    write("in/present.pdf", "skipped");
    const auto folder = inbox();
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    write("in/a.pdf", "arrived");
    ASSERT_TRUE(scanned(*folder));
    ASSERT_EQ(jobs.size(), 1u);
    folder->monitor().knownFiles().noteJobBegun(*jobs[0], std::nullopt);
    QSignalSpy problem(folder.get(), &HotFolder::sourceProblemChanged);

    ASSERT_TRUE(QFile::setPermissions(input, {}));
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(folder->sourceProblem(), "Inbox: the source folder '" + input +
                                           "' cannot be read (Permission denied); monitoring resumes when it can");
    EXPECT_EQ(folder->knownFiles(), QStringList({"a.pdf", "present.pdf"}));
    ASSERT_TRUE(QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(folder->sourceProblem(), "");
    EXPECT_EQ(problem.count(), 2);
}

// A folder a script removes and makes again, or a share that is remounted:
// its watch went with the old folder, and its files are new files, even one
// that is a known file's name, size and time in the inode a removed file
// freed (here the very inode, linked back).
TEST_F(HotFolderTest, SourceFolderMadeAgainIsWatchedAgain)
{
    const auto folder = inbox();
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    write("in/a.pdf", "first");
    ASSERT_TRUE(scanned(*folder));
    ASSERT_EQ(jobs.size(), 1u);
    folder->monitor().knownFiles().noteJobBegun(*jobs[0], std::nullopt);
    ASSERT_EQ(::link(QFile::encodeName(path("in/a.pdf")), QFile::encodeName(path("kept.pdf"))), 0);

    ASSERT_TRUE(QDir(input).removeRecursively());
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(folder->sourceProblem(),
              "Inbox: the source folder '" + input + "' is missing; monitoring resumes when it is back");
    EXPECT_EQ(folder->knownFiles(), QStringList{"a.pdf"});
    ASSERT_TRUE(QDir().mkpath(input));
    ASSERT_EQ(::link(QFile::encodeName(path("kept.pdf")), QFile::encodeName(path("in/a.pdf"))), 0);
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(folder->sourceProblem(), "");
    EXPECT_EQ(jobSources(), QStringList({"a.pdf", "a.pdf"}));

    // Reported by the watcher alone.
    write("in/b.pdf", "new");
    EXPECT_TRUE(eventually([this] { return jobs.size() == 3; }));
    EXPECT_EQ(jobSources(), QStringList({"a.pdf", "a.pdf", "b.pdf"}));
}

// A folder renamed away and back, as a script that tidies up may do: its
// files are the files known, and none of them is a job again.
TEST_F(HotFolderTest, SourceFolderRenamedAwayAndBackKeepsItsFiles)
{
    const auto folder = inbox();
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    write("in/a.pdf", "first");
    ASSERT_TRUE(scanned(*folder));
    ASSERT_EQ(jobs.size(), 1u);
    folder->monitor().knownFiles().noteJobBegun(*jobs[0], std::nullopt);

    ASSERT_TRUE(QDir().rename(input, path("away")));
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(folder->sourceProblem(),
              "Inbox: the source folder '" + input + "' is missing; monitoring resumes when it is back");
    ASSERT_TRUE(QDir().rename(path("away"), input));
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(folder->sourceProblem(), "");
    EXPECT_EQ(jobSources(), QStringList{"a.pdf"});

    // Reported by the watcher alone.
    write("in/b.pdf", "new");
    EXPECT_TRUE(eventually([this] { return jobs.size() == 2; }));
    EXPECT_EQ(jobSources(), QStringList({"a.pdf", "b.pdf"}));
}

// A source folder on a share that went dead: its listing never comes back,
// and the folder is named as not answering until it does.
TEST_F(HotFolderTest, SourceFolderThatDoesNotAnswerIsNamedSoUntilItDoes)
{
    TestFileSystem dead(path("dead"));
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    const auto folder = inbox();
    folder->setSourceFolder(dead.mountPoint());
    collectJobs(*folder);
    QSignalSpy listed(folder.get(), &HotFolder::scanned);

    folder->startMonitoring({1s, 2s, 5min, 1h, 100ms});
    EXPECT_TRUE(eventually([&] {
        return folder->sourceProblem() ==
               "Inbox: the source folder '" + dead.mountPoint() + "' does not answer; monitoring resumes when it does";
    }));
    folder->scan();
    EXPECT_TRUE(listed.isEmpty());
    dead.stop();
    EXPECT_TRUE(listed.wait(30000));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(folder->sourceProblem(), "");
    EXPECT_TRUE(jobs.empty());
}

// Anyone who may write the folder may give a source a local preset that is a
// link into a share that never answers: the job list names the preset at
// once, without asking that share, and local presets that are files are
// named as before.
TEST_F(HotFolderTest, LocalPresetLinkIntoAFileSystemThatDoesNotAnswerIsNamedAtOnce)
{
    TestFileSystem dead(path("dead"));
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    pdf("in/a.pdf");
    ASSERT_TRUE(QFile::link(dead.mountPoint() + "/held.fvPreset", path("in/a.pdf.fvPreset")));
    pdf("in/b.pdf");
    ASSERT_TRUE(QFile::copy(preset, path("in/b.pdf.fvPreset")));
    pdf("in/c.pdf");
    const auto folder = inbox();
    folder->setLocalPresets(true);
    folder->setSkipExistingFiles(false);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    ASSERT_EQ(jobSources(), QStringList({"a.pdf", "b.pdf", "c.pdf"}));

    // Asked on a thread of its own, which a look at the link would hold
    // until the share is let go.
    std::future<QStringList> names = std::async(std::launch::async, [this] {
        QStringList names;
        for (const HotFolderJobPtr& job : jobs)
            names.append(job->presetName());
        return names;
    });
    const bool answered = names.wait_for(30s) == std::future_status::ready;
    dead.stop();

    EXPECT_TRUE(answered);
    EXPECT_EQ(names.get(), QStringList({"a.pdf.fvPreset", "b.pdf.fvPreset", "Booklet"}));
}

// A folder that gets no watch (here the instance that watches every folder
// cannot be made: no descriptor is left as monitoring starts) is found out
// by its listings alone, and the log says so once.
TEST_F(HotFolderTest, FolderWithoutAWatchIsListedAndSaysSoOnce)
{
    logText();
    const auto folder = inbox();
    collectJobs(*folder);
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int lowestFree = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool started = monitoring(*folder, MonitorTiming{1s, 2s, 5min, 100ms});
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_TRUE(started);
    ASSERT_TRUE(scanned(*folder));
    ASSERT_TRUE(scanned(*folder));

    write("in/a.pdf", "arrived");
    EXPECT_TRUE(QTest::qWaitFor([this] { return jobs.size() == 1; }, 10000));
    const QStringList said = logText().split('\n').filter("cannot be watched");
    ASSERT_EQ(said.size(), 1) << logText().toStdString();
    EXPECT_TRUE(said[0].endsWith("Hot folder 'Inbox': the source folder " + input +
                                 " cannot be watched (Too many open files); it is listed every 100 ms instead"))
        << said[0].toStdString();
}

// In a folder anyone may write, another user's link is no job: it may lead to
// a file of the runner's that its owner may neither read nor remove.
TEST_F(HotFolderTest, AnotherUsersLinkInASharedFolderIsNoJobAndLoggedOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link is planted as root";
    logText();
    ASSERT_EQ(::chmod(QFile::encodeName(input).constData(), 01777), 0);
    const QString secret = write("private/secret.pdf", "secret");
    ASSERT_TRUE(QFile::link(secret, path("in/planted.pdf")));
    ASSERT_EQ(::lchown(QFile::encodeName(path("in/planted.pdf")).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::link(secret, path("in/own.pdf")));
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    collectJobs(*folder);

    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobSources(), QStringList{"own.pdf"});
    EXPECT_EQ(logText().split('\n').filter("planted.pdf").size(), 1);
    EXPECT_TRUE(logText().contains("Hot folder 'Inbox': " + path("in/planted.pdf") +
                                   " is a link of user nobody (65534), not followed in a folder that others may "
                                   "write, no file to impose"));
}

// The source folder itself reached through such a link is not used: start
// refuses it, and monitoring names it while it is so.
TEST_F(HotFolderTest, SourceFolderReachedThroughAnotherUsersLinkIsNotListed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link is planted as root";
    write("in/a.pdf", "x");
    ASSERT_TRUE(QDir().mkpath(path("shared")));
    ASSERT_EQ(::chmod(QFile::encodeName(path("shared")).constData(), 01777), 0);
    const QString link = path("shared/in");
    ASSERT_TRUE(QFile::link(input, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    const auto folder = inbox();
    folder->setSourceFolder(link);
    folder->setSkipExistingFiles(false);
    collectJobs(*folder);
    const QString refusal =
        "Not following the link " + link + " of user nobody (65534) in a folder that others may write";

    EXPECT_EQ(HotFoldersController::validate(folder->settings()),
              "Error in 'Inbox': source folder '" + link + "' is not used: " + refusal);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    EXPECT_EQ(folder->sourceProblem(), "Inbox: the source folder '" + link + "' cannot be read (" + refusal +
                                           "); monitoring resumes when it can");
    EXPECT_TRUE(jobs.empty());
}

// Anyone who may write to the folder can put them there; reading a FIFO's
// end would wait for a writer that never comes.
TEST_F(HotFolderTest, EntryThatIsNoRegularFileIsNoJobAndLoggedOnce)
{
    logText();
    const QString fifo = path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("in/pipe.pdf")).constData(), 0600), 0);
    QFile::link(fifo, path("in/trap.pdf"));
    QFile::link("/dev/zero", path("in/zero.pdf"));
    QFile::link(path("nowhere.pdf"), path("in/later.pdf"));
    QDir().mkpath(path("in/folder.pdf"));
    write("in/good.pdf", "x");
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    collectJobs(*folder);

    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobSources(), QStringList{"good.pdf"});
    QStringList logged;
    for (const QString& line : logText().split('\n')) {
        if (line.contains("no file to impose"))
            logged.append(line.mid(line.indexOf("Hot folder")));
    }
    const QString prefix = "Hot folder 'Inbox': " + input;
    EXPECT_EQ(logged, QStringList({prefix + "/folder.pdf is a folder, no file to impose",
                                   prefix + "/pipe.pdf is a FIFO, no file to impose",
                                   prefix + "/trap.pdf is a FIFO, no file to impose",
                                   prefix + "/zero.pdf is a device, no file to impose"}));
    EXPECT_FALSE(endsAsPdf(path("in/trap.pdf")));
}

// A folder's names are bytes: names that are no UTF-8 and decode alike are
// still two files, and two jobs.
TEST_F(HotFolderTest, NamesThatAreNoUtf8AreFilesOfTheirOwn)
{
    const QList<QByteArray> names = {"a\xe9.pdf", "a\xff.pdf"};
    for (const QByteArray& name : names) {
        const int file = ::open(QFile::encodeName(input) + '/' + name, O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, name.constData(), size_t(name.size())), name.size());
        ::close(file);
    }
    const auto folder = inbox();
    folder->setSkipExistingFiles(false);
    collectJobs(*folder);

    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    ASSERT_TRUE(scanned(*folder));

    QList<QByteArray> listed;
    for (const ListedEntry& file : HotFolderMonitor::matchingFiles(folder->settings()).files)
        listed.append(file.encodedName);
    EXPECT_EQ(listed, names);
    EXPECT_EQ(jobs.size(), 2u);
    EXPECT_EQ(folder->knownFiles().size(), 2);
}

TEST_F(HotFolderTest, TimestampIsTheDueTimeInLocalTime)
{
    const QDateTime detected(QDate(2024, 5, 17), QTime(10, 0, 0), Qt::LocalTime);
    HotFolderJobSetup setup;
    setup.due = detected.addSecs(90).toUTC();

    EXPECT_EQ(HotFolderJob(setup).timestamp(), "10:01:30");
}

// The watcher fires while a job writes its output into the source folder; a
// scan before the job has noted its output must not make the output a job.
TEST_F(HotFolderTest, OutputOfAJobUnderWayIsNoNewSource)
{
    const auto folder = inbox();
    folder->setTargetFolder(input);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    write("in/a.pdf", "x");
    ASSERT_TRUE(scanned(*folder));
    ASSERT_EQ(jobs.size(), 1u);
    const QString target = jobs[0]->target();
    // As the job holds it.
    const aux::WriteTarget destination(target);

    folder->monitor().knownFiles().notePendingOutput(*jobs[0], true, destination.name());
    ASSERT_TRUE(scanned(*folder));
    write("in/a_Imposed.pdf", "imposed");
    ASSERT_TRUE(scanned(*folder));
    folder->monitor().knownFiles().noteOutput(*jobs[0], true, destination.name(), stateAt(target));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_EQ(jobSources(), QStringList{"a.pdf"});
    EXPECT_EQ(folder->knownFiles(), QStringList({"a.pdf", "a_Imposed.pdf"}));
}

// A job of a later run overwrites its output: that is no new source either,
// while a file someone else puts under the name is.
TEST_F(HotFolderTest, NotedOutputInTheSourceFolderStaysKnownAsItIs)
{
    const auto folder = inbox();
    folder->setTargetFolder(input);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    const QString target = folder->targetPath("a.pdf");
    const aux::WriteTarget destination(target);
    const auto elsewhere = inbox();
    const HotFolderJob job(HotFolderJobSetup{});

    for (const QByteArray& output : {QByteArray("first output"), QByteArray("second output")}) {
        folder->monitor().knownFiles().notePendingOutput(job, true, destination.name());
        write("in/a_Imposed.pdf", output);
        ASSERT_TRUE(scanned(*folder));
        folder->monitor().knownFiles().noteOutput(job, true, destination.name(), stateAt(target));
        ASSERT_TRUE(scanned(*folder));
    }
    folder->monitor().knownFiles().notePendingOutput(job, true, "b_Imposed.pdf");
    folder->monitor().knownFiles().noteOutput(job, true, "b_Imposed.pdf", FileState());
    const QString elsewhereOutput = write("out/a_Imposed.pdf", "elsewhere");
    const aux::WriteTarget elsewhereDestination(elsewhereOutput);
    elsewhere->monitor().knownFiles().noteOutput(job, false, elsewhereDestination.name(), stateAt(elsewhereOutput));
    EXPECT_EQ(folder->knownFiles(), QStringList{"a_Imposed.pdf"});
    EXPECT_EQ(elsewhere->knownFiles(), QStringList());
    EXPECT_TRUE(jobs.empty());

    write("in/a_Imposed.pdf", "a file of someone else's");
    ASSERT_TRUE(scanned(*folder));
    EXPECT_EQ(jobSources(), QStringList{"a_Imposed.pdf"});
}

// A listing may read the folder before a job's output arrives and be taken
// after the job has noted it: the output is not forgotten by that, and is no
// new source when the next listing finds it.
TEST_F(HotFolderTest, OutputNotedAfterAListingReadTheFolderStaysKnown)
{
    const auto folder = inbox();
    folder->setTargetFolder(input);
    collectJobs(*folder);
    ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
    const QString target = folder->targetPath("a.pdf");
    const aux::WriteTarget destination(target);
    const HotFolderJob job(HotFolderJobSetup{});
    folder->monitor().knownFiles().notePendingOutput(job, true, destination.name());

    folder->scan();
    // Its thread has read the folder and left what it found, which is taken
    // only once events are let through.
    ASSERT_TRUE(waitWithoutEvents([] { return QAbstractEventDispatcher::instance()->hasPendingEvents(); }));
    write("in/a_Imposed.pdf", "imposed");
    folder->monitor().knownFiles().noteOutput(job, true, destination.name(), stateAt(target));
    ASSERT_TRUE(scanned(*folder));
    ASSERT_TRUE(scanned(*folder));

    EXPECT_TRUE(jobs.empty()) << jobSources().join(", ").toStdString();
    EXPECT_EQ(folder->knownFiles(), QStringList{"a_Imposed.pdf"});
}

const MonitorTiming timing{std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(60)};

// A writer that pauses halfway leaves a file that stays the same for longer
// than the settling time.
TEST_F(HotFolderTest, FileIsReadyOnceUnchangedForTheSettlingTimeWithThePdfEnd)
{
    const QByteArray pdf = onePagePdf(1);
    const QString file = write("in/a.pdf", pdf.left(pdf.size() * 2 / 5));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);

    EXPECT_EQ(settling.look(start.addSecs(1), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(30), timing), FileSettling::Verdict::Waiting);
    write("in/a.pdf", pdf);
    EXPECT_EQ(settling.look(start.addSecs(31), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(32), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(33), timing), FileSettling::Verdict::Ready);
}

// Damaged PDFs are common, and the imposition repairs them: waiting would
// only hold the file back.
TEST_F(HotFolderTest, DamagedFileWithThePdfEndIsReadyOnceSettled)
{
    const QString file = write("in/a.pdf", QByteArray("%PDF-1.7\n% padding\n") + onePagePdf(1).mid(9));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);

    EXPECT_EQ(settling.look(start.addSecs(1), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(2), timing), FileSettling::Verdict::Ready);
}

TEST_F(HotFolderTest, FileThatStaysIncompleteIsGivenUpAfterTheLimit)
{
    const QByteArray pdf = onePagePdf(1);
    const QString file = write("in/a.pdf", pdf.left(pdf.size() / 2));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);

    EXPECT_EQ(settling.look(start.addSecs(59), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(60), timing), FileSettling::Verdict::Incomplete);
}

// Its job says that it is gone.
TEST_F(HotFolderTest, FileThatWentIsReadyOnceSettled)
{
    const QString file = pdf("in/a.pdf");
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);
    QFile::remove(file);

    EXPECT_EQ(settling.look(start.addSecs(1), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(3), timing), FileSettling::Verdict::Ready);
}

struct WholeCase
{
    const char* name;
    std::function<QByteArray(const QByteArray& pdf)> content;
    bool endsAsPdf;
    bool whole;
};

void PrintTo(const WholeCase& c, std::ostream* out)
{
    *out << c.name;
}

class WholePdfTest : public HotFolderFixture, public testing::WithParamInterface<WholeCase>
{ };

TEST_P(WholePdfTest, TellsTheEndOfAPdfAndAFileCompleteByItsStructure)
{
    const QString file = write("in/a.pdf", GetParam().content(onePagePdf(1)));

    EXPECT_EQ(endsAsPdf(file), GetParam().endsAsPdf);
    EXPECT_EQ(isWholePdf(file), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WholePdfTest,
    testing::Values(
        WholeCase{"Whole", [](const QByteArray& pdf) { return pdf; }, true, true},
        WholeCase{"FollowedByAShortText", [](const QByteArray& pdf) { return pdf + "exit 1\n"; }, true, true},
        WholeCase{"CutBeforeItsEnd", [](const QByteArray& pdf) { return pdf.left(pdf.size() * 2 / 5); }, false, false},
        WholeCase{"CutInItsLastLine", [](const QByteArray& pdf) { return pdf.chopped(3); }, false, false},
        WholeCase{"Empty", [](const QByteArray&) { return QByteArray(); }, false, false},
        // Found only by a search of the whole file.
        WholeCase{"EndFarBeforeTheLastKilobyte", [](const QByteArray& pdf) { return pdf + QByteArray(2048, ' '); },
                  false, false},
        // Its end is there, but the engine reads it only by repairing it.
        WholeCase{"CrossReferencesOffTheirObjects",
                  [](const QByteArray& pdf) { return QByteArray("%PDF-1.7\n% padding\n") + pdf.mid(9); }, true, false}),
    [](const testing::TestParamInfo<WholeCase>& info) { return info.param.name; });

} // namespace
