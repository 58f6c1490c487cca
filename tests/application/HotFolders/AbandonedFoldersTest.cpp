// What the sweep of an output folder takes for the folders of a killed
// program's jobs, and what it leaves.
#include "application/Jobs/ImpositionProcess.h"
#include "application/Jobs/StagedOutput.h"
#include "tests/application/Jobs/FolderContents.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

using folvane::test::TestFileSystem;

// A share that went dead mounted under a job folder's name, with the owner
// and mode a job folder has: opening it to look inside would wait for ever.
TEST(AbandonedFoldersTest, AMountUnderAJobFolderNameIsLeftWithoutAskingIt)
{
    QTemporaryDir folder;
    const QString mountPoint = folder.filePath(".a.pdf.part");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    ASSERT_EQ(::chmod(QFile::encodeName(mountPoint).constData(), 0700), 0);
    TestFileSystem dead(mountPoint);
    if (!dead.unavailable().isEmpty())
        GTEST_SKIP() << dead.unavailable().toStdString();
    const QString left = folder.filePath(".b.pdf.part");
    ASSERT_EQ(::mkdir(QFile::encodeName(left).constData(), 0700), 0);
    QFile log(left + '/' + childLogName);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();

    std::atomic_bool swept{false};
    std::thread sweep([&] {
        StagedOutput::removeAbandoned(folder.path());
        swept = true;
    });
    const bool sweptWhileMounted = QTest::qWaitFor([&] { return swept.load(); }, 30000);
    dead.stop();
    sweep.join();

    EXPECT_TRUE(sweptWhileMounted);
    EXPECT_EQ(folvane::test::everythingIn(folder.path()), QStringList{".a.pdf.part"});
}

} // namespace
