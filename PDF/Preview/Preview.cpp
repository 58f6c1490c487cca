/*
 * Answers requests for sheet pictures from a cache and improves the pictures in background loops.
 * requestSheet() leaves a request in m_pending or an index in m_restores; requestPass() renders
 * the one, restorePass() works off the other, and ageingPass() drops or compresses what has lain
 * idle. Rendering and restoring hold back until the visible range has rested for the quiet time,
 * and the generation number tells stale work from current. Each container has its own mutex; where
 * two of them are held together, the cache mutex is taken first.
 */
#include "PDF/Preview/Preview.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/BackgroundFailure.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/RasterCache.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <QThread>

#include <algorithm>
#include <set>

namespace pdf {

namespace {

using Lock = std::lock_guard<toolbox::RankedMutex<std::mutex>>;

// The first step above the length; the last step when none is.
std::int64_t stepAbove(std::int64_t length, const std::vector<std::uint64_t>& steps)
{
    // Strictly above: with steps 256, 512 and 1024, a length of 256 gives 512, and 1024 or more
    // gives 1024. The steps must be sorted and not empty, since back() is read when none lies
    // above.
    const auto above = std::upper_bound(steps.begin(), steps.end(), std::uint64_t(length));
    return std::int64_t(above == steps.end() ? steps.back() : *above);
}

bool isInside(std::int32_t index, const std::pair<std::int32_t, std::int32_t>& range)
{
    return index >= range.first && index <= range.second;
}

} // namespace

QSize sizeOnStep(std::int64_t width, std::int64_t height, const std::vector<std::uint64_t>& steps)
{
    // If the step above 800 is 1024, 800 by 600 becomes 1024 by 768. The longer side is the
    // divisor and must be positive, which requestSheet() checks beforehand.
    if (height < width) {
        const std::int64_t stepped = stepAbove(width, steps);
        return QSize(int(stepped), qRound(double(stepped) * double(height) / double(width)));
    }
    const std::int64_t stepped = stepAbove(height, steps);
    return QSize(qRound(double(stepped) * double(width) / double(height)), int(stepped));
}

int restoreWorkersFor(int idealThreadCount)
{
    // Integer division: 16 threads give 4 workers, while 3 give 0, which is raised to 1.
    return std::max(1, idealThreadCount / 4);
}

// m_lastChange is initialised from m_clock, so the clock has to stay declared before it; the first
// quiet time thus counts from construction. The loops are started in the body, when every member
// they use exists.
Preview::Preview(Services::Tuning tuning, int restoreWorkers, std::shared_ptr<Dispatcher> dispatcher, Clock clock)
    : m_tuning(std::move(tuning))
    , m_clock(std::move(clock))
    , m_lastChange(m_clock())
    , m_dispatcher(std::move(dispatcher))
{
    if (!m_dispatcher)
        return;
    m_loops.push_back(m_dispatcher->startLoop([this] { runLoop([this] { return requestPass(); }); }));
    // The ageing loop pauses after every pass.
    m_loops.push_back(m_dispatcher->startLoop([this] {
        runLoop([this] {
            ageingPass();
            return false;
        });
    }));
    for (int worker = 0; worker < restoreWorkers; ++worker)
        m_loops.push_back(m_dispatcher->startLoop([this] { runLoop([this] { return restorePass(); }); }));
}

Preview::~Preview()
{
    // The flag comes first, or the loops would not leave and the wait would not end. The wait is
    // needed because the loops work on this object's members.
    m_stopping = true;
    for (QFuture<void>& loop : m_loops)
        loop.waitForFinished();
    Lock loopEnd(m_loopEndMutex);
}

std::shared_ptr<PhaseImage> Preview::requestSheet(Request request)
{
    if (request.index < 0)
        return nullptr;
    // Checks the bounds itself instead of calling slot(), so a mere look-up does not grow the
    // cache.
    if (request.width <= 0 || request.height <= 0) {
        Lock cacheLock(m_cacheMutex);
        return std::size_t(request.index) < m_cache.size() ? m_cache[std::size_t(request.index)] : nullptr;
    }
    const QSize stepped = sizeOnStep(request.width, request.height, m_tuning.previewSizes);
    request.width = stepped.width();
    request.height = stepped.height();
    // Stamped before the queueing: if nextGeneration() runs in between, takeNextRequest()
    // recognises the request as stale and drops it.
    request.generation = m_generation.load();

    Lock cacheLock(m_cacheMutex);
    std::shared_ptr<PhaseImage> picture = slot(request.index);
    if (picture) {
        picture->adjustToRequest(request.generation, stepped, m_tuning.oversizeTolerance, m_clock());
        if (picture->isCurrent()) {
            const QImage held = picture->image().first;
            // A reduced picture that covers the stepped size in both directions is good enough as
            // it is; being short in one direction already calls for a restore.
            if (picture->isReduced() && (held.width() < stepped.width() || held.height() < stepped.height())) {
                Lock restoreLock(m_restoreMutex);
                if (std::find(m_restores.begin(), m_restores.end(), request.index) == m_restores.end())
                    m_restores.push_front(request.index);
            }
            return picture;
        }
    }
    request.time = m_clock();
    Lock pendingLock(m_pendingMutex);
    // The request already waiting stays and the new one is dropped, so a caller that still lacks
    // its picture has to ask again.
    if (m_pending.empty())
        m_pending.push_back(std::move(request));
    return picture;
}

void Preview::visibleRangeHint(std::int32_t from, std::int32_t to)
{
    {
        Lock pendingLock(m_pendingMutex);
        m_pending.clear();
    }
    {
        Lock restoreLock(m_restoreMutex);
        m_restores.clear();
    }
    Lock rangeLock(m_rangeMutex);
    // A repeated hint with the same range must not restart the quiet time, or a steady stream of
    // them would keep rendering and restoring from ever starting.
    if (m_visibleRange == std::make_pair(from, to))
        return;
    m_lastChange = m_clock();
    m_visibleRange = {from, to};
    // Adding 0.5 rounds to the nearest sheet: with a share of 0.5, sheets 10 to 13 give 4 * 0.5 +
    // 0.5 = 2.5, cut to 2, so 8 to 15 are spared compression. The count is taken in 64 bits so
    // that the subtraction cannot overflow.
    const auto margin = std::max<std::int32_t>(
        1, std::int32_t(double(std::int64_t(to) - from + 1) * m_tuning.visibleMarginShare + 0.5));
    m_keepRange = {from - margin, to + margin};
}

void Preview::clear()
{
    {
        Lock restoreLock(m_restoreMutex);
        m_restores.clear();
    }
    {
        Lock pendingLock(m_pendingMutex);
        m_pending.clear();
    }
    Lock cacheLock(m_cacheMutex);
    m_cache.clear();
}

void Preview::nextGeneration()
{
    // Only the number moves; the pictures stay in the cache, so requestSheet() still has something
    // to return until new ones are rendered.
    ++m_generation;
}

std::int32_t Preview::generation() const
{
    return m_generation.load();
}

bool Preview::requestPass()
{
    // Closing a document or an export must not wait behind a render that holds
    // the document while the host editor keeps it waiting.
    const toolbox::qt::ui::ThreadWork work([this] { return leaving() || DocumentLock::wantedElsewhere(); });
    // Sheets go before the raster cache, whose steps are tried in order until one reports work.
    if (renderSingleRequest())
        return true;
    const std::shared_ptr<RasterCache> rasterCache = Services::rasterCache();
    if (!rasterCache)
        return false;
    return rasterCache->investigateSingleHeavyPage() || rasterCache->testNextCachedPagePerformance() ||
           rasterCache->dropClosedDocuments();
}

bool Preview::renderSingleRequest()
{
    // Asked before the request is taken, so the request stays queued while the range is still
    // moving.
    if (!quiet())
        return false;
    std::optional<Request> request = takeNextRequest();
    const std::shared_ptr<SourceManager> sources = Services::sourceManager();
    const IPDFDocumentPtr document = sources ? sources->document() : nullptr;
    if (!request || !document)
        return false;
    // The sheet keeps what it had; the sheets on screen ask again.
    try {
        render(std::move(*request), document);
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Given up: no failure of the sheet's.
    } catch (...) {
        reportBackgroundFailure(TOOLBOX_CALLER);
    }
    // A failed or cancelled render counts as work too, so the loop goes on to the next pass
    // without a pause.
    return true;
}

void Preview::render(Request request, const IPDFDocumentPtr& document)
{
    request.sheet = required(Services::impositionManager())->sheet(request.index, eImpositionType::ImpositionPreview);
    // Before the source's lock: resolving the sheet's colours takes the documents'
    // locks, and the raster cache is made on its first look-up.
    const std::shared_ptr<Streamer> streamer = required(Services::streamer());
    const Streamer::RenderRequest drawing =
        streamer->renderRequest(int(request.width), int(request.height), request.sheet, document);
    const std::shared_ptr<RasterCache> rasterCache = Services::rasterCache();
    QImage image;
    {
        // Covers the drawing and the naming of suspects only; the picture is stored after the
        // release, so the cache mutex is not taken under the document's lock.
        const DocumentLockPtr lock = DocumentLock::acquire(document->getMutex(), "Preview::renderSingleRequest()");
        // Started once the lock is held, so time spent waiting for the document does not make a
        // sheet look slow.
        const TimePoint start = m_clock();
        image = streamer->renderSheet(drawing);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock() - start).count();
        // The time is known for the sheet as a whole, so each page placed on it becomes a suspect,
        // once even if placed several times; entries of -1 are skipped.
        if (elapsed > m_tuning.slowRenderMs && rasterCache) {
            std::set<int> pages;
            for (const imposition::sPlacedPage& placed : request.sheet->pages)
                if (placed.nPage != -1)
                    pages.insert(int(placed.nPage));
            rasterCache->addSuspects(*document, pages);
        }
    }
    {
        Lock cacheLock(m_cacheMutex);
        // The slot is looked up anew because the cache may have grown or been cleared during the
        // render. A new object is stored, so callers holding the earlier picture keep theirs.
        slot(request.index) = std::make_shared<PhaseImage>(request.generation, std::move(image), request.time);
    }
    {
        Lock pendingLock(m_pendingMutex);
        // The same sheet may have been asked for again during the render. A request of equal size
        // and no newer generation is met by this picture; one of a newer generation stays.
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                       [&request](const Request& pending) {
                                           return pending.index == request.index && pending.width == request.width &&
                                                  pending.height == request.height &&
                                                  pending.generation <= request.generation;
                                       }),
                        m_pending.end());
    }
    updateTotals();
}

void Preview::ageingPass()
{
    // The sums of the last updateTotals(), read one by one without a lock: an estimate that serves
    // to choose the delays.
    const std::int64_t total = m_totals.full + m_totals.reduced + m_totals.jpeg;
    const std::int64_t discardAfterMs = m_tuning.discardAfterMs(total);
    const std::int64_t compressAfterMs = m_tuning.compressAfterMs(total);
    const TimePoint now = m_clock();
    std::pair<std::int32_t, std::int32_t> keep;
    {
        Lock rangeLock(m_rangeMutex);
        keep = m_keepRange;
    }

    // Filled under the cache mutex but compressed after its release, so requestSheet() need not
    // wait for the compression; the shared pointers keep the pictures alive meanwhile.
    std::vector<std::pair<std::int64_t, std::shared_ptr<PhaseImage>>> due;
    {
        Lock cacheLock(m_cacheMutex);
        // Idle time alone decides here, even for sheets in the kept range. The slot is emptied,
        // not erased, because a sheet's index is its place in the vector.
        for (std::shared_ptr<PhaseImage>& picture : m_cache)
            if (picture && idleMilliseconds(*picture, now) >= discardAfterMs)
                picture.reset();
        for (std::size_t index = 0; index < m_cache.size(); ++index) {
            const std::shared_ptr<PhaseImage>& picture = m_cache[index];
            if (picture && !isInside(std::int32_t(index), keep) &&
                picture->dueForCompression(m_tuning.thumbnailSide, compressAfterMs, now))
                due.emplace_back(idleMilliseconds(*picture, now), picture);
        }
    }
    // The most recently used first: they are the likeliest to be shown again.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : due)
        entry.second->compress(m_tuning.thumbnailSide);
    if (!due.empty())
        updateTotals();
}

bool Preview::restorePass()
{
    if (!quiet())
        return false;
    std::int32_t index = 0;
    {
        Lock restoreLock(m_restoreMutex);
        if (m_restores.empty())
            return false;
        index = m_restores.front();
        m_restores.pop_front();
    }
    std::shared_ptr<PhaseImage> picture;
    {
        Lock cacheLock(m_cacheMutex);
        picture = slot(index);
    }
    // The picture may have been dropped or replaced since the index was queued; then there is
    // nothing to restore, and the pass still returns true so that the next index follows at once.
    if (picture && picture->isReduced()) {
        picture->restore(m_clock());
        updateTotals();
    }
    return true;
}

void Preview::runLoop(const std::function<bool()>& pass)
{
    const auto pause = static_cast<unsigned long>(m_tuning.idleSleepMs);
    while (!leaving()) {
        bool busy = false;
        try {
            // If the pass throws, busy stays false and the pause follows, so a pass that keeps
            // failing does not spin.
            busy = pass();
        } catch (...) {
            reportBackgroundFailure(TOOLBOX_CALLER);
        }
        if (!busy)
            QThread::msleep(pause);
    }
    Lock loopEnd(m_loopEndMutex);
}

bool Preview::leaving() const
{
    return m_stopping || (m_dispatcher && m_dispatcher->stopRequested());
}

bool Preview::quiet() const
{
    // With a quiet time of 200 ms, a range changed 150 ms ago still holds work back, and one
    // changed 200 ms ago no longer does.
    const auto calm = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock() - m_lastChange.load());
    return calm.count() >= m_tuning.quietTimeMs;
}

std::int64_t Preview::idleMilliseconds(const PhaseImage& picture, TimePoint now) const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - picture.lastUse()).count();
}

std::optional<Preview::Request> Preview::takeNextRequest()
{
    const std::int32_t current = m_generation.load();
    Lock pendingLock(m_pendingMutex);
    while (!m_pending.empty()) {
        Request request = std::move(m_pending.front());
        m_pending.pop_front();
        if (request.generation == current)
            return request;
    }
    return std::nullopt;
}

std::shared_ptr<PhaseImage>& Preview::slot(std::int32_t index)
{
    // Index 7 in a cache of 3 grows it to 8, the new slots null. Growing can move the elements, so
    // the returned reference holds only until the next growth, and the index must not be negative.
    if (std::size_t(index) >= m_cache.size())
        m_cache.resize(std::size_t(index) + 1);
    return m_cache[std::size_t(index)];
}

void Preview::updateTotals()
{
    // Summed aside and stored at the end, so ageingPass() does not see a total that is only partly
    // added up.
    PhaseImage::Bytes sum;
    {
        Lock cacheLock(m_cacheMutex);
        for (const std::shared_ptr<PhaseImage>& picture : m_cache) {
            if (!picture)
                continue;
            const PhaseImage::Bytes bytes = picture->bytes();
            sum.full += bytes.full;
            sum.reduced += bytes.reduced;
            sum.jpeg += bytes.jpeg;
        }
    }
    m_totals.full = sum.full;
    m_totals.reduced = sum.reduced;
    m_totals.jpeg = sum.jpeg;
}

} // namespace pdf
