// The interface left monitoring its hot folders, as a print shop runs it.
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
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
    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 2; }, 60s)) << program.jobLog(0).toStdString();
    EXPECT_TRUE(QFile::exists(output + "/sample_Imposed.pdf"));
    EXPECT_THAT(program.jobLog(0).toStdString(), HasSubstr("Source file was properly imposed"));
    EXPECT_EQ(QDir(output).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"sample_Imposed.pdf"});

    EXPECT_TRUE(program.quitWithin(10s));
    EXPECT_EQ(program.process().exitCode(), 0);
}

} // namespace
