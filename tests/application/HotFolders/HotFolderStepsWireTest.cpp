// What the hot folders' steps carry between the program and its steps helper,
// through the wire and back.
#include "application/HotFolders/AbandonedSources.h"
#include "application/HotFolders/HotFolderJobSteps.h"
#include "application/HotFolders/ListingStep.h"
#include "tests/application/Steps/StepRoundTrip.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using folvane::test::RoundTrip;
using namespace std::chrono_literals;

// The skip flag and the delay differ from a hot folder's defaults, true and 0, so a field lost on
// the way cannot pass by falling back on its default.
HotFolder::Settings inbox()
{
    HotFolder::Settings folder;
    folder.name = "Inbox";
    folder.preset = "/p/booklet.fvPreset";
    folder.sourceFolder = "/in";
    folder.sourceMask = "*.pdf";
    folder.targetFolder = "/out";
    folder.skipExistingFiles = false;
    folder.delaySec = 7;
    return folder;
}

// Two states made with different inodes differ in nothing else, so a comparison fails if only that
// number is lost. The time in nanoseconds is above 2^53 and would lose digits if it were carried
// as a floating-point number.
FileState aFile(quint64 inode)
{
    FileState state;
    state.exists = true;
    state.regular = true;
    state.size = 1234;
    state.modifiedNs = 1700000000123456789;
    state.device = 42;
    state.inode = inode;
    return state;
}

// The name in bytes holds \xff, which is not valid UTF-8, and differs on purpose from the text
// path. If the wire carried it as text, or rebuilt it from the path, it would come back changed.
HotFolderJobSetup aJob()
{
    HotFolderJobSetup setup;
    setup.hotFolderName = "Inbox";
    setup.source = "/in/a.pdf";
    setup.sourceName = "a\xff.pdf";
    setup.sourceState = aFile(7);
    setup.target = "/out/a_Imposed.pdf";
    setup.folderPreset = "/p/booklet.fvPreset";
    setup.localPresets = true;
    setup.due = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    setup.deleteSourceFiles = true;
    setup.overwriteTargetFiles = false;
    return setup;
}

TEST(HotFolderStepsWireTest, AListingsRequestAndWhatItFoundComeBackAsTheyWent)
{
    // RoundTrip gives an optional that is empty when the message cannot be read back, so each one
    // is asserted before its content is used.
    const std::optional<ListFolder::Request> request = RoundTrip<ListFolder>::request({inbox()});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->folder.sourceFolder, "/in");
    EXPECT_EQ(request->folder.delaySec, 7);
    EXPECT_FALSE(request->folder.skipExistingFiles);

    Listed listed;
    listed.listing.folder = {42, 9, 1700000000, true};
    // The file goes with a full state and the preset flag set, the entry below with a kind and no
    // state, so both shapes of a listed entry are carried.
    listed.listing.files.push_back({"a.pdf", "a.pdf", aFile(7), {}, true});
    listed.listing.others.push_back({"sub.pdf", "sub.pdf", {}, "a folder", false});
    listed.watch = {5, 0};
    listed.watchSeesAll = true;
    const std::optional<Listed> found = RoundTrip<ListFolder>::result(listed);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->listing.files.size(), 1u);
    EXPECT_TRUE(found->listing.files[0].state == aFile(7));
    EXPECT_TRUE(found->listing.files[0].localPreset);
    ASSERT_EQ(found->listing.others.size(), 1u);
    EXPECT_EQ(found->listing.others[0].kind, "a folder");
    EXPECT_EQ(found->watch.watch, 5);
    EXPECT_TRUE(found->watchSeesAll);

    // A listing that failed has no entries, but its message and the watch's error number must both
    // arrive, as they tell of two separate failures.
    Listed failed;
    failed.listing.problem = "Permission denied";
    failed.watch = {-1, 13};
    const std::optional<Listed> refused = RoundTrip<ListFolder>::result(failed);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->listing.problem, "Permission denied");
    EXPECT_EQ(refused->watch.error, 13);
}

TEST(HotFolderStepsWireTest, ALooksRequestAndVerdictComeBackAsTheyWent)
{
    MonitorTiming timing;
    // One limit is a fraction of a second and the other whole seconds. A wire that counted in
    // seconds would turn the 250 ms into 0.
    timing.settling = 250ms;
    timing.incompleteLimit = 4s;
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    const std::optional<LookAtSource::Request> request =
        RoundTrip<LookAtSource>::request({3, "/in/a\xff.pdf", aFile(7), made, made.addSecs(2), timing});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->job, 3u);
    EXPECT_EQ(request->source, QByteArray("/in/a\xff.pdf"));
    EXPECT_EQ(request->now, made.addSecs(2));
    EXPECT_EQ(request->timing.settling, 250ms);
    EXPECT_EQ(request->timing.incompleteLimit, 4s);

    // Both values are tried, since a verdict that got lost and came back as a default would pass
    // for one of them.
    for (const bool mayRun : {false, true}) {
        const std::optional<LookAtSource::Result> verdict = RoundTrip<LookAtSource>::result({mayRun});
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->mayRun, mayRun);
    }
    const std::optional<JobReports> waiting = RoundTrip<LookAtSource>::report(LogAppended{"Waiting for the end"});
    EXPECT_TRUE(waiting && std::holds_alternative<LogAppended>(*waiting));
}

TEST(HotFolderStepsWireTest, ARunsRequestEveryReportAndItsEndComeBackAsTheyWent)
{
    const std::optional<RunHotFolderJob::Request> request =
        RoundTrip<RunHotFolderJob>::request({3, aJob(), {"/bin/f", 90s}});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->job, 3u);
    EXPECT_EQ(request->setup.sourceName, QByteArray("a\xff.pdf"));
    EXPECT_TRUE(request->setup.sourceState == aFile(7));
    EXPECT_EQ(request->setup.target, "/out/a_Imposed.pdf");
    EXPECT_FALSE(request->setup.overwriteTargetFiles);
    EXPECT_EQ(request->child.timeLimit, 90s);

    using Run = RunHotFolderJob;
    // JobBegun goes twice, with a file state and without one, since an absent state has to be
    // carried as well. A kind of report added to the step needs an entry here to be covered.
    const std::vector<Run::Report> reports{LogAppended{"a line"},
                                           StatusSet{1},
                                           LogCleared{},
                                           Run::TargetRenamed{"/out/a_Imposed 1.pdf"},
                                           Run::PendingOutput{true, "a_Imposed.pdf"},
                                           Run::OutputDone{true, "a_Imposed.pdf", aFile(8)},
                                           Run::JobBegun{aFile(7)},
                                           Run::JobBegun{std::nullopt},
                                           Run::SourcePutBack{".a.pdf.kept", aFile(7)}};
    for (const Run::Report& sent : reports) {
        const std::optional<Run::Report> report = RoundTrip<Run>::report(sent);
        ASSERT_TRUE(report);
        // Only the kind of report is compared here, by its place in the variant; the content of
        // one of them is checked below.
        EXPECT_EQ(report->index(), sent.index());
    }
    // The list above sends OutputDone with true, this one with false, and here the flag and the
    // state written are looked at. The variant is asked for its kind first, as std::get throws on
    // the wrong one.
    const std::optional<Run::Report> done = RoundTrip<Run>::report(Run::OutputDone{false, "x.pdf", aFile(8)});
    ASSERT_TRUE(done && std::holds_alternative<Run::OutputDone>(*done));
    EXPECT_FALSE(std::get<Run::OutputDone>(*done).inSourceFolder);
    EXPECT_TRUE(std::get<Run::OutputDone>(*done).written == aFile(8));

    ImpositionProcessResult imposed;
    // The state Done is what ok() has to see again at the other end, and the warning shows that a
    // run that succeeded still brings its warnings along.
    imposed.outcome = {RunOutcome::State::Done, {}, {"a warning"}, false};
    imposed.output = "imposed\n";
    const std::optional<ImpositionProcessResult> end = RoundTrip<Run>::result(imposed);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->ok());
    EXPECT_EQ(end->outcome.warnings, QStringList{"a warning"});
    EXPECT_EQ(end->output, "imposed\n");
}

TEST(HotFolderStepsWireTest, AForgetAndASweepComeBackAsTheyWent)
{
    const std::optional<ForgetSource::Request> forget = RoundTrip<ForgetSource>::request({3});
    ASSERT_TRUE(forget);
    EXPECT_EQ(forget->job, 3u);
    // This result has no fields to compare. What counts is that a message without content is read
    // back as a result and not taken for a failure.
    EXPECT_TRUE(RoundTrip<ForgetSource>::result({}));

    const std::optional<SweepHotFolder::Request> sweep = RoundTrip<SweepHotFolder>::request({inbox()});
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->folder.targetFolder, "/out");
    EXPECT_EQ(sweep->folder.name, "Inbox");
    EXPECT_TRUE(RoundTrip<SweepHotFolder>::result({}));
}

} // namespace
