// The program run as root by a service onto a shared folder that is sticky and
// that anyone may write, such as /tmp: another user plants a link under the
// target's name that leads to a private file. The program's writers follow
// such a link neither from the command line nor in a job.
#include "tests/application/Batch/FolderContents.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using program_test::CommandLineTest;
using program_test::fileBytes;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::Contains;
using ::testing::HasSubstr;

QString refusal(const QString& link)
{
    return QString("Not following the link %1 of user nobody (65534) in a folder that others may write").arg(link);
}

class SharedFolderTest : public CommandLineTest
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "another user's link is planted as root";
        program_test::writeFile(precious, "precious");
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    }

    // The link `name` in the shared folder to the private file, as the user
    // nobody makes it.
    QString plant(const QString& name) const
    {
        const QString link = shared + '/' + name;
        EXPECT_TRUE(QFile::link(precious, link));
        EXPECT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        return link;
    }

    QTemporaryDir folder;
    const QString precious = folder.filePath("private/precious.pdf");
    const QString shared = folder.filePath("shared");
};

TEST_F(SharedFolderTest, TheCommandLineRefusesALinkAnotherUserPlantedInPlaceOfItsOutput)
{
    const QString planted = plant("out.pdf");

    const program_test::ProgramRun run = program_test::runChild(
        {"--impose", "--preset=" + program_test::writePreset(folder.filePath("one-up.fvPreset"), program_test::oneUp),
         program_test::writeSource("in.pdf", 2), planted});

    EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
    EXPECT_THAT(program_test::consoleLines(run),
                Contains("ERROR:       Error: destination file can't be written: " + refusal(planted)));
    EXPECT_EQ(fileBytes(precious), "precious");
    EXPECT_EQ(everythingIn(shared), QStringList{"out.pdf"});
}

TEST_F(SharedFolderTest, AHotFolderJobRefusesALinkAnotherUserPlantedInPlaceOfItsTarget)
{
    const QString input = folder.filePath("in");
    ASSERT_TRUE(QDir().mkpath(input));
    const QString planted = plant("sample_Imposed.pdf");
    MonitoringProgram program({hotFolderEntry(
        input, shared, program_test::writePreset(folder.filePath("one-up.fvPreset"), program_test::oneUp))});
    ASSERT_EQ(program.problem(), "");

    ASSERT_TRUE(QFile::copy(FOLVANE_ROOT "/examples/sample.pdf", input + "/sample.pdf"));

    ASSERT_TRUE(waitUntil([&] { return program.jobStatus(0) == 3; }, 60s)) << program.jobLog(0).toStdString();
    EXPECT_THAT(program.jobLog(0).toStdString(),
                HasSubstr(("Target file can't be written: " + refusal(planted)).toStdString()));
    EXPECT_EQ(fileBytes(precious), "precious");
    EXPECT_EQ(everythingIn(shared), QStringList{"sample_Imposed.pdf"});
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
