#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Preview/Clock.h"
#include "toolbox/LockRank.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

struct sSystemInfo;

namespace pdf {

// Raster copies of source pages that are slow to draw. Pages of slow preview
// sheets become suspects; each is rendered once at screen resolution, and when
// that took long its bitmap is kept as a page of an in-memory raster document,
// which preview sheets draw instead of the page for as long as that is clearly
// faster. Exports never ask for it. The preview's request loop does the work in
// small steps; the streamer's preview renders look pages up.
class RasterCache
{
public:
    // A page of an opened file, whatever preprocessing made of it.
    struct PageKey
    {
        // The UTF-8 path of the file holding the underlying page.
        std::string fileName;
        // The underlying page's index in that file; -1 for no page.
        std::int32_t index = -1;

        bool operator<(const PageKey& other) const;
    };

    // One render of a suspect, handed from its document's lock to the store.
    struct RasterResult
    {
        // The underlying page's boxes and rotation as read under the lock; the
        // store reads nothing else of it.
        IPDFPagePtr page;
        IPDFBitmapPtr bitmap;
        std::int64_t milliseconds = 0;
    };

    // Raster pages at `resolution` dots per inch; renders are timed by `clock`.
    // Needs the initialised engine.
    explicit RasterCache(double resolution, Clock clock = &std::chrono::steady_clock::now);

    // The page under any adapters, as its own document holds it.
    static IPDFPagePtr unwrap(IPDFPagePtr page);
    // The key of the document's page at `index`. The caller holds the document's lock.
    static PageKey keyOf(IPDFDocument& document, std::uint64_t index);

    // What a preview sheet draws for the page: its raster copy placed as the
    // page is (an adapter keeps its boxes and rotation), or the page itself
    // while none is cached. The caller holds the page's document lock.
    IPDFPagePtr substitute(IPDFPagePtr page);
    // The raster copy of the document's page; null for none or no document.
    IPDFPagePtr lookup(IPDFDocument* document, std::uint64_t index);
    // Pages of a slow sheet; those not investigated yet wait for it. The caller
    // holds the document's lock.
    void addSuspects(IPDFDocument& document, const std::set<int>& indexes);

    // The idle steps of the preview's request loop, in its order; each answers
    // whether it did some work. A failure in the first two is reported and the
    // step counts as done.
    // Renders the next suspect and keeps a raster copy when it was slow.
    bool investigateSingleHeavyPage();
    // Renders the next fresh raster copy once and drops it unless it saves enough time.
    bool testNextCachedPagePerformance();
    // Forgets the pages of files that are no longer open.
    bool dropClosedDocuments();

    // Renders the suspect's page under its document's lock.
    RasterResult rasterizeSuspect(IPDFDocument& document, const PageKey& key);

private:
    struct Entry
    {
        // Null when the page is not heavy or its copy saved too little.
        IPDFPagePtr rasterPage;
        std::int64_t pageMilliseconds = 0;
    };

    struct Suspect
    {
        IPDFDocumentPtr document;
        PageKey key;
    };

    // The next suspect whose file is still open.
    std::optional<Suspect> takeNextSuspect();
    // Under the mutex.
    void storeRaster(const PageKey& key, const RasterResult& raster);
    // The page's crop box rendered as a raster copy is, and how long that took.
    std::pair<IPDFBitmapPtr, std::int64_t> timedRender(const IPDFPagePtr& page) const;

    const double m_resolution;
    const Clock m_clock;

    toolbox::RankedMutex<std::mutex> m_mutex{toolbox::LockRank::RasterCache, "RasterCache"};
    std::set<PageKey> m_suspects;
    // Keys whose raster copy has not been timed yet, oldest first.
    std::deque<PageKey> m_retests;
    // Used on the preview's request-loop thread only: the steps and the preview
    // renders that draw its pages run there.
    const IPDFDocumentPtr m_rasterDocument;
    std::map<PageKey, Entry> m_entries;
};

// The resolution of raster copies for the screen recorded at start-up: its
// larger physical dots per inch in device pixels, at most the tuned maximum.
double rasterResolution(const sSystemInfo& system);

} // namespace pdf
