/*
 * Checks how DocumentLock guards a std::mutex that stands for a document: the handle keeps the
 * mutex until it is reset, the holder can be looked up by name, a long wait is logged, and a
 * holder can learn that another thread waits. The contention tests start a second thread with
 * std::async and steer it with promises, so that each check runs while the state it describes
 * lasts. The DocumentLockOrder tests let one thread take several locks; a forbidden order ends the
 * process, so those run as death tests that match the message.
 */
#include "PDF/Objects/DocumentLock.h"
#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Objects/LockProbe.h"
#include "tests/support/LockOrderChecks.h"
#include "tests/support/LogFile.h"
#include "toolbox/LockRank.h"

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
    // The handle is already empty here; a second reset must not unlock the mutex again, which for
    // a std::mutex would be undefined behaviour.
    lock.reset();
}

// A mutex is let go by the thread that took it.
TEST(DocumentLock, WaitsForTheHolder)
{
    std::mutex mutex;
    pdf::DocumentLockPtr first = DocumentLock::acquire(mutex, "First::hold()");
    std::promise<void> started;
    auto second = std::async(std::launch::async, [&] {
        // Set before the acquire, since a blocked thread cannot signal anything. The main thread
        // therefore learns that this one runs, not that it already waits.
        started.set_value();
        const pdf::DocumentLockPtr taken = DocumentLock::acquire(mutex, "Second::wait()");
        // The return value is built before `taken` is destroyed, so the name is read while this
        // thread still holds the mutex.
        return DocumentLock::holder(mutex);
    });
    started.get_future().wait();
    EXPECT_TRUE(lockedElsewhere(mutex));
    first.reset();
    // get() returns after the lambda has ended and its handle is gone, so the mutex is free on the
    // next line.
    EXPECT_EQ(second.get(), "Second::wait()");
    EXPECT_FALSE(lockedElsewhere(mutex));
}

TEST(DocumentLock, HolderIsNamedWhileItHoldsAndInTheLogOfALongWait)
{
    std::mutex mutex;
    EXPECT_EQ(DocumentLock::holder(mutex), "");
    pdf::DocumentLockPtr first = DocumentLock::acquire(mutex, "Preview::render()");
    EXPECT_EQ(DocumentLock::holder(mutex), "Preview::render()");

    folvane::test::logText(); // the log goes to a file from here on
    // The delay is a static setting that outlasts this test, so the last line sets it to five
    // seconds again.
    DocumentLock::setReportDelay(std::chrono::milliseconds(20));
    std::promise<void> taken;
    std::promise<void> release;
    auto second = std::async(std::launch::async, [&] {
        const pdf::DocumentLockPtr lock = DocumentLock::acquire(mutex, "Export::write()");
        taken.set_value();
        release.get_future().wait();
    });
    // `first` has to stay held until the warning shows up, as the wait must pass 20 ms to be
    // reported.
    EXPECT_TRUE(pdf::test::eventually([] {
        return folvane::test::logText().contains(
            "WARNING:     Export::write() has waited more than 20 ms for a document held by Preview::render().");
    }));
    first.reset();
    // `taken` tells that the second thread owns the mutex and `release` keeps it there, so the
    // holder's name can be read without a race.
    taken.get_future().wait();
    EXPECT_EQ(DocumentLock::holder(mutex), "Export::write()");
    release.set_value();
    second.get();
    EXPECT_EQ(DocumentLock::holder(mutex), "");
    // The polling may let the wait run on well past 20 ms, yet it must be reported just once.
    EXPECT_EQ(folvane::test::logText().count("has waited"), 1);
    DocumentLock::setReportDelay(std::chrono::seconds(5));
}

// Work that holds a document and waits for someone else, as a preview render
// waits for the host editor, gives up its wait for a thread that wants the document.
TEST(DocumentLock, ItsHolderAloneLearnsThatAnotherThreadWaitsForTheDocument)
{
    std::mutex document;
    pdf::DocumentLockPtr rendering = DocumentLock::acquire(document, "Preview::renderSingleRequest()");
    EXPECT_FALSE(DocumentLock::wantedElsewhere());
    auto closing = std::async(std::launch::async, [&document] {
        const pdf::DocumentLockPtr taken = DocumentLock::acquire(document, "FileManager::removeSourceFile()");
    });
    // The condition runs on this thread, the holder. The closing thread needs a moment to reach
    // its wait, hence the polling.
    EXPECT_TRUE(pdf::test::eventually([] { return DocumentLock::wantedElsewhere(); }));
    // The document is still wanted at this point, but the asking thread holds nothing and so must
    // be told false.
    EXPECT_FALSE(std::async(std::launch::async, [] { return DocumentLock::wantedElsewhere(); }).get());
    rendering.reset();
    closing.get();
    EXPECT_FALSE(DocumentLock::wantedElsewhere());
}

class DocumentLockOrder : public folvane::test::LockOrderChecks
{ };

// It would wait for itself for ever.
TEST_F(DocumentLockOrder, ADocumentLockTakenAgainByItsHolderAbortsNamingBoth)
{
    // EXPECT_DEATH runs the block in a child process, so the abort does not end the test run. The
    // expected text is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(
        {
            std::mutex document;
            const pdf::DocumentLockPtr rendering = DocumentLock::acquire(document, "Preview::renderSingleRequest()");
            DocumentLock::acquire(document, "MuPDFDocumentColorManager::separationColors()");
        },
        "Lock order violated: MuPDFDocumentColorManager::separationColors\\(\\) takes a document lock that this "
        "thread already holds for Preview::renderSingleRequest\\(\\)\\.");
}

TEST_F(DocumentLockOrder, ADocumentLockUnderALockRankedAfterTheDocumentsAborts)
{
    EXPECT_DEATH(
        {
            std::mutex document;
            toolbox::RankedMutex<std::mutex> colors(toolbox::LockRank::ColorManager, "ColorManager");
            const std::lock_guard held(colors);
            DocumentLock::acquire(document, "ColorManager::collectWhenDirty()");
        },
        "ColorManager::collectWhenDirty\\(\\) takes the document lock while this thread holds the colour manager "
        "lock for ColorManager, which ranks after it\\.");
}

// As the preview draws a mark file's page while it holds the source's lock.
TEST_F(DocumentLockOrder, TheHolderOfASourceMayLockAMarkFileAndThenTheSourceIsFreeAgain)
{
    std::mutex source;
    std::mutex markFile;
    pdf::DocumentLockPtr rendering = DocumentLock::acquire(source, "Preview::renderSingleRequest()");
    pdf::DocumentLockPtr drawing = DocumentLock::acquireMarkFile(markFile, "Streamer::writeImage()");
    // Released in the order of taking, not the reverse, so the mark file is still held when the
    // source goes. Both must leave the thread's record, or the acquire below would abort as a lock
    // taken under one of the same or a later rank.
    rendering.reset();
    drawing.reset();
    const pdf::DocumentLockPtr again = DocumentLock::acquire(source, "Streamer::writeSheet()");
    EXPECT_EQ(DocumentLock::holder(source), "Streamer::writeSheet()");
}

// A thread holding a mark file while it waits for a source would deadlock with the
// preview, which holds the source while it waits for the mark file.
TEST_F(DocumentLockOrder, ASourceLockedByAMarkFilesHolderAbortsNamingBoth)
{
    // The same two ranks as in the test above, taken the other way round.
    EXPECT_DEATH(
        {
            std::mutex source;
            std::mutex markFile;
            const pdf::DocumentLockPtr drawing = DocumentLock::acquireMarkFile(markFile, "Streamer::writeImage()");
            DocumentLock::acquire(source, "Streamer::writeSheet()");
        },
        "Lock order violated: Streamer::writeSheet\\(\\) takes the document lock while this thread holds the mark "
        "file lock for Streamer::writeImage\\(\\), which ranks after it\\.");
}

// Two threads taking two documents in opposite orders would wait for each other.
TEST_F(DocumentLockOrder, TwoDocumentsInOneRankNeverNest)
{
    // These are two different mutexes, so this is not the case of a lock taken again: the equal
    // rank alone is enough to abort.
    EXPECT_DEATH(
        {
            std::mutex first;
            std::mutex second;
            const pdf::DocumentLockPtr held = DocumentLock::acquire(first, "Preview::renderSingleRequest()");
            DocumentLock::acquire(second, "Scanner::scanSingleDocument()");
        },
        "Scanner::scanSingleDocument\\(\\) takes the document lock while this thread holds the document lock for "
        "Preview::renderSingleRequest\\(\\), which is of the same rank\\.");
    EXPECT_DEATH(
        {
            std::mutex first;
            std::mutex second;
            const pdf::DocumentLockPtr held = DocumentLock::acquireMarkFile(first, "Streamer::writeImage()");
            DocumentLock::acquireMarkFile(second, "Streamer::writeImage()");
        },
        "Streamer::writeImage\\(\\) takes the mark file lock while this thread holds the mark file lock for "
        "Streamer::writeImage\\(\\), which is of the same rank\\.");
}
