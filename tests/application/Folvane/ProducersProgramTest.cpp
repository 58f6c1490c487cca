// Hot folders that delete their sources, fed by producers as print shops have
// them: a customer who sends a corrected file under the same name the moment
// a job ends, and PDF writers that append an update to a file they wrote
// whole. Whatever the producer does around a job's end, no version of the
// file is lost, and the last one is imposed. The interface is left
// monitoring, every job imposed by a real child.
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using program_test::fileBytes;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::readImposedPdf;
using program_test::sourcePdf;
using program_test::waitUntil;

class ProducersProgramTest : public program_test::MonitoringTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(input));
        ASSERT_TRUE(QDir().mkpath(output));
        outputEvents = std::make_unique<program_test::FolderEvents>(output);
    }

    QVariantMap inbox() const
    {
        QVariantMap folder = hotFolderEntry(
            input, output, program_test::writePreset(this->folder.filePath("one-up.fvPreset"), program_test::oneUp));
        folder.insert("delete-source-files", true);
        return folder;
    }

    // Written under another name, then renamed over the source's, as a
    // producer that never shows a file half written does.
    void send(const QByteArray& bytes) const
    {
        program_test::writeFile(input + "/job.tmp", bytes);
        ASSERT_EQ(::rename(QFile::encodeName(input + "/job.tmp").constData(), QFile::encodeName(source).constData()),
                  0);
    }

    // Waits until a job's child has written its output into the job's folder,
    // and returns at once then: the child is ending, and its job is about to
    // check and commit the output and remove its source. A job that is done
    // before its folder can be watched is waited for no longer. The job has
    // yet to begin: its source must settle first, so what came before is
    // forgotten.
    void awaitChildsOutput() const
    {
        outputEvents->forget();
        QByteArray jobFolder;
        ASSERT_TRUE(outputEvents->awaitArrival(
            [&jobFolder](const QByteArray& name) { return program_test::isJobFolder(jobFolder = name); }, 60s));
        const QString folder = output + '/' + QFile::decodeName(jobFolder);
        program_test::FolderEvents inJobFolder(folder);
        if (!inJobFolder.watching() || QFileInfo::exists(folder + "/job_Imposed.pdf"))
            return;
        ASSERT_TRUE(inJobFolder.awaitArrival([](const QByteArray& name) { return name == "job_Imposed.pdf"; }, 60s));
    }

    // The source has gone from its folder and the output holds that many pages.
    bool imposedAndRemoved(int pages) const
    {
        return waitUntil(
            [&] { return everythingIn(input).isEmpty() && readImposedPdf(output + "/job_Imposed.pdf").pages == pages; },
            60s);
    }

    const QString source = input + "/job.pdf";
    std::unique_ptr<program_test::FolderEvents> outputEvents;
};

// The job has imposed its source and is checking and committing the output
// when the customer's corrected file takes the source's name: the source is
// removed only while its name still holds the file imposed, so the corrected
// file stays, and is the next job.
TEST_F(ProducersProgramTest, ACorrectedFileSentAsTheJobEndsIsImposedNext)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Even numbers of pages: the output's sheets have two sides.
        const int pages = 200 + 4 * round;
        send(sourcePdf(pages));
        awaitChildsOutput();
        send(sourcePdf(pages + 2));

        EXPECT_TRUE(imposedAndRemoved(pages + 2)) << program.jobLog(2 * round + 1).toStdString();
        EXPECT_EQ(program.jobStatus(2 * round), 2) << program.jobLog(2 * round).toStdString();
        EXPECT_EQ(program.jobStatus(2 * round + 1), 2) << program.jobLog(2 * round + 1).toStdString();
    }
    EXPECT_TRUE(program.quitWithin(10s));
}

// A writer that writes a whole PDF, pauses longer than the settling time with
// the file open, then appends an update to it: the program, which may take
// leases, sees the file still open for writing, and imposes it only once it
// is done.
TEST_F(ProducersProgramTest, AWriterThatPausesWithItsFileOpenHasTheWholeFileImposed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the producer's file is another user's here, which a lease tells nothing of";
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    const QByteArray firstPart = sourcePdf(2);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QFile producer(source);
        ASSERT_TRUE(producer.open(QIODevice::WriteOnly));
        ASSERT_EQ(producer.write(firstPart), firstPart.size());
        ASSERT_TRUE(producer.flush());
        // The writer's pause, longer than the settling time.
        QThread::sleep(4);
        const QByteArray update = program_test::pagesAddedByAnUpdate(firstPart, 2, 40);
        ASSERT_EQ(producer.write(update), update.size());
        producer.close();

        EXPECT_TRUE(imposedAndRemoved(40)) << program.jobLog(round).toStdString();
        EXPECT_EQ(program.jobStatus(round), 2) << program.jobLog(round).toStdString();
        EXPECT_EQ(program.jobStatus(round + 1), -1) << program.jobLog(round + 1).toStdString();
        ASSERT_TRUE(QFile::remove(output + "/job_Imposed.pdf"));
    }
    EXPECT_TRUE(program.quitWithin(10s));
}

// A writer that opens the file again to append its update as the job of the
// first part ends, a moment later each time: the update lands while the job
// checks its source or its output, before the source is removed, and is
// imposed then as a job of its own, or after, and finds no file to append to.
TEST_F(ProducersProgramTest, AnUpdateAppendedAsTheJobEndsIsNeverLost)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    const QByteArray firstPart = sourcePdf(200);
    const QByteArray update = program_test::pagesAddedByAnUpdate(firstPart, 200, 240);
    for (const int later : {0, 1, 2, 4, 8, 16, 32, 64}) {
        SCOPED_TRACE(later);
        QFile::remove(output + "/job_Imposed.pdf");
        send(firstPart);
        awaitChildsOutput();
        // The writer's moment, not a limit of the program's.
        QThread::msleep(static_cast<unsigned long>(later));
        const int appending = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_APPEND);
        const bool appended = appending >= 0;
        if (appended) {
            ASSERT_EQ(::write(appending, update.constData(), size_t(update.size())), update.size());
            ::close(appending);
        } else {
            ASSERT_EQ(errno, ENOENT);
        }

        EXPECT_TRUE(imposedAndRemoved(appended ? 240 : 200)) << (appended ? "appended" : "too late to append");
    }
    EXPECT_TRUE(program.quitWithin(10s));
}

} // namespace
