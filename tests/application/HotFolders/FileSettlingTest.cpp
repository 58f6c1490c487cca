// What a job is handed of a file that may still be written.
#include "application/HotFolders/FileSettling.h"
#include "basics/WholeFile.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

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

using Verdict = FileSettling::Verdict;

struct ContentCase
{
    const char* name;
    // Made of a whole PDF.
    std::function<QByteArray(const QByteArray& pdf)> content;
    // Once settled, and once the incomplete limit has passed.
    Verdict settled;
    Verdict afterTheLimit;
};

void PrintTo(const ContentCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileContentTest : public HotFolderFixture, public testing::WithParamInterface<ContentCase>
{ };

// A writer writes a PDF's header first: a file without one where it belongs
// is no PDF once it has settled, and no end of a PDF is waited for.
TEST_P(FileContentTest, SettledFileIsJudgedByItsStartAndItsEnd)
{
    const QString file = write("in/a.pdf", GetParam().content(onePagePdf(1)));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);

    EXPECT_EQ(settling.look(start.addSecs(1), timing), Verdict::Waiting);
    EXPECT_EQ(settling.look(start.addSecs(3), timing), GetParam().settled);
    EXPECT_EQ(settling.look(start.addSecs(60), timing), GetParam().afterTheLimit);
}

QByteArray cut(const QByteArray& pdf)
{
    return pdf.left(pdf.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, FileContentTest,
    testing::Values(ContentCase{"TextFile", [](const QByteArray&) { return QByteArray("not a PDF at all\n"); },
                                Verdict::NoPdf, Verdict::NoPdf},
                    ContentCase{"HeaderBeyondTheFirstKilobyte",
                                [](const QByteArray& pdf) { return QByteArray(1024, ' ') + cut(pdf); }, Verdict::NoPdf,
                                Verdict::NoPdf},
                    ContentCase{"CutPdf", cut, Verdict::Waiting, Verdict::Incomplete},
                    ContentCase{"HeaderAfterOtherBytes",
                                [](const QByteArray& pdf) { return QByteArray(1000, ' ') + cut(pdf); },
                                Verdict::Waiting, Verdict::Incomplete},
                    ContentCase{"TooShortToTell", [](const QByteArray&) { return QByteArray("%PD"); }, Verdict::Waiting,
                                Verdict::Incomplete},
                    // Whether it is one is the imposition's to tell.
                    ContentCase{"EndOfAPdfWithoutAHeader", [](const QByteArray& pdf) { return pdf.mid(9); },
                                Verdict::Ready, Verdict::Ready}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

// The time the file last changed, for its job's log: once for each state in
// which it waits for the end of a PDF, not at every look, and never for a
// file that has its end or is no PDF.
TEST_F(FileSettlingTest, AWaitForTheEndIsToldOnceForEachStateWithTheTimeTheFileChanged)
{
    const QByteArray whole = onePagePdf(1);
    const QString file = write("in/a.pdf", whole.left(whole.size() / 3));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    FileSettling settling(QFile::encodeName(file), stateAt(file), start);
    const auto lastChange = [&file] {
        return std::optional<QDateTime>(QDateTime::fromMSecsSinceEpoch(stateAt(file).modifiedNs / 1000000, Qt::UTC));
    };

    ASSERT_EQ(settling.look(start.addSecs(1), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), lastChange());
    ASSERT_EQ(settling.look(start.addSecs(5), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), std::nullopt);

    write("in/a.pdf", whole.left(whole.size() * 2 / 3));
    ASSERT_EQ(settling.look(start.addSecs(6), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), lastChange());
    ASSERT_EQ(settling.look(start.addSecs(7), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), std::nullopt);

    write("in/a.pdf", whole);
    ASSERT_EQ(settling.look(start.addSecs(8), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), std::nullopt);
    write("in/a.pdf", "not a PDF at all\n");
    ASSERT_EQ(settling.look(start.addSecs(9), timing), FileSettling::Verdict::Waiting);
    EXPECT_EQ(settling.newWaitForTheEnd(), std::nullopt);
}

} // namespace
