// Hot folders whose files stop answering for a while, as a share whose server
// hangs, the interface monitoring them as a print shop leaves it running:
// Stop and Quit release a job that waits on such files, which then starts no
// child and leaves nothing behind; a sweep at the start that answers late
// holds its own folder's jobs until it ends, and no other folder's.
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestFileSystem.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using folvane::test::TestFileSystem;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::AnyOf;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";
const QString preset = FOLVANE_ROOT "/examples/booklet.fvPreset";

class StoppedShareProgramTest : public program_test::MonitoringTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(input));
        ASSERT_TRUE(QDir().mkpath(output));
        ASSERT_TRUE(QDir().mkpath(share));
    }

    // The folder the test file system mirrors.
    const QString share = folder.filePath("share");
    const QString mount = folder.filePath("mnt");
};

// Whether the run started a child that imposes, looked at until the object goes.
class ImpositionsSeen
{
public:
    explicit ImpositionsSeen(const MonitoringProgram& program)
        : m_looking([this, &program] {
            while (!m_done) {
                if (!program.impositions().isEmpty())
                    m_seen = true;
                std::this_thread::sleep_for(10ms);
            }
        })
    {
    }

    ~ImpositionsSeen()
    {
        m_done = true;
        m_looking.join();
    }

    bool any() const { return m_seen; }

private:
    std::atomic_bool m_done{false};
    std::atomic_bool m_seen{false};
    std::thread m_looking;
};

struct StoppedCase
{
    const char* name;
    // Whether the stopped server holds the job's preset, or its output folder.
    bool presetOnShare;
    // Whether the server answers again before Quit, or only once the program has gone.
    bool resumedBeforeQuit;
};

void PrintTo(const StoppedCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoppedJobShareTest : public StoppedShareProgramTest, public testing::WithParamInterface<StoppedCase>
{ };

// The server of the job's preset or output folder stops as the job reaches
// it, before the job's child starts: the job is set aside, and Stop ends
// monitoring all the same. Once the server answers, the job's step ends in
// the steps helper, which goes with the program: no child was started, and
// nothing staged is left.
TEST_P(StoppedJobShareTest, StopReleasesTheJobSetAsideAndQuitDoesNotWait)
{
    if (GetParam().presetOnShare) {
        ASSERT_TRUE(QFile::copy(preset, share + "/booklet.fvPreset"));
    }
    const QStringList shared = everythingIn(share);
    TestFileSystem mirror(mount, share);
    if (!mirror.unavailable().isEmpty())
        GTEST_SKIP() << mirror.unavailable().toStdString();
    MonitoringProgram program({GetParam().presetOnShare ? hotFolderEntry(input, output, mount + "/booklet.fvPreset")
                                                        : hotFolderEntry(input, mount, preset)});
    ASSERT_EQ(program.problem(), "");

    mirror.pause();
    ASSERT_TRUE(QFile::copy(sample, input + "/a.pdf"));
    ASSERT_TRUE(waitUntil([&] { return program.folderProblem().contains("do not answer"); }, 30s))
        << program.jobLog(0).toStdString();
    // Set aside, the job is shown waiting or processing, never ended.
    ASSERT_THAT(program.jobStatus(0), AnyOf(0, 1)) << program.jobLog(0).toStdString();
    {
        const ImpositionsSeen seen(program);
        EXPECT_TRUE(program.stopWithin(10s)) << "monitoring still runs 10 s after Stop";
        // Out of Processing: failed as stopped, or left to the next start.
        EXPECT_NE(program.jobStatus(0), 1) << program.jobLog(0).toStdString();
        if (GetParam().resumedBeforeQuit)
            mirror.resume();
        EXPECT_TRUE(program.quitWithin(10s)) << "the program still runs 10 s after Quit";
        mirror.resume();
        // The steps helper ends once the job's step has.
        EXPECT_TRUE(waitUntil([&] { return program.children().isEmpty(); }, 30s));
        EXPECT_FALSE(seen.any()) << "a child was started after Stop";
    }
    EXPECT_EQ(everythingIn(output), QStringList());
    EXPECT_EQ(everythingIn(share), shared);
}

INSTANTIATE_TEST_SUITE_P(Shares, StoppedJobShareTest,
                         testing::Values(StoppedCase{"PresetAnsweringAgainBeforeQuit", true, true},
                                         StoppedCase{"PresetStillStoppedAtQuit", true, false},
                                         StoppedCase{"OutputAnsweringAgainBeforeQuit", false, true},
                                         StoppedCase{"OutputStillStoppedAtQuit", false, false}),
                         [](const testing::TestParamInfo<StoppedCase>& info) { return info.param.name; });

// The output folder lists late at the start: its folder is shown as not
// answering while the sweep there goes on, its job waits while another
// folder's is imposed, and once the sweep has ended the folder is shown as
// answering and its job runs.
TEST_F(StoppedShareProgramTest, ASweepThatAnswersLateHoldsOnlyItsFolderUntilItEnds)
{
    const QString hold = folder.filePath("hold");
    ASSERT_TRUE(QFile(hold).open(QIODevice::WriteOnly));
    TestFileSystem mirror(mount, share, hold);
    if (!mirror.unavailable().isEmpty())
        GTEST_SKIP() << mirror.unavailable().toStdString();
    const QString otherInput = folder.filePath("other");
    ASSERT_TRUE(QDir().mkpath(otherInput));
    QVariantMap other = hotFolderEntry(otherInput, output, preset);
    other.insert("name", "Other");
    MonitoringProgram program({hotFolderEntry(input, mount, preset), other});
    ASSERT_EQ(program.problem(), "");

    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().contains("do not answer"); }, 30s));
    ASSERT_TRUE(QFile::copy(sample, input + "/a.pdf"));
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 0; }, 30s));
    ASSERT_TRUE(QFile::copy(sample, otherInput + "/b.pdf"));
    EXPECT_TRUE(waitUntil([&] { return program.jobStatus(1) == 2; }, 60s)) << program.jobLog(1).toStdString();
    EXPECT_EQ(program.jobStatus(0), 0) << program.jobLog(0).toStdString();

    ASSERT_TRUE(QFile::remove(hold));
    EXPECT_TRUE(waitUntil([&] { return program.folderProblem().isEmpty(); }, 10s))
        << program.folderProblem().toStdString();
    // The mirror is read-only: the job that runs fails there, saying so.
    EXPECT_TRUE(waitUntil(
        [&] { return program.jobStatus(0) == 3 && program.jobLog(0).contains("Read-only file system"); }, 60s))
        << program.jobLog(0).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
