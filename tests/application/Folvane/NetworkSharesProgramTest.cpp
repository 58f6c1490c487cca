// Hot folders on network shares, each served by a real server on 127.0.0.1
// and reached through its client in user space, as a print shop reaches them
// where the kernel has no client of its own: the program, as a shop leaves it
// running, imposes every PDF once and whole, removes the sources it is to
// remove, trusts no inode number the share hands out anew, leaves nothing of
// its own on the share, and lets neither another folder nor Quit wait for a
// server that has stopped.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/FolderEvents.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/MonitoringProgram.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/NetworkShare.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <map>
#include <memory>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using folvane::test::everythingIn;
using folvane::test::NetworkShare;
using program_test::hotFolderEntry;
using program_test::MonitoringProgram;
using program_test::waitUntil;
using ::testing::HasSubstr;

// Even: a one-up job's output has as many pages.
constexpr int sourcePages = 4;
const QStringList threeSources = {"a.pdf", "b.pdf", "c.pdf"};

struct ShareCase
{
    NetworkShare::Kind kind;
    bool deleteSources;
};

std::string caseName(const testing::TestParamInfo<ShareCase>& info)
{
    return folvane::test::shareName(info.param.kind) + (info.param.deleteSources ? "DeletingSources" : "");
}

// Sorted, as a folder's entries are listed.
QStringList imposedNames(const QStringList& sources)
{
    QStringList names;
    for (const QString& source : sources)
        names.append(QFileInfo(source).completeBaseName() + "_Imposed.pdf");
    names.sort();
    return names;
}

// The drop and output folders on the share, a one-up preset on the local disk.
class NetworkSharesProgramTest : public program_test::CommandLineTest, public testing::WithParamInterface<ShareCase>
{
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        share = std::make_unique<NetworkShare>(GetParam().kind);
        if (!share->unavailable().isEmpty())
            GTEST_SKIP() << share->unavailable().toStdString();
        input = share->filePath("in");
        output = share->filePath("out");
        ASSERT_TRUE(QDir().mkpath(input));
        ASSERT_TRUE(QDir().mkpath(output));
        preset = program_test::writePreset(local.filePath("one-up.fvPreset"), program_test::oneUp);
    }

    QVariantMap inbox() const
    {
        QVariantMap folder = hotFolderEntry(input, output, preset);
        folder.insert("delete-source-files", GetParam().deleteSources);
        return folder;
    }

    // The folder as the server keeps it: what is really on the share.
    QString onServer(const QString& name) const { return QDir(share->serverFolder()).filePath(name); }

    void dropIn(const QString& name) const { program_test::writeFile(input + '/' + name, source); }

    // Every row done, and no further one: a job made twice for one arrival
    // is queued before, or together with, a file dropped after it.
    void expectEachImposedOnce(MonitoringProgram& program, int jobs)
    {
        dropIn("last.pdf");
        ASSERT_TRUE(program.jobsEnded(jobs + 1));
        for (int row = 0; row <= jobs; ++row)
            EXPECT_EQ(program.jobStatus(row), 2) << program.jobLog(row).toStdString();
        EXPECT_EQ(program.jobStatus(jobs + 1), -1) << program.jobLog(jobs + 1).toStdString();
    }

    // Whole: every page of its source is there.
    static void expectWhole(const QString& path)
    {
        const program_test::ImposedPdf imposed = program_test::readImposedPdf(path);
        EXPECT_TRUE(imposed.valid) << path.toStdString();
        EXPECT_EQ(imposed.pages, sourcePages) << path.toStdString();
    }

    // Everything hidden anywhere on the share, as the server sees it.
    QStringList hiddenOnServer() const
    {
        QStringList hidden;
        QDirIterator entries(share->serverFolder(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (entries.fileName().startsWith('.'))
                hidden.append(QDir(share->serverFolder()).relativeFilePath(path));
        }
        return hidden;
    }

    QTemporaryDir local;
    std::unique_ptr<NetworkShare> share;
    QString input;
    QString output;
    QString preset;
    const QByteArray source = program_test::sourcePdf(sourcePages);
};

class NetworkSharesDeletionTest : public NetworkSharesProgramTest
{ };

TEST_P(NetworkSharesDeletionTest, EveryPdfIsImposedOnceAndNothingHiddenIsLeft)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    for (const QString& name : threeSources)
        dropIn(name);

    ASSERT_TRUE(program.jobsEnded(3));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(program.jobStatus(row), 2) << program.jobLog(row).toStdString();
        if (GetParam().deleteSources) {
            EXPECT_THAT(program.jobLog(row).toStdString(),
                        HasSubstr("Source file removed as per the hot folder settings"));
        }
    }
    expectEachImposedOnce(program, 3);
    EXPECT_TRUE(program.quitWithin(10s));

    const QStringList sources = threeSources + QStringList{"last.pdf"};
    EXPECT_EQ(everythingIn(onServer("in")), GetParam().deleteSources ? QStringList() : sources);
    EXPECT_EQ(everythingIn(onServer("out")), imposedNames(sources));
    EXPECT_EQ(everythingIn(share->serverFolder()), QStringList({"in", "out"}));
    for (const QString& name : imposedNames(threeSources))
        expectWhole(onServer("out/" + name));
}

INSTANTIATE_TEST_SUITE_P(Shares, NetworkSharesDeletionTest,
                         testing::Values(ShareCase{NetworkShare::Kind::Samba, false},
                                         ShareCase{NetworkShare::Kind::Samba, true},
                                         ShareCase{NetworkShare::Kind::Ssh, false},
                                         ShareCase{NetworkShare::Kind::Ssh, true}),
                         caseName);

// Once the kernel forgets them, the share gives the unchanged sources, and the
// outputs beside them, new inode numbers: they are the files imposed.
TEST_P(NetworkSharesProgramTest, NothingIsImposedAgainWhenTheKernelForgetsTheFiles)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    for (const QString& name : threeSources)
        dropIn(name);
    ASSERT_TRUE(program.jobsEnded(3));
    // The server's own disk keeps its numbers: an output replaced has a new one.
    std::map<QString, ino_t> outputs;
    for (const QString& name : imposedNames(threeSources)) {
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(onServer("out/" + name)).constData(), &status), 0);
        outputs[name] = status.st_ino;
    }

    // A file dropped after each time: the folder has been listed since.
    for (int round = 0; round < 2; ++round) {
        if (const QString problem = share->dropCaches(); !problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
        dropIn(QString("after-%1.pdf").arg(round));
        ASSERT_TRUE(program.jobsEnded(4 + round));
    }

    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(program.jobStatus(row), 2) << program.jobLog(row).toStdString();
    EXPECT_EQ(program.jobStatus(5), -1) << program.jobLog(5).toStdString();
    EXPECT_TRUE(program.quitWithin(10s));
    for (const auto& [name, inode] : outputs) {
        struct stat status = {};
        EXPECT_EQ(::stat(QFile::encodeName(onServer("out/" + name)).constData(), &status), 0);
        EXPECT_EQ(status.st_ino, inode) << name.toStdString() << " was written again";
    }
    EXPECT_EQ(everythingIn(onServer("out")), imposedNames(threeSources + QStringList{"after-0.pdf", "after-1.pdf"}));
}

// The server stops as a job's files are being staged on the share: another
// folder's PDF is imposed meanwhile, Quit ends the program, and once the
// server answers again nothing of that job is left there.
TEST_P(NetworkSharesProgramTest, AStoppedServerHoldsNeitherAnotherFolderNorQuit)
{
    const QString otherInput = local.filePath("other-in");
    const QString otherOutput = local.filePath("other-out");
    ASSERT_TRUE(QDir().mkpath(otherInput));
    ASSERT_TRUE(QDir().mkpath(otherOutput));
    QVariantMap other = hotFolderEntry(otherInput, otherOutput, preset);
    other.insert("name", "Other");
    MonitoringProgram program({inbox(), other});
    ASSERT_EQ(program.problem(), "");
    // Watched where the server keeps it, which asks nothing of the share.
    program_test::FolderEvents staged(onServer("out"));
    ASSERT_TRUE(staged.watching());

    dropIn("a.pdf");
    ASSERT_TRUE(staged.awaitArrival(program_test::isJobFolder, 60s));
    share->pause();
    program_test::writeFile(otherInput + "/b.pdf", source);

    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(otherOutput + "/b_Imposed.pdf"); }, 30s));
    expectWhole(otherOutput + "/b_Imposed.pdf");
    program.call("quit");
    const bool ended = program.process().waitForFinished(10000);
    share->resume();

    EXPECT_TRUE(ended) << "the program still runs 10 s after Quit";
    EXPECT_TRUE(ended || program.process().waitForFinished(120000));
    EXPECT_TRUE(waitUntil([&] { return hiddenOnServer().isEmpty(); }, 30s))
        << hiddenOnServer().join(", ").toStdString();
    EXPECT_EQ(everythingIn(onServer("in")), QStringList{"a.pdf"});
}

// Copied in slowly, in pieces shorter apart than the settling time, the PDF
// ends as one of fewer pages for a moment before its update comes; a name
// with spaces and letters beyond ASCII is kept.
TEST_P(NetworkSharesProgramTest, ASlowCopyAndAnUnusualNameAreEachImposedOnceAndWhole)
{
    MonitoringProgram program({inbox()});
    ASSERT_EQ(program.problem(), "");
    const QString unusual = QString::fromUtf8("Plan für Zoë – Ørsted.pdf");
    dropIn(unusual);

    const QByteArray first = program_test::sourcePdf(1);
    const QByteArray whole = first + program_test::pagesAddedByAnUpdate(first, 1, sourcePages);
    QFile slow(input + "/slow.pdf");
    ASSERT_TRUE(slow.open(QIODevice::WriteOnly));
    ASSERT_EQ(slow.write(first), first.size());
    ASSERT_TRUE(slow.flush());
    constexpr int pieces = 8;
    const QByteArray rest = whole.mid(first.size());
    for (int piece = 0; piece < pieces; ++piece) {
        QThread::msleep(500);
        const int from = piece * rest.size() / pieces;
        const QByteArray bytes = rest.mid(from, (piece + 1) * rest.size() / pieces - from);
        ASSERT_EQ(slow.write(bytes), bytes.size());
        ASSERT_TRUE(slow.flush());
    }
    slow.close();

    ASSERT_TRUE(program.jobsEnded(2));
    expectEachImposedOnce(program, 2);
    EXPECT_TRUE(program.quitWithin(10s));

    EXPECT_EQ(everythingIn(onServer("out")), imposedNames({"last.pdf", unusual, "slow.pdf"}));
    expectWhole(onServer("out/slow_Imposed.pdf"));
    expectWhole(onServer("out/" + imposedNames({unusual}).first()));
}

INSTANTIATE_TEST_SUITE_P(Shares, NetworkSharesProgramTest,
                         testing::Values(ShareCase{NetworkShare::Kind::Samba, false},
                                         ShareCase{NetworkShare::Kind::Ssh, false}),
                         caseName);

} // namespace
