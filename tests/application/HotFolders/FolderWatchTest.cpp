// What the watches of the hot folders hear when the system drops changes.
#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/Jobs/InterfaceObject.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace folvane::test;
using namespace std::chrono_literals;

namespace {

// Only the watches, never a look of its own, make a folder list.
const MonitorTiming lookOnlyWhenAsked{1s, 2s, 5min, 1h, 1h};

// How many changes the system keeps for a reader that has not read them.
int queuedChangesKept()
{
    QFile limit("/proc/sys/fs/inotify/max_queued_events");
    return limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt() : 0;
}

// Two copies in progress in the folder, a write of each in turn: no change is
// the one before it, so the system merges none.
void writeInTurns(const QString& folder, int writes)
{
    const int first =
        ::open(QFile::encodeName(folder + "/first.part").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const int second =
        ::open(QFile::encodeName(folder + "/second.part").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    for (int write = 0; write < writes; ++write)
        ASSERT_EQ(::write(write % 2 == 0 ? first : second, "x", 1), 1);
    ::close(first);
    ::close(second);
}

class FolderWatchTest : public HotFolderFixture
{ };

// A flood of changes in one folder fills the queue and loses a file's arrival
// in every other folder: each folder is listed at once all the same, not at
// its next look, and the log says so once.
TEST_F(FolderWatchTest, ChangesLostInAFloodListEveryFolderAtOnce)
{
    const int kept = queuedChangesKept();
    ASSERT_GT(kept, 0);
    logText();
    constexpr int folderCount = 12;
    std::vector<std::shared_ptr<HotFolder>> folders;
    std::vector<QStringList> arrived(folderCount);
    for (int n = 0; n < folderCount; ++n) {
        const QString source = path(QString("in%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(source));
        auto folder = makeInterfaceObject<HotFolder>();
        folder->setName(QString("Folder %1").arg(n));
        folder->setSourceFolder(source);
        folder->setTargetFolder(output);
        folder->setPreset(preset);
        QObject::connect(folder.get(), &HotFolder::newJob, [&arrived, n](const HotFolderJobPtr& job) {
            arrived[size_t(n)].append(QFileInfo(job->source()).fileName());
        });
        ASSERT_TRUE(monitoring(*folder, lookOnlyWhenAsked));
        folders.push_back(folder);
    }

    // The queue is read on this thread, which reads nothing meanwhile.
    writeInTurns(path("in0"), kept + 2);
    for (int n = 1; n < folderCount; ++n)
        write(QString("in%1/late.pdf").arg(n), "arrived");

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int n = 1; n < folderCount; ++n) {
                if (arrived[size_t(n)] != QStringList{"late.pdf"})
                    return false;
            }
            return true;
        },
        5000));
    EXPECT_EQ(arrived[0], QStringList());
    const QStringList said = logText().split('\n').filter("system keeps");
    ASSERT_EQ(said.size(), 1) << logText().toStdString();
    EXPECT_TRUE(said[0].endsWith("Hot folders: more changes of the watched folders came at once than the system "
                                 "keeps; every watched folder is listed again"))
        << said[0].toStdString();
}

} // namespace
