// Jobs run on the test's thread, their children the built program unless a
// case needs the stand-in.
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderMonitor.h"
#include "application/HotFolders/WholePdf.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/application/Jobs/SamplePreset.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/application/Jobs/StandIn.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace folvane::test;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// gmock's text matchers take standard strings.
std::string text(const QString& value)
{
    return value.toStdString();
}

// Raw bytes keep a comparison free of any text decoding. A file that cannot be opened gives the
// same empty array as an empty file, so a comparison proves something only against expected bytes
// that are not empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Must stay above the banner: constants of one file are initialised in the order they are defined,
// and the banner is built from this one. The tests also build the WARNING heading from it.
const QString frame = "======================================";
// Parts the job's own messages from the child's log that follows. Tests cut at it with
// QString::section: field 0 is what stands before the banner, field 1 onwards what comes after.
const QString logBanner = frame + "\nImposition log\n" + frame + "\n";

// Keeps a file from being deleted, even by root, while it lives.
class Undeletable
{
public:
    // Sets the immutable attribute, which bars deleting, renaming and writing the file, so the
    // file must have its content already. QProcess::execute gives a nonzero value both when chattr
    // fails and when it cannot be started, and either way the object holds nothing.
    explicit Undeletable(const QString& file)
        : m_file(file)
        , m_holds(QProcess::execute("chattr", {"+i", file}) == 0)
    {
    }
    ~Undeletable()
    {
        // The attribute outlives the process, so without this the file could not be deleted after
        // the test. It is taken off only where this object managed to set it.
        if (m_holds)
            QProcess::execute("chattr", {"-i", m_file});
    }

    // To be asked before the test relies on the protection: on false the file can be deleted as
    // usual, and the test has to be skipped.
    bool holds() const { return m_holds; }

private:
    QString m_file;
    bool m_holds;
};

// An ASSERT leaves only the function it stands in, so a failure here is recorded but the calling
// test goes on. The path must be free, as mkfifo does not replace an existing entry.
void makeFifo(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

class HotFolderJobTest : public HotFolderFixture
{
protected:
    void SetUp() override
    {
        HotFolderFixture::SetUp();
        useProgram();
        QDir().mkpath(output);
    }

    // The job for the PDF in the source folder, made as a scan makes it.
    HotFolderJobPtr jobFor(const QString& name)
    {
        // The PDF is written before the folder is listed, as the job comes from the listing. A
        // test that needs content of its own in the source writes the file itself and calls
        // listedJob directly. Settings of the folder are changed before this call.
        pdf("in/" + name);
        return listedJob(*folder, name);
    }

    // Initialised while the test object is constructed, so before SetUp chooses the program and
    // makes the output folder. Each test gets its own, and may change its settings freely.
    std::shared_ptr<HotFolder> folder = inbox();
};

// One way to spoil a job that would otherwise be complete. The name becomes part of the test's
// name, so it must be unique in the suite and made of letters, digits and underscores.
struct CheckCase
{
    const char* name;
    // Called on a setup whose source, target and preset are already filled in, so a case changes
    // only what it is about, in the setup or on the disk.
    std::function<void(HotFolderJobSetup&)> setUp;
    // The whole log, not a part of it: the test compares for equality.
    QString log;
};

// GoogleTest finds this by the argument's type and so must have it in the same namespace. Without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderJobCheckTest : public HotFolderJobTest, public testing::WithParamInterface<CheckCase>
{ };

// Starts from a valid setup and lets the case break one thing just before the job is made.
// Comparing the whole log is what shows that no child ran, since its output would add to the
// single line; the empty output folder shows that nothing was left there either.
TEST_P(HotFolderJobCheckTest, EndsWithItsOneLineAndNoChild)
{
    HotFolderJobSetup setup;
    setup.source = pdf("in/a.pdf");
    setup.target = output + "/a_Imposed.pdf";
    setup.folderPreset = preset;
    GetParam().setUp(setup);
    HotFolderJob job(setup);

    runJob(job);

    EXPECT_EQ(job.status(), HotFolderJob::Failed);
    EXPECT_EQ(job.log(), GetParam().log);
    EXPECT_EQ(QDir(output).entryList(QDir::Files), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, HotFolderJobCheckTest,
    testing::Values(CheckCase{"SourceVanished", [](HotFolderJobSetup& setup) { QFile::remove(setup.source); },
                              "Source file does not exist\n"},
                    CheckCase{"PresetVanished", [](HotFolderJobSetup& setup) { QFile::remove(setup.folderPreset); },
                              "Preset file does not exist\n"},
                    // A child would wait for a writer of the FIFO.
                    CheckCase{"SourceSwappedForAFifo",
                              [](HotFolderJobSetup& setup) {
                                  // The regular file has to go first, as mkfifo fails on a name in
                                  // use. The setup still names the same path, so only the kind of
                                  // file behind it has changed.
                                  QFile::remove(setup.source);
                                  makeFifo(setup.source);
                              },
                              "Source file is not a regular file\n"},
                    CheckCase{"LocalPresetIsAFifo",
                              [](HotFolderJobSetup& setup) {
                                  // The local preset's name is the full source name with the
                                  // suffix added, here a.pdf.fvPreset. The folder's preset is
                                  // still a sound file, so the expected line also shows that a bad
                                  // local preset fails the job and does not make it fall back on
                                  // the folder's.
                                  setup.localPresets = true;
                                  makeFifo(setup.source + ".fvPreset");
                              },
                              "Preset file is not a regular file\n"},
                    CheckCase{"NoTarget", [](HotFolderJobSetup& setup) { setup.target.clear(); },
                              "Target file is not configured\n"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(HotFolderJobTest, SuccessWithDeletionRemovesTheSource)
{
    folder->setDeleteSourceFiles(true);
    // Puts a file under the target's name. That the target begins with %PDF afterwards then proves
    // it was replaced, and that no targetChanged came proves it was not evaded by a new name.
    write("out/a_Imposed.pdf", "an older result");
    const HotFolderJobPtr job = jobFor("a.pdf");
    QSignalSpy targetChanged(job.get(), &HotFolderJob::targetChanged);

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Done);
    const QString source = path("in/a.pdf");
    const QString target = output + "/a_Imposed.pdf";
    // StartsWith pins the order as well as the words: the three paths, the outcome, the removal of
    // the source, and only then the banner with the child's log.
    EXPECT_THAT(text(job->log()),
                StartsWith(text("Source file: " + source + "\nTarget file: " + target + "\nPreset file: " + preset +
                                "\n\n\n\nSource file was properly imposed\n\n\n\n" +
                                "Source file removed as per the hot folder settings\n\n\n\n" + logBanner)));
    // Looks only behind the first banner, so the sentence must come from the child's part of the
    // log and not from the job's own messages.
    EXPECT_THAT(text(job->log().section(logBanner, 1)), HasSubstr("File successfully imposed"));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_THAT(text(fileText(target)), StartsWith("%PDF"));
    EXPECT_EQ(targetChanged.count(), 0);
}

// The plain name and the one with 1 are both taken, so the search has to go on to "a_Imposed
// 2.pdf". The signal comes once, for the name finally chosen, and not for each name tried. Both
// earlier files must keep their content.
TEST_F(HotFolderJobTest, WithoutOverwritingTheNextFreeNameIsTaken)
{
    folder->setOverwriteTargetFiles(false);
    write("out/a_Imposed.pdf", "first");
    write("out/a_Imposed 1.pdf", "second");
    const HotFolderJobPtr job = jobFor("a.pdf");
    QSignalSpy targetChanged(job.get(), &HotFolderJob::targetChanged);

    runJob(*job);

    const QString renamed = output + "/a_Imposed 2.pdf";
    EXPECT_EQ(job->status(), HotFolderJob::Done);
    EXPECT_EQ(job->target(), renamed);
    EXPECT_EQ(targetChanged.count(), 1);
    EXPECT_THAT(text(job->log()),
                StartsWith(text("Changing target file name to avoid overwriting:\n - original target: " + output +
                                "/a_Imposed.pdf\n - new target: " + renamed + "\n\n\n\nSource file: ")));
    EXPECT_THAT(text(fileText(renamed)), StartsWith("%PDF"));
    EXPECT_EQ(fileText(output + "/a_Imposed.pdf"), "first");
    EXPECT_EQ(fileText(output + "/a_Imposed 1.pdf"), "second");
}

TEST_F(HotFolderJobTest, FailedChildKeepsTheSourceWithDeletionOn)
{
    folder->setDeleteSourceFiles(true);
    // Only the first line looks like a PDF. The file is written here and listed with listedJob,
    // because jobFor would put a sound PDF in the folder.
    const QString source = write("in/damaged.pdf", "%PDF-1.7\nnot a PDF at all\n");
    const HotFolderJobPtr job = listedJob(*folder, "damaged.pdf");

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    // Keeps what follows the WARNING heading. The next check cuts that again at the log banner, so
    // "ERROR:" has to stand in the warning itself; finding it in the full child log further down
    // would not do.
    const QString warning = job->log().section(frame + "\nWARNING!\n" + frame + "\n", 1);
    EXPECT_THAT(text(warning.section(logBanner, 0, 0)), HasSubstr("ERROR:"));
    EXPECT_THAT(text(warning),
                HasSubstr(text("\nSOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED\n\n\n\n" + logBanner)));
    EXPECT_TRUE(QFile::exists(source));
}

// The imposing child removes an existing target first: with the target being
// the source, however the paths name it, that would have been the source.
TEST_F(HotFolderJobTest, TargetThatIsTheSourceIsRefusedWithoutAChild)
{
    // With nothing added to the name, report.pdf gives report.pdf, and the target folder alone
    // decides whether target and source are one file.
    folder->setTargetTemplate("{name}");
    QFile::link(input, path("link"));
    // The folder must exist, as the system resolves "in/sub/.." only through a real "sub".
    QDir().mkpath(path("in/sub"));

    // Three ways to name the source folder: its plain path, a symbolic link to it, and a detour
    // through a subfolder. Comparing paths as text would catch the first and miss the other two.
    for (const QString& targetFolder : {input, path("link"), path("in/sub/..")}) {
        folder->setTargetFolder(targetFolder);
        const HotFolderJobPtr job = jobFor("report.pdf");
        const QString before = fileText(job->source());

        runJob(*job);

        EXPECT_EQ(job->status(), HotFolderJob::Failed) << targetFolder.toStdString();
        EXPECT_EQ(job->log(), "Target file is the same as the source file\n") << targetFolder.toStdString();
        // The message alone would not show that the source survived, so its content is compared
        // with what was read before the run.
        EXPECT_EQ(fileText(job->source()), before) << targetFolder.toStdString();
    }
}

// The job list names the preset the listing found; the job takes the one
// there as it runs, one that arrived after its source too, and its log says
// which.
TEST_F(HotFolderJobTest, LocalPresetBesideTheSourceIsTakenWhenThere)
{
    // The preset gets a name with a space in it, which also gives the folder's preset a name that
    // cannot be mistaken for a source's local one.
    const QString folderPreset = path("Business Cards.fvPreset");
    QFile::rename(preset, folderPreset);
    folder->setPreset(folderPreset);
    folder->setLocalPresets(true);
    const QString localPreset = path("in/report.pdf.fvPreset");
    QFile::copy(folderPreset, localPreset);
    // A near miss: for other.pdf the local preset would be other.pdf.fvPreset. This file lacks the
    // ".pdf", so that job must use the folder's preset.
    QFile::copy(folderPreset, path("in/other.fvPreset"));
    const HotFolderJobPtr withLocal = jobFor("report.pdf");
    const HotFolderJobPtr without = jobFor("other.pdf");
    const HotFolderJobPtr presetLater = jobFor("later.pdf");
    const QString laterPreset = path("in/later.pdf.fvPreset");
    // Copied after the job was made, so the job still shows "Business Cards" as its preset name,
    // while the log of its run names this file.
    QFile::copy(folderPreset, laterPreset);

    // A local preset is shown with its full file name, the folder's preset without its suffix, so
    // the two can be told apart in the list.
    EXPECT_EQ(withLocal->presetName(), "report.pdf.fvPreset");
    EXPECT_EQ(without->presetName(), "Business Cards");
    EXPECT_EQ(presetLater->presetName(), "Business Cards");
    for (const HotFolderJobPtr& job : {withLocal, without, presetLater})
        runJob(*job);

    EXPECT_THAT(text(withLocal->log()), HasSubstr(text("Preset file: " + localPreset + "\n")));
    EXPECT_THAT(text(withLocal->log()), HasSubstr(text("Using preset: " + localPreset)));
    EXPECT_THAT(text(without->log()), HasSubstr(text("Using preset: " + folderPreset)));
    EXPECT_THAT(text(presetLater->log()), HasSubstr(text("Preset file: " + laterPreset + "\n")));
    // The local preset still lies beside the source here; with the setting off it must be passed
    // over.
    folder->setLocalPresets(false);
    EXPECT_EQ(jobFor("report.pdf")->presetPath(), folderPreset);
}

TEST_F(HotFolderJobTest, FailedRemovalOfTheSourceIsReported)
{
    folder->setDeleteSourceFiles(true);
    const HotFolderJobPtr job = jobFor("a.pdf");
    // Taken only once jobFor has written the source, as an immutable file cannot be written. Being
    // declared after the job it is destroyed first, while the job still exists.
    const Undeletable protection(job->source());
    if (!protection.holds())
        GTEST_SKIP() << "this file system cannot keep a file from being deleted";

    runJob(*job);

    // The imposition itself succeeded, so the job counts as done and the failed removal is only
    // told in the log.
    EXPECT_EQ(job->status(), HotFolderJob::Done);
    EXPECT_THAT(
        text(job->log()),
        HasSubstr(text(
            "Source file was properly imposed\n\n\n\nERROR REMOVING THE SOURCE FILE!\nOperation not permitted\n\n\n\n" +
            logBanner)));
    EXPECT_TRUE(QFile::exists(job->source()));
    // Besides the source itself nothing may be left in its folder, such as a file under another
    // name from the attempt to remove it.
    EXPECT_EQ(everythingIn(path("in")), QStringList{"a.pdf"});
}

// The output holds what could be read; whoever checks it needs the source.
TEST_F(HotFolderJobTest, RepairedSourceIsImposedWithTheWarningAndKept)
{
    folder->setDeleteSourceFiles(true);
    // Damage of the kind that can be repaired without loss: the PDF's startxref, the offset of its
    // cross-reference table, is wrong, but the objects are there. The test with cut.pdf further
    // down covers objects that are gone.
    write("in/cut.pdf", withStartxrefOff(samplePdf(), 90));
    const HotFolderJobPtr job = listedJob(*folder, "cut.pdf");

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Done);
    EXPECT_THAT(text(job->log()), HasSubstr(text(frame + "\nWARNING!\n" + frame +
                                                 "\nthe source was damaged and repaired; check the output\n\n\n\n"
                                                 "SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED\n\n\n\n" +
                                                 logBanner)));
    // The job is done, yet the usual sentence of success must be missing, or the log would
    // contradict its own warning.
    EXPECT_FALSE(job->log().contains("properly imposed"));
    EXPECT_TRUE(QFile::exists(job->source()));
    EXPECT_TRUE(isWholePdf(job->target()));
}

// Its sheets would lose the fonts: the earlier output and the source stay.
TEST_F(HotFolderJobTest, SourceRepairedWithObjectsMissingFailsAndKeepsTheEarlierOutputAndTheSource)
{
    folder->setDeleteSourceFiles(true);
    const QByteArray earlier = "an earlier result";
    // Stands under the target's name before the run. Since the job fails, these bytes must still
    // be there, and not the output or a gap.
    write("out/cut_Imposed.pdf", earlier);
    const QByteArray cut = cutSamplePdf(50);
    write("in/cut.pdf", cut);
    const HotFolderJobPtr job = listedJob(*folder, "cut.pdf");

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    EXPECT_THAT(text(job->log()), HasSubstr(text("Error: source file '" + job->source() +
                                                 "' is damaged: 2 objects its pages use are missing")));
    // Compared byte for byte: the repair happens in memory of the run at most, and the damaged
    // source has to stay exactly as it was.
    EXPECT_EQ(bytesOf(job->source()), cut);
    EXPECT_EQ(bytesOf(output + "/cut_Imposed.pdf"), earlier);
}

// The run writes its output before the preflight fails it.
TEST_F(HotFolderJobTest, RunThatFailsAfterWritingLeavesNoFileUnderTheTargetName)
{
    // Written over the preset the folder already names, so no setting has to change for the run to
    // fail.
    writePreflightFailingPreset(preset);
    folder->setDeleteSourceFiles(true);
    const HotFolderJobPtr job = jobFor("a.pdf");

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    EXPECT_FALSE(QFile::exists(job->target()));
    // The output is complete although the run failed, so it is kept for a look as
    // a_Imposed.pdf.failed. Under the target's own name it would pass for a good result.
    EXPECT_TRUE(isWholePdf(job->target() + ".failed"));
    EXPECT_THAT(text(job->log()),
                HasSubstr(text("\n\n\n\nThe output of the failed imposition was moved aside to: " + job->target() +
                               ".failed\n\n\n\nSOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED\n")));
    EXPECT_TRUE(QFile::exists(job->source()));
}

// A child that says it succeeded is not taken at its word.
TEST_F(HotFolderJobTest, OutputThatIsNoWholePdfFailsTheJob)
{
    useStandIn();
    writeScript(preset, {});
    folder->setDeleteSourceFiles(true);
    writeScript(path("in/a.pdf"), {"stdout imposed\\n"});
    const HotFolderJobPtr job = listedJob(*folder, "a.pdf");

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    EXPECT_THAT(text(job->log()), HasSubstr(text(frame + "\nWARNING!\n" + frame +
                                                 "\nTarget file is missing, empty or cannot be opened\n\n\n\n")));
    EXPECT_FALSE(QFile::exists(job->target()));
    EXPECT_TRUE(QFile::exists(job->target() + ".failed"));
    EXPECT_TRUE(QFile::exists(job->source()));
}

// Whoever writes the source folder may rename a corrected file over the
// source, or a FIFO, while its child runs: the child imposes the file the job
// holds, and what took the name stays, whatever it is, to be a job of its own.
TEST_F(HotFolderJobTest, WhatTookTheSourcesNameWhileItsChildRanStaysAndTheFileHeldIsImposed)
{
    useStandIn();
    writeScript(preset, {});
    folder->setDeleteSourceFiles(true);
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a corrected file");
        // Prepared outside the source folder, so the listing finds only a.pdf and the rename puts
        // the replacement in place in one step.
        const QString replacement = fifo ? path("fifo") : write("corrected.tmp", onePagePdf(2));
        if (fifo)
            makeFifo(replacement);
        // The "this->" is needed: the new variable's name already hides the fixture's function of
        // the same name in its own initialiser.
        const QString source = this->source("in/a.pdf", {"rename " + replacement + " " + path("in/a.pdf")});
        // Has to be read before the run, since afterwards the path leads to the replacement.
        const QByteArray imposed = bytesOf(source);
        const HotFolderJobPtr job = listedJob(*folder, "a.pdf");

        runJob(*job);

        EXPECT_EQ(job->status(), HotFolderJob::Done);
        EXPECT_EQ(bytesOf(job->target()), imposed);
        EXPECT_THAT(text(job->log()), HasSubstr("\n\n\n\nSOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT "
                                                "HAS TAKEN ITS NAME SINCE IT WAS OPENED\n\n\n\n"));
        EXPECT_EQ(everythingIn(input), QStringList{"a.pdf"});
        // The entry is looked at without opening it, as opening a FIFO to read would wait for a
        // writer. Only when it is the corrected file are its bytes read.
        struct stat left = {};
        ASSERT_EQ(::lstat(QFile::encodeName(source).constData(), &left), 0);
        if (fifo)
            EXPECT_TRUE(S_ISFIFO(left.st_mode));
        else
            EXPECT_EQ(bytesOf(source), onePagePdf(2));
        // Clears the name for the second round, whose listing must find a new source and not the
        // leftover of the first.
        QFile::remove(source);
    }
}

// Its name cannot be written as text, but the file is there: it is opened by
// the bytes of its name, and the names shown, the target's among them, have
// U+FFFD where a byte cannot be decoded.
TEST_F(HotFolderJobTest, ASourceWhoseNameIsNoValidUtf8IsImposedAndRemoved)
{
    folder->setDeleteSourceFiles(true);
    // Neither \xe9 nor \xff forms a valid UTF-8 sequence here, so decoding the name loses both
    // bytes and encoding it again does not give them back.
    const QByteArray name = "job\xe9\xff.pdf";
    const QByteArray bytes = onePagePdf(1);
    // Made with the system call, which takes the name as bytes; a QString path could not carry
    // them.
    const int file = ::open((QFile::encodeName(input) + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(file);
    HotFolderJobSetup setup;
    setup.source = input + '/' + QFile::decodeName(name);
    // The bytes that find the file. The text path set above has U+FFFD in place of the two bytes
    // and names no entry in the folder.
    setup.sourceName = name;
    setup.target = folder->targetPath(QFile::decodeName(name));
    setup.folderPreset = preset;
    setup.deleteSourceFiles = true;
    HotFolderJob job(setup);

    runJob(job);

    EXPECT_EQ(job.status(), HotFolderJob::Done) << text(job.log());
    // Each of the two bytes becomes one U+FFFD, which is ef bf bd in UTF-8, hence two of them in
    // the target's name.
    EXPECT_EQ(job.target(), output + QString::fromUtf8("/job\xef\xbf\xbd\xef\xbf\xbd_Imposed.pdf"));
    EXPECT_EQ(everythingIn(output), QStringList{QString::fromUtf8("job\xef\xbf\xbd\xef\xbf\xbd_Imposed.pdf")});
    EXPECT_THAT(text(job.log()), HasSubstr("Source file removed as per the hot folder settings"));
    // The removal too has to go by the bytes; by the text name it would find nothing and the
    // source would remain.
    EXPECT_EQ(everythingIn(input), QStringList());
}

// Anyone may put entries in the folder, and someone planted a link to a file
// only the program's user may read: it is not followed, neither read nor
// removed, and the job says whose link it is.
TEST_F(HotFolderJobTest, AnotherUsersLinkInASharedSourceFolderIsNeitherReadNorRemoved)
{
    // Giving the link to another user with lchown takes root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's link is planted as root";
    folder->setDeleteSourceFiles(true);
    const QString secret = pdf("private/secret.pdf");
    const QByteArray before = bytesOf(secret);
    // Makes the folder writable for others, which the expected message gives as part of the reason
    // for refusing the link.
    ASSERT_EQ(::chmod(QFile::encodeName(input).constData(), 0777), 0);
    const QString link = input + "/x.pdf";
    ASSERT_TRUE(QFile::link(secret, link));
    // lchown changes the owner of the link itself, where chown would follow it and change the
    // secret file. The message expected below needs the system to know user 65534 as "nobody".
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    // Made when a file had the name.
    const HotFolderJobPtr job = folder->monitor().makeJob(ListedEntry{"x.pdf", "x.pdf", {}, {}});

    runJob(*job);

    EXPECT_EQ(job->status(), HotFolderJob::Failed);
    EXPECT_EQ(job->log(), "Source file can't be read: Not following the link " + link +
                              " of user nobody (65534) in a folder that others may write\n");
    EXPECT_EQ(bytesOf(secret), before);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(everythingIn(output), QStringList());
}

} // namespace
