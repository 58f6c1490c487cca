#include "PDF/Objects/DocumentLock.h"
#include "tests/PDF/Objects/LockProbe.h"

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
