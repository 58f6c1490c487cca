/*
 * Scans queued documents step by step, either on a background loop or all at once on the caller's
 * thread. The loop takes a document out of the queue, holds it as its own and steps it until
 * scanSingleDocument returns nothing. The queue has its own mutex, scanning runs under the
 * document's lock, and pausing and stopping go through atomic flags that the loop polls between
 * steps.
 */
#include "PDF/Objects/Scanner.h"

#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "toolbox/logger/log.h"

#include <QThread>

#include <exception>
#include <vector>

namespace pdf {

Scanner::Pause::Pause(std::shared_ptr<std::atomic_bool> paused)
    : m_paused(std::move(paused))
{
    // Does not wait: a step already running still finishes. The flag is shared, so a handle may
    // outlive the scanner.
    m_paused->store(true);
}

Scanner::Pause::~Pause()
{
    m_paused->store(false);
}

Scanner::Scanner()
{
    if (!ServiceHooks::instance().isInterfaceMode())
        return;
    // The loop holds only a raw pointer, so the dispatcher must outlive it.
    if (const std::shared_ptr<Dispatcher> dispatcher = Services::dispatcher())
        m_loop = dispatcher->startLoop([this, dispatcher = dispatcher.get()] { runLoop(*dispatcher); });
}

Scanner::~Scanner()
{
    m_stopping = true;
    m_loop.waitForFinished();
}

void Scanner::enqueue(const IPDFDocumentPtr& document)
{
    std::lock_guard lock(m_mutex);
    m_queue.insert(document);
}

void Scanner::remove(const IPDFDocumentPtr& document)
{
    std::lock_guard lock(m_mutex);
    m_queue.erase(document);
}

Scanner::PausePtr Scanner::pause()
{
    return std::make_unique<Pause>(m_paused);
}

IPDFDocumentPtr Scanner::scanSingleDocument(IPDFDocumentPtr& document, bool singleStep)
{
    IPDFDocumentPtr scanned = std::move(document);
    document.reset();
    if (!scanned)
        return nullptr;

    bool complete = false;
    {
        // Held across the whole do loop when singleStep is false; with single steps others can use
        // the document in between. With the default 100 pages a step, 250 pages take three steps.
        DocumentLockPtr lock = DocumentLock::acquire(scanned->getMutex(), "Scanner::scanSingleDocument()");
        do
            complete = scanned->scanNextNPages(Services::tuning().pagesPerScanStep);
        while (!complete && !singleStep);
    }
    return complete ? nullptr : scanned;
}

bool Scanner::scanAllPending()
{
    std::exception_ptr firstFailure;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return false;
        // Copied because scanSingleDocument empties the pointer it is given. The queue stays
        // locked throughout, so enqueue and remove block until the last document is done.
        for (IPDFDocumentPtr document : m_queue) {
            try {
                scanSingleDocument(document, false);
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
        m_queue.clear();
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return true;
}

IPDFDocumentPtr Scanner::scanStep(IPDFDocumentPtr& document)
{
    // Taken now, because scanSingleDocument empties the pointer before the scan can throw.
    const std::string name = document->getFilename();
    try {
        return scanSingleDocument(document, true);
    } catch (const std::exception& failure) {
        toolbox::logger::error() << "Background scan of '" << name << "' stopped: " << failure.what();
    } catch (...) {
        toolbox::logger::error() << "Background scan of '" << name << "' stopped by an unknown error";
    }
    return nullptr;
}

IPDFDocumentPtr Scanner::takeFirstQueued()
{
    std::lock_guard lock(m_mutex);
    // Under the queue lock, so nothing enqueued after a pause began is taken early.
    if (*m_paused || m_queue.empty())
        return nullptr;
    // The set is ordered by pointer, so this is not necessarily the document queued first.
    IPDFDocumentPtr first = *m_queue.begin();
    m_queue.erase(m_queue.begin());
    return first;
}

// A document is scanned to the end before the next one is taken up; the thread
// idles whenever there is nothing to do.
void Scanner::runLoop(const Dispatcher& dispatcher)
{
    const Services::Tuning& tuning = Services::tuning();
    const bool drivenByAcrobat = ServiceHooks::instance().runMode == ServiceHooks::eRunMode::AcrobatInterface;
    IPDFDocumentPtr current;
    while (!dispatcher.stopRequested() && !m_stopping) {
        if (!current)
            current = takeFirstQueued();
        // Also checked while a document is held, so a pause takes effect between two of its steps.
        if (*m_paused || !current) {
            QThread::msleep(tuning.idleSleepMs);
            continue;
        }
        current = scanStep(current);
        if (!current)
            QThread::msleep(tuning.idleSleepMs);
        else if (drivenByAcrobat)
            QThread::msleep(1);
    }
}

} // namespace pdf
