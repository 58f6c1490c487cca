// What a job is handed of a file that may still be written.
#include "application/HotFolders/FileSettling.h"
#include "application/Basics/WholeFile.h"
#include "tests/application/Batch/SmallPdf.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

#include <stdio.h>
#include <unistd.h>

using namespace folvane::test;

namespace {

const MonitorTiming timing{std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(60)};

class FileSettlingTest : public HotFolderFixture
{ };

// A producer that writes a whole PDF, pauses longer than the settling time
// and then appends an update, as many PDF writers do, keeps the file open all
// the while: the system tells as much to a program that may take leases on
// the file, and the file is not taken until it is closed.
TEST_F(FileSettlingTest, AFileSomeoneStillHasOpenForWritingIsNotTakenHowLongItStaysTheSame)
{
    const QString file = pdf("in/a.pdf");
    QFile producer(file);
    ASSERT_TRUE(producer.open(QIODevice::Append));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);

    EXPECT_EQ(settling.look(start.addSecs(3), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(90), timing), FileSettling::Verdict::Waiting);
    producer.close();
    EXPECT_EQ(settling.look(start.addSecs(91), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(92), timing), FileSettling::Verdict::Ready);
}

// The job imposes the very file that was found settled, whatever took its
// name since; without a look that found it so, the file there now.
TEST_F(FileSettlingTest, TheJobIsHandedTheFileFoundSettled)
{
    const QString file = pdf("in/a.pdf", 1);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);
    ASSERT_EQ(settling.look(start.addSecs(3), timing), FileSettling::Verdict::Ready);
    const QString next = pdf("in/next.tmp", 2);
    ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()), 0);

    const aux::OpenedFile settled = settling.take();
    const aux::OpenedFile now = settling.take();

    ASSERT_TRUE(settled && now);
    EXPECT_EQ(aux::readWholeFile(settled.descriptor.get(), file), onePagePdf(1));
    EXPECT_EQ(aux::readWholeFile(now.descriptor.get(), file), onePagePdf(2));
}

} // namespace
