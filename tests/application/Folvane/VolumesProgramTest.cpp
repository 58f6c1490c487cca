// Hot folders on the volumes print shops bring from other systems, an NTFS or
// exFAT drive: every folder there reads 0777, and neither renames without
// replacing; exFAT gives no file a second name. The program, as a shop leaves
// it running, imposes every PDF, removes the sources it is to remove, and
// leaves nothing hidden there once it has quit; with overwriting off, a file
// that takes the target's name while the child runs stays as it is; a link
// another user plants in a drop folder anyone may write is no job there, as
// it is on a local disk.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/ForeignVolume.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using folvane::test::ForeignVolume;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::HasSubstr;

const QString sample = FOLVANE_ROOT "/examples/sample.pdf";

// The test's folders on a volume, or on the test's own file system.
class VolumesProgramTest : public program_test::CommandLineTest,
                           public testing::WithParamInterface<std::optional<ForeignVolume::Kind>>
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        if (GetParam()) {
            volume = std::make_unique<ForeignVolume>(*GetParam());
            if (!volume->unavailable().isEmpty())
                GTEST_SKIP() << volume->unavailable().toStdString();
        }
        preset = program_test::writePreset(local.filePath("one-up.fvPreset"), program_test::oneUp);
    }

    QString onVolume(const QString& name) const
    {
        const QString path = volume ? volume->filePath(name) : local.filePath("volume/" + name);
        QDir().mkpath(path);
        return path;
    }
    QString volumeFolder() const { return volume ? volume->folder() : local.filePath("volume"); }

    QTemporaryDir local;
    std::unique_ptr<ForeignVolume> volume;
    QString preset;
};

// The volume as the drop folder, with deletion on, and as the output folder.
TEST_P(VolumesProgramTest, EveryPdfIsImposedItsSourceRemovedAndNothingHiddenLeft)
{
    const QString input = onVolume("in");
    const QString output = onVolume("out");
    QVariantMap inbox = hotFolderEntry(input, output, preset);
    inbox.insert("delete-source-files", true);
    MonitoringProgram program({inbox});
    ASSERT_EQ(program.problem(), "");

    for (const QString name : {"a.pdf", "b.pdf", "c.pdf"})
        ASSERT_TRUE(QFile::copy(sample, input + '/' + name));

    ASSERT_TRUE(program.jobsEnded(3));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(program.jobStatus(row), 2) << program.jobLog(row).toStdString();
        EXPECT_THAT(program.jobLog(row).toStdString(), HasSubstr("Source file removed as per the hot folder settings"));
    }
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(everythingIn(input), QStringList());
    EXPECT_EQ(everythingIn(output), QStringList({"a_Imposed.pdf", "b_Imposed.pdf", "c_Imposed.pdf"}));
    EXPECT_EQ(everythingIn(volumeFolder()), QStringList({"in", "out"}));
}

// With the program's defaults (deletion off, overwriting on), the kernel
// forgetting the files sitting in the drop folder, as memory pressure makes
// it do: exFAT gives them new inode numbers, and still none is imposed again.
// A PDF dropped after each time is the listing that would find them.
TEST_P(VolumesProgramTest, AnUnchangedPdfIsImposedOnceThoughTheKernelForgetsItsFile)
{
    const QString input = onVolume("in");
    const QString output = onVolume("out");
    MonitoringProgram program({hotFolderEntry(input, output, preset)});
    ASSERT_EQ(program.problem(), "");
    for (const QString name : {"a.pdf", "b.pdf", "c.pdf"})
        ASSERT_TRUE(QFile::copy(sample, input + '/' + name));
    ASSERT_TRUE(program.jobsEnded(3));
    const QStringList firstOutputs = {"a_Imposed.pdf", "b_Imposed.pdf", "c_Imposed.pdf"};
    std::vector<qint64> written;
    for (const QString& name : firstOutputs)
        written.push_back(QFileInfo(output + '/' + name).lastModified().toMSecsSinceEpoch());

    int jobs = 3;
    for (const QString name : {"d.pdf", "e.pdf"}) {
        const QString forgotten = folvane::test::forgetUnusedInodes();
        if (!forgotten.isEmpty())
            GTEST_SKIP() << forgotten.toStdString();
        ASSERT_TRUE(QFile::copy(sample, input + '/' + name));
        ASSERT_TRUE(program.jobsEnded(++jobs));
    }

    EXPECT_EQ(program.jobStatus(jobs), -1) << program.jobLog(jobs).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(everythingIn(output), firstOutputs + QStringList({"d_Imposed.pdf", "e_Imposed.pdf"}));
    for (int i = 0; i < firstOutputs.size(); ++i)
        EXPECT_EQ(QFileInfo(output + '/' + firstOutputs[i]).lastModified().toMSecsSinceEpoch(), written[size_t(i)])
            << firstOutputs[i].toStdString() << " was written again";
}

// Overwriting off: the target's name is free when the job starts, and a file
// takes it while the child runs. That file stays; the output takes the next
// numbered name, and the log says which.
TEST_P(VolumesProgramTest, AFileThatTakesTheTargetsNameWhileTheChildRunsStays)
{
    const QString input = local.filePath("in");
    ASSERT_TRUE(QDir().mkpath(input));
    const QString output = onVolume("out");
    QVariantMap inbox =
        hotFolderEntry(input, output, program_test::writeSlowPreset(local.filePath("slow.fvPreset"), 1500));
    inbox.insert("overwrite-target-files", false);
    MonitoringProgram program({inbox});
    ASSERT_EQ(program.problem(), "");
    program_test::FolderEvents outputEvents(output);
    ASSERT_TRUE(outputEvents.watching());

    ASSERT_TRUE(QFile::copy(sample, input + "/sample.pdf"));
    // Its folder appears once the job holds its files, right before its child starts.
    ASSERT_TRUE(outputEvents.awaitArrival(program_test::isJobFolder, 60s));
    program_test::writeFile(output + "/sample_Imposed.pdf", "written meanwhile");

    ASSERT_TRUE(program.jobsEnded(1));
    const QString log = program.jobLog(0);
    EXPECT_EQ(program.jobStatus(0), 2) << log.toStdString();
    EXPECT_THAT(log.toStdString(),
                HasSubstr(QString("Changing target file name to avoid overwriting:\n - original target: %1\n - new "
                                  "target: %2\n")
                              .arg(output + "/sample_Imposed.pdf", output + "/sample_Imposed 1.pdf")
                              .toStdString()));
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(program_test::fileBytes(output + "/sample_Imposed.pdf"), "written meanwhile");
    EXPECT_EQ(program_test::fileBytes(output + "/sample_Imposed 1.pdf").left(5), "%PDF-");
    EXPECT_EQ(everythingIn(output), QStringList({"sample_Imposed 1.pdf", "sample_Imposed.pdf"}));
}

// On a local disk the link shows its planter; on NTFS every entry shows the
// owner the mount gives it, root here, whoever made it (exFAT takes no
// links). Either way the link is no job, logged once, and the private file it
// leads to is neither read nor removed.
TEST_P(VolumesProgramTest, ALinkAnotherUserPlantsInADropFolderAnyoneMayWriteIsNoJob)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link is planted as root";
    const QString input = onVolume("in");
    // Every folder on the volumes reads so already.
    if (!volume) {
        ASSERT_EQ(::chmod(QFile::encodeName(input).constData(), 0777), 0);
    }
    const QString output = onVolume("out");
    const QString secret = local.filePath("private/secret.pdf");
    ASSERT_TRUE(QDir().mkpath(local.filePath("private")));
    ASSERT_TRUE(QFile::copy(sample, secret));
    QVariantMap inbox = hotFolderEntry(input, output, preset);
    inbox.insert("delete-source-files", true);
    MonitoringProgram program({inbox});
    ASSERT_EQ(program.problem(), "");

    const QString planted = input + "/x.pdf";
    if (!QFile::link(secret, planted))
        GTEST_SKIP() << "the volume takes no links";
    // Taken where the file system records owners, as nobody would have made it.
    ::lchown(QFile::encodeName(planted).constData(), 65534, 65534);
    const auto linesNaming = [&] {
        return program_test::logEntries(program_test::defaultLog()).filter(planted + " is a link ");
    };
    ASSERT_TRUE(waitUntil([&] { return !linesNaming().isEmpty(); }, 60s));

    EXPECT_THAT(linesNaming().join('\n').toStdString(),
                HasSubstr(", not followed in a folder that others may write, no file to impose"));
    EXPECT_EQ(program.jobStatus(0), -1) << program.jobLog(0).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(program_test::fileBytes(secret), program_test::fileBytes(sample));
    EXPECT_EQ(everythingIn(input), QStringList{"x.pdf"});
    EXPECT_EQ(everythingIn(output), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumesProgramTest,
                         testing::Values(std::nullopt, ForeignVolume::Kind::Ntfs, ForeignVolume::Kind::Exfat),
                         [](const auto& info) { return folvane::test::volumeName(info.param); });

} // namespace
