// The interface left monitoring its hot folders, as a print shop runs it.
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Jobs/SamplePreset.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <signal.h>

namespace {

using namespace std::chrono_literals;
using program_test::fileBytes;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::HasSubstr;

using MonitoringProgramTest = program_test::MonitoringTest;

// A PDF copied into the watched folder is imposed by a child into the output
// folder, the job list shows it done with its log, and the run quits at once.
TEST_F(MonitoringProgramTest, APdfCopiedInIsImposedAndShownDone)
{
    ASSERT_TRUE(QDir().mkpath(input));
    MonitoringProgram program({hotFolderEntry(input, output, FOLVANE_ROOT "/examples/booklet.fvPreset")});
    ASSERT_EQ(program.problem(), "");

    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", input + "/sample.pdf"));
    const QString told = "Source file was properly imposed";
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 2 && program.jobLog(0).contains(told); }, 60s))
        << program.jobLog(0).toStdString();
    EXPECT_TRUE(QFile::exists(output + "/sample_Imposed.pdf"));
    EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr(told.toStdString()));
    EXPECT_EQ(QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"sample_Imposed.pdf"});

    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(program.process().exitCode(), 0);
}

// The child refuses a preset whose values cannot be read in one line, which
// the job's log gives as the reason; the earlier output stays, and the folder
// goes on with the next PDF.
TEST_F(MonitoringProgramTest, APresetWhoseValuesCannotBeReadFailsEachJobAndKeepsTheEarlierOutput)
{
    ASSERT_TRUE(QDir().mkpath(input));
    ASSERT_TRUE(QDir().mkpath(output));
    const QString preset = folder.filePath("booklet.fvPreset");
    folvane::test::writeUnreadableSamplePreset(preset);
    const QByteArray earlier = fileBytes(FOLVANE_ROOT "/examples/sample.pdf");
    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", output + "/sample_Imposed.pdf"));
    QVariantMap entry = hotFolderEntry(input, output, preset);
    entry.insert("overwrite-target-files", true);
    MonitoringProgram program({entry});
    ASSERT_EQ(program.problem(), "");

    const QString refusal =
        "Error: preset '" + preset + "' has settings that cannot be read: " + folvane::test::unreadableSheetSize;
    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", input + "/sample.pdf"));
    // The status and the log are asked for apart: wait until both tell the end.
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3 && program.jobLog(0).contains(refusal); }, 60s))
        << program.jobLog(0).toStdString();
    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", input + "/next.pdf"));
    ASSERT_TRUE(program.jobsEnded(2));

    EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr(refusal.toStdString()));
    EXPECT_EQ(program.jobStatus(1), 3);
    EXPECT_TRUE(fileBytes(output + "/sample_Imposed.pdf") == earlier);
    EXPECT_EQ(QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"sample_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

// Written as a producer writes it, at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A text file named as a PDF fails as soon as it has settled, with the
// reason a batch gives for it, long before a file that stays without the end
// of a PDF is given up; the job of a PDF cut in half says, once, that it
// waits for the end and since when the file has not changed.
TEST_F(MonitoringProgramTest, AFileThatIsNoPdfFailsAtOnceAndACutPdfSaysWhatItWaitsFor)
{
    ASSERT_TRUE(QDir().mkpath(input));
    MonitoringProgram program({hotFolderEntry(input, output, FOLVANE_ROOT "/examples/booklet.fvPreset")});
    ASSERT_EQ(program.problem(), "");
    QFile sample(FOLVANE_ROOT "/examples/sample.pdf");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray whole = sample.readAll();

    writeFile(input + "/bad1.pdf", "not a PDF at all\n");
    // Well within the five minutes a file without the end of a PDF is given.
    const QString refused = "Loading file '" + input +
                            "/bad1.pdf' failed, pdf_open_document_with_stream() returned error #2 — the file is not a "
                            "PDF or is damaged\n";
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3 && program.jobLog(0) == refused; }, 30s))
        << program.jobLog(0).toStdString();

    const QString cut = input + "/cut.pdf";
    writeFile(cut, whole.left(whole.size() / 2));
    const QString waiting =
        "Waiting for the end of the PDF: the source file may still be written; it last changed at " +
        QFileInfo(cut).lastModified().toString("yyyy-MM-dd hh:mm:ss") + "\n";
    EXPECT_TRUE(waitUntil([&] { return program.jobLog(1) == waiting; }, 30s)) << program.jobLog(1).toStdString();
    // Looked at again and again meanwhile.
    QThread::sleep(3);
    EXPECT_EQ(program.jobLog(1), waiting);
    EXPECT_EQ(program.jobStatus(1), 0);
    EXPECT_EQ(QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(fileBytes(input + "/bad1.pdf"), "not a PDF at all\n");
    EXPECT_EQ(fileBytes(cut), whole.left(whole.size() / 2));
}

// What the run leaves behind is found once it has ended, wherever it went:
// here a process that the shell the program is run by starts and leaves to
// the program, which knows nothing of it.
TEST_F(MonitoringProgramTest, AProcessTheRunLeavesBehindIsFoundOnceTheRunHasEnded)
{
    ASSERT_TRUE(QDir().mkpath(input));
    MonitoringProgram program({hotFolderEntry(input, output, FOLVANE_ROOT "/examples/booklet.fvPreset")}, {},
                              MonitoringProgram::defaultEnvironment(),
                              {"/bin/sh", "-c", "sleep 120 & exec \"$0\" \"$@\""});
    ASSERT_EQ(program.problem(), "");
    // Beside the steps helper, which ends with the program.
    ASSERT_EQ(program.children().size(), 2);

    EXPECT_TRUE(program.quitWithin(10s));
    QList<qint64> left;
    EXPECT_TRUE(waitUntil([&] { return (left = program.children()).size() == 1; }, 10s));
    for (const qint64 process : left)
        ::kill(pid_t(process), SIGKILL);
}

} // namespace
