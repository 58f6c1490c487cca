#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Clock.h"
#include "toolbox/LockRank.h"

#include <QFuture>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace pdf {

class Dispatcher;
class PhaseImage;

// Renders the imposed sheets for the screen in the background and keeps the
// pictures in a cache whose delays shrink as it grows against the memory.
// Asked for a sheet, it answers at once with what it has and queues the work
// for a better picture: a render (one pending at a time) or a restore from
// JPEG. Pictures off screen are compressed, idle ones dropped. Its request loop
// also drives the raster cache of heavy pages. Any thread may call the public
// operations.
class Preview
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Request
    {
        // Set to the current generation when the request is accepted.
        std::int32_t generation = 0;
        std::int32_t index = 0;
        // Pixels.
        std::int64_t width = 0;
        std::int64_t height = 0;
        // When the request was accepted.
        TimePoint time;
        // Filled when the request is taken for rendering.
        imposition::SheetConstPtr sheet;
    };

    // With a dispatcher, the request loop, the ageing loop and `restoreWorkers`
    // restore loops run on its pool until it stops or the preview is destroyed;
    // without one no loop runs and the caller drives the passes.
    Preview(Services::Tuning tuning, int restoreWorkers, std::shared_ptr<Dispatcher> dispatcher,
            Clock clock = &std::chrono::steady_clock::now);
    ~Preview();

    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    // The sheet's cached picture, possibly stale or smaller than asked for, or
    // null; queues a render when it is not current, or a restore when it is but
    // held smaller. A request without pixels or with a negative index only reads.
    std::shared_ptr<PhaseImage> requestSheet(Request request);
    // The sheets now on screen, both ends included; drops the pending render and
    // the restores. Work waits for the range to rest.
    void visibleRangeHint(std::int32_t from, std::int32_t to);
    // Drops all pictures and queued work; the generation stays.
    void clear();
    // Makes every picture and request so far stale.
    void nextGeneration();
    std::int32_t generation() const;

    // One pass of each loop; true when it did some work.
    // Renders the pending request, or takes one step of the raster cache. Work
    // that waits for the host editor meanwhile gives the wait up once a document
    // it holds is wanted elsewhere, the preview goes or the program stops.
    bool requestPass();
    bool renderSingleRequest();
    // Drops idle pictures and compresses those off screen that are due.
    void ageingPass();
    // Restores the next picture asked for at a size its thumbnail cannot show.
    bool restorePass();

private:
    using Mutex = toolbox::RankedMutex<std::mutex>;

    struct Totals
    {
        std::atomic<std::int64_t> full{0};
        std::atomic<std::int64_t> reduced{0};
        std::atomic<std::int64_t> jpeg{0};
    };

    // Runs the pass until the pool stops or the preview goes; pauses after an idle
    // pass. A pass that throws is reported and the loop goes on.
    void runLoop(const std::function<bool()>& pass);
    // The preview is being destroyed or the pool stopped.
    bool leaving() const;
    bool quiet() const;
    std::int64_t idleMilliseconds(const PhaseImage& picture, TimePoint now) const;
    // The first request of the current generation; older ones are dropped.
    std::optional<Request> takeNextRequest();
    void render(Request request, const IPDFDocumentPtr& document);
    // The slot of the sheet, the cache grown to hold it. Under the cache mutex.
    std::shared_ptr<PhaseImage>& slot(std::int32_t index);
    void updateTotals();

    const Services::Tuning m_tuning;
    const Clock m_clock;
    std::atomic<std::int32_t> m_generation{0};
    std::atomic<TimePoint> m_lastChange;

    Mutex m_cacheMutex{toolbox::LockRank::PreviewCache, "Preview"};
    std::vector<std::shared_ptr<PhaseImage>> m_cache;
    Mutex m_pendingMutex{toolbox::LockRank::PreviewPending, "Preview"};
    std::deque<Request> m_pending;
    Mutex m_restoreMutex{toolbox::LockRank::PreviewRestores, "Preview"};
    // Newest first, each sheet once.
    std::deque<std::int32_t> m_restores;
    Mutex m_rangeMutex{toolbox::LockRank::PreviewRange, "Preview"};
    std::pair<std::int32_t, std::int32_t> m_visibleRange{0, 0};
    std::pair<std::int32_t, std::int32_t> m_keepRange{0, 0};
    Totals m_totals;

    const std::shared_ptr<Dispatcher> m_dispatcher;
    std::atomic_bool m_stopping{false};
    std::vector<QFuture<void>> m_loops;
    // Every loop takes it as its last step and the destructor after joining them:
    // Qt's joins are invisible to ThreadSanitizer, this hand-over is not.
    Mutex m_loopEndMutex{toolbox::LockRank::PreviewLoopEnd, "Preview"};
};

// The requested size raised to the next larger size step, the aspect kept: the
// longer side is looked up, beyond the last step the last step is taken.
QSize sizeOnStep(std::int64_t width, std::int64_t height, const std::vector<std::uint64_t>& steps);

// The restore loops for a machine of that many cores.
int restoreWorkersFor(int idealThreadCount);

} // namespace pdf
