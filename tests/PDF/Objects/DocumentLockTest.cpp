#include "PDF/Objects/DocumentLock.h"
#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Objects/LockProbe.h"
#include "tests/support/LogFile.h"

#include <gtest/gtest.h>

#include <future>

using pdf::DocumentLock;
using pdf::test::lockedElsewhere;

TEST(DocumentLock, HoldsTheMutexUntilTheHandleGoes)
{
    std::mutex mutex;
    pdf::DocumentLockPtr lock = DocumentLock::acquire(mutex, "PageScanTest::run()");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lockedElsewhere(mutex));
    lock.reset();
    EXPECT_FALSE(lockedElsewhere(mutex));
    lock.reset();
}

TEST(DocumentLock, WaitsForTheHolder)
{
    std::mutex mutex;
    pdf::DocumentLockPtr first = DocumentLock::acquire(mutex, "First::hold()");
    std::promise<void> started;
    auto second = std::async(std::launch::async, [&] {
        started.set_value();
        return DocumentLock::acquire(mutex, "Second::wait()");
    });
    started.get_future().wait();
    EXPECT_TRUE(lockedElsewhere(mutex));
    first.reset();
    pdf::DocumentLockPtr taken = second.get();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(lockedElsewhere(mutex));
}

TEST(DocumentLock, HolderIsNamedWhileItHoldsAndInTheLogOfALongWait)
{
    std::mutex mutex;
    EXPECT_EQ(DocumentLock::holder(mutex), "");
    pdf::DocumentLockPtr first = DocumentLock::acquire(mutex, "Preview::render()");
    EXPECT_EQ(DocumentLock::holder(mutex), "Preview::render()");

    folvane::test::logText(); // the log goes to a file from here on
    DocumentLock::setReportDelay(std::chrono::milliseconds(20));
    auto second = std::async(std::launch::async, [&] { return DocumentLock::acquire(mutex, "Export::write()"); });
    EXPECT_TRUE(pdf::test::eventually([] {
        return folvane::test::logText().contains(
            "WARNING:     Export::write() has waited more than 20 ms for a document held by Preview::render().");
    }));
    first.reset();
    pdf::DocumentLockPtr taken = second.get();
    EXPECT_EQ(DocumentLock::holder(mutex), "Export::write()");
    taken.reset();
    EXPECT_EQ(DocumentLock::holder(mutex), "");
    EXPECT_EQ(folvane::test::logText().count("has waited"), 1);
    DocumentLock::setReportDelay(std::chrono::seconds(5));
}
