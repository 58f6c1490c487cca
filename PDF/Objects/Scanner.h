#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "toolbox/LockRank.h"

#include <QFuture>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

namespace pdf {

class Dispatcher;

// Scans every opened document in the background (the page scan), a step of pages
// at a time, so the preflight finds annotations and trim-box variations without
// scanning on demand. The loop runs on the services' pool in the interface modes
// only; elsewhere scanning happens through `scanAllPending`.
class Scanner
{
public:
    // While a handle lives the loop only idles. Handles do not count: releasing
    // any one resumes the loop.
    class Pause
    {
    public:
        explicit Pause(std::shared_ptr<std::atomic_bool> paused);
        ~Pause();

        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        std::shared_ptr<std::atomic_bool> m_paused;
    };
    using PausePtr = std::unique_ptr<Pause>;

    Scanner();
    // Ends this scanner's loop and waits for it.
    ~Scanner();

    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Queues the document unless it is queued already.
    void enqueue(const IPDFDocumentPtr& document);
    // A document the loop has already taken up is not affected.
    void remove(const IPDFDocumentPtr& document);
    // Scans every queued document to the end and empties the queue; false when
    // nothing was queued. A document whose scan fails is dropped, the others are
    // still scanned, and the first failure is rethrown at the end.
    bool scanAllPending();
    PausePtr pause();

    // Scans one step, or to the end, under the document's lock. Takes the
    // document out of `document`; returns it while pages remain to be scanned.
    static IPDFDocumentPtr scanSingleDocument(IPDFDocumentPtr& document, bool singleStep);

private:
    void runLoop(const Dispatcher& dispatcher);
    IPDFDocumentPtr takeFirstQueued();
    // A failed document is logged and dropped.
    IPDFDocumentPtr scanStep(IPDFDocumentPtr& document);

    toolbox::RankedMutex<std::mutex> m_mutex{toolbox::LockRank::ScannerQueue, "Scanner"};
    std::set<IPDFDocumentPtr> m_queue;
    std::shared_ptr<std::atomic_bool> m_paused = std::make_shared<std::atomic_bool>(false);
    std::atomic_bool m_stopping{false};
    QFuture<void> m_loop;
};

} // namespace pdf
