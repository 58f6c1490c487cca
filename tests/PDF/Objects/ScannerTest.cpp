/*
 * Tests how documents are scanned in steps of 100 pages, by a background loop in the interface
 * modes or on request in a command-line run. LoggedDocument writes each scan call to a shared
 * ScanLog before passing it on, and the tests compare that log with the expected steps. start()
 * must run first, since it picks the mode and initialises the services that provide the scanner.
 * Tests with a loop wait through eventually() and read the scan state under the document's lock,
 * because the loop works on another thread.
 */
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "tests/PDF/Objects/Eventually.h"
#include "tests/PDF/Objects/FakeLibrary.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>

using namespace pdf;
using pdf::test::eventually;
using pdf::test::FakeDocument;
using pdf::test::fakePage;
using pdf::test::FakePageSpec;

namespace {

// The scan steps of every document, in the order they ran.
class ScanLog
{
public:
    void add(const std::string& name, std::int32_t count)
    {
        // The loop's thread adds steps while the test's thread reads them, so both sides take the
        // lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.emplace_back(name, count);
    }
    // Returns a copy made under the lock, so the caller can count or compare while scanning goes
    // on.
    std::vector<std::pair<std::string, std::int32_t>> steps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::int32_t>> m_steps;
};

class LoggedDocument : public FakeDocument
{
public:
    LoggedDocument(std::string name, std::size_t pages, ScanLog& log)
        : FakeDocument(std::vector<FakePageSpec>(pages, fakePage({0, 0, 600, 800})))
        , m_name(std::move(name))
        , m_log(log)
    {
    }

    std::string getFilename() const override { return m_name; }
    bool scanNextNPages(std::int32_t count) override
    {
        // Logged before the scan runs, so a step that fails is counted as a try.
        m_log.add(m_name, count);
        return FakeDocument::scanNextNPages(count);
    }

private:
    std::string m_name;
    // Held by reference, so the log has to outlive its documents, including those still queued in
    // the scanner.
    ScanLog& m_log;
};

// The scan state as another thread sees it: read under the document's lock.
bool scanComplete(IPDFDocument& document)
{
    const DocumentLockPtr lock = DocumentLock::acquire(document.getMutex(), "ScannerTest::scanComplete()");
    return document.isScanComplete();
}

class ScannerTest : public ::testing::Test
{
protected:
    void start(ServiceHooks::eRunMode mode)
    {
        // The mode and the engine factory must be in place before init(), which makes the engine
        // and the scanner from them.
        ServiceHooks::instance().runMode = mode;
        pdf::test::installFakeEngine();
        Services::instance().init(Services::inProcessEngine, "");
        scanner = Services::scanner();
        ASSERT_TRUE(scanner);
    }

    void TearDown() override { Services::instance().finalize(); }

    // Two documents, the one at the lower address first.
    std::pair<std::shared_ptr<LoggedDocument>, std::shared_ptr<LoggedDocument>> twoDocuments(std::size_t pages)
    {
        auto a = std::make_shared<LoggedDocument>("a.pdf", pages, log);
        auto b = std::make_shared<LoggedDocument>("b.pdf", pages, log);
        // std::less gives a reliable order even for pointers to unrelated objects, which the plain
        // < operator does not promise. The pointers are compared as IPDFDocument, not as the
        // derived class.
        if (std::less<IPDFDocument*>()(b.get(), a.get()))
            std::swap(a, b);
        return {a, b};
    }

    // One of the three pages is marked broken, so scanning throws and the document never becomes
    // complete.
    std::shared_ptr<LoggedDocument> broken(const std::string& name)
    {
        auto document = std::make_shared<LoggedDocument>(name, 3, log);
        document->spec(1).broken = true;
        return document;
    }

    // Declared before the scanner, so it is destroyed after it.
    ScanLog log;
    std::shared_ptr<Scanner> scanner;
};

using Steps = std::vector<std::pair<std::string, std::int32_t>>;

} // namespace

TEST_F(ScannerTest, LoopScansTheLowestAddressToTheEndBeforeTheNext)
{
    start(ServiceHooks::eRunMode::Interface);
    EXPECT_EQ(Services::dispatcher()->pool.maxThreadCount(), 1);
    auto [low, high] = twoDocuments(250);
    {
        // Holds the loop back until both documents are queued. Without it the loop could start on
        // the first one queued, and the order would depend on timing. The end of the block
        // releases the pause.
        Scanner::PausePtr pause = scanner->pause();
        // The higher address is queued first on purpose: the order expected below follows the
        // addresses, not the arrival.
        scanner->enqueue(high);
        scanner->enqueue(low);
        // Nothing runs while the pause lasts.
        QThread::msleep(200);
        EXPECT_TRUE(log.steps().empty());
    }
    ASSERT_TRUE(eventually([&] { return scanComplete(*low) && scanComplete(*high); }));
    const std::string first = low->getFilename();
    const std::string second = high->getFilename();
    // The log holds the number of pages asked for, not the pages left. With 250 pages the third
    // step still asks for 100 although 50 remain, so each document takes three steps.
    EXPECT_EQ(log.steps(),
              (Steps{{first, 100}, {first, 100}, {first, 100}, {second, 100}, {second, 100}, {second, 100}}));
}

TEST_F(ScannerTest, FailingDocumentDoesNotStopTheLoop)
{
    start(ServiceHooks::eRunMode::AcrobatInterface);
    auto failing = broken("broken.pdf");
    auto good = std::make_shared<LoggedDocument>("good.pdf", 150, log);
    const auto triesOfFailing = [&] {
        const Steps steps = log.steps();
        return std::count_if(steps.begin(), steps.end(), [](const auto& step) { return step.first == "broken.pdf"; });
    };
    {
        Scanner::PausePtr pause = scanner->pause();
        scanner->enqueue(failing);
        scanner->enqueue(good);
    }
    // Which of the two runs first depends on their addresses.
    ASSERT_TRUE(eventually([&] { return scanComplete(*good) && triesOfFailing() > 0; }));

    // Gives the loop another round. If the failing document were still queued, it would have had
    // the chance to be tried again by the time this one is complete.
    auto later = std::make_shared<LoggedDocument>("later.pdf", 10, log);
    scanner->enqueue(later);
    ASSERT_TRUE(eventually([&] { return scanComplete(*later); }));
    EXPECT_FALSE(scanComplete(*failing));
    // The failing document was tried once and then left alone.
    EXPECT_EQ(triesOfFailing(), 1);
}

TEST_F(ScannerTest, CommandLineRunsNoLoopAndScansPendingDocumentsOnRequest)
{
    start(ServiceHooks::eRunMode::CommandLine);
    EXPECT_EQ(Services::dispatcher()->pool.maxThreadCount(), 0);
    // The result tells whether there was anything to scan; with an empty queue it is false.
    EXPECT_FALSE(scanner->scanAllPending());

    auto [low, high] = twoDocuments(250);
    scanner->enqueue(high);
    scanner->enqueue(low);
    // Queuing a document twice must not scan it twice: the log ends with 3 steps for each of the
    // two documents, 6 in all.
    scanner->enqueue(low);
    EXPECT_TRUE(scanner->scanAllPending());
    EXPECT_TRUE(low->isScanComplete());
    EXPECT_TRUE(high->isScanComplete());
    EXPECT_EQ(log.steps().size(), 6u);
    EXPECT_FALSE(scanner->scanAllPending());
}

TEST_F(ScannerTest, RemovedDocumentIsNotScanned)
{
    start(ServiceHooks::eRunMode::CommandLine);
    auto document = std::make_shared<LoggedDocument>("gone.pdf", 5, log);
    scanner->enqueue(document);
    scanner->remove(document);
    // Removing the sole document leaves the queue empty, so there is nothing to report as scanned.
    EXPECT_FALSE(scanner->scanAllPending());
    EXPECT_FALSE(document->isScanComplete());
}

TEST_F(ScannerTest, ScanAllPendingDropsAFailingDocumentScansTheRestAndReportsTheFailure)
{
    start(ServiceHooks::eRunMode::CommandLine);
    auto failing = broken("broken.pdf");
    auto good = std::make_shared<LoggedDocument>("good.pdf", 120, log);
    scanner->enqueue(failing);
    scanner->enqueue(good);

    // The error surfaces after the rest of the queue has been worked through. The good document is
    // therefore complete whichever of the two came first.
    EXPECT_THROW(scanner->scanAllPending(), std::runtime_error);
    EXPECT_TRUE(good->isScanComplete());
    // The failing document was dropped from the queue, so a second request finds nothing and does
    // not throw again.
    EXPECT_FALSE(scanner->scanAllPending());
}

TEST(Scanner, SingleStepHandsBackADocumentWithPagesLeft)
{
    ScanLog log;
    IPDFDocumentPtr document = std::make_shared<LoggedDocument>("long.pdf", 150, log);
    // scanSingleDocument() empties the pointer passed to it, so a second owner is needed to keep
    // the document for the checks.
    const IPDFDocumentPtr original = document;

    // The first step covers 100 of the 150 pages, so the document comes back for another round.
    // The second step covers the last 50 and returns null.
    IPDFDocumentPtr rest = Scanner::scanSingleDocument(document, true);
    EXPECT_FALSE(document);
    EXPECT_EQ(rest, original);
    EXPECT_FALSE(Scanner::scanSingleDocument(rest, true));
    EXPECT_FALSE(rest);
    EXPECT_TRUE(original->isScanComplete());

    IPDFDocumentPtr none;
    // A null document is accepted and gives null back.
    EXPECT_FALSE(Scanner::scanSingleDocument(none, false));
}
