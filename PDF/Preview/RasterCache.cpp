/*
 * Measures how long suspected pages take to draw and keeps bitmap copies of the slow ones. A key
 * starts in the suspects, is taken out and rendered, and gets an entry: empty for a fast page,
 * with a raster page for a slow one, whose copy is then queued for timing. A copy that saves too
 * little is removed and its entry emptied, which still records that the page was looked at. The
 * mutex guards suspects, entries and queue; source pages are rendered outside it, copies under it.
 */
#include "PDF/Preview/RasterCache.h"

#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/BackgroundFailure.h"
#include "basics/SystemInfo.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <QString>

#include <algorithm>
#include <array>
#include <tuple>

namespace pdf {

namespace {

// An adapter around `wrapped` with the boxes and rotation `shape` has now.
IPDFPagePtr shapedLike(IPDFPagePtr wrapped, const IPDFPage& shape)
{
    // The indexes 0 to 4 are the page box types from MediaBox to ArtBox, so the length must stay
    // equal to PageBoxCount.
    std::array<RectTemplate<double>, 5> boxes;
    for (std::size_t type = 0; type < boxes.size(); ++type)
        boxes[type] = shape.getBox(static_cast<ePageBoxType>(type));
    return std::make_shared<PDFPageAdapter>(std::move(wrapped), static_cast<std::int32_t>(shape.getRotation()), boxes);
}

} // namespace

bool RasterCache::PageKey::operator<(const PageKey& other) const
{
    return std::tie(fileName, index) < std::tie(other.fileName, other.index);
}

RasterCache::RasterCache(double resolution, Clock clock)
    : m_resolution(resolution)
    , m_clock(std::move(clock))
    , m_rasterDocument(required(Services::library())->createDocument())
{
}

IPDFPagePtr RasterCache::unwrap(IPDFPagePtr page)
{
    // Adapters may be nested, so each turn goes one layer down; the cast fails on null as well,
    // which ends the loop.
    while (dynamic_cast<const PDFPageAdapter*>(page.get()))
        page = page->getDocument()->getPage(page->getIndex());
    return page;
}

RasterCache::PageKey RasterCache::keyOf(IPDFDocument& document, std::uint64_t index)
{
    const IPDFPagePtr page = unwrap(document.getPage(index));
    if (!page)
        return PageKey();
    return PageKey{page->getDocument()->getFilename(), static_cast<std::int32_t>(page->getIndex())};
}

IPDFPagePtr RasterCache::substitute(IPDFPagePtr page)
{
    if (!page)
        return nullptr;
    IPDFPagePtr raster = lookup(page->getDocument(), page->getIndex());
    if (!raster)
        return page;
    if (!dynamic_cast<const PDFPageAdapter*>(page.get()))
        return raster;
    // The copy was made from the underlying page, so the adapter's own boxes and rotation have to
    // be put on it again.
    return shapedLike(std::move(raster), *page);
}

IPDFPagePtr RasterCache::lookup(IPDFDocument* document, std::uint64_t index)
{
    if (!document)
        return nullptr;
    std::lock_guard lock(m_mutex);
    const auto entry = m_entries.find(keyOf(*document, index));
    return entry == m_entries.end() ? nullptr : entry->second.rasterPage;
}

void RasterCache::addSuspects(IPDFDocument& document, const std::set<int>& indexes)
{
    std::lock_guard lock(m_mutex);
    for (const int index : indexes) {
        PageKey key = keyOf(document, static_cast<std::uint64_t>(index));
        // An empty entry blocks the page too, so one found fast is not rendered again while its
        // file stays open.
        if (key.index != -1 && m_entries.count(key) == 0)
            m_suspects.insert(std::move(key));
    }
}

bool RasterCache::investigateSingleHeavyPage()
{
    const std::optional<Suspect> suspect = takeNextSuspect();
    if (!suspect)
        return false;
    try {
        // The render takes the document's lock, which callers of substitute() hold before they
        // take the mutex; locking in the other order here could deadlock.
        const RasterResult raster = rasterizeSuspect(*suspect->document, suspect->key);
        std::lock_guard lock(m_mutex);
        // With a limit of 200 ms, for example, 199 gives an empty entry and 200 a stored copy.
        if (raster.milliseconds < Services::tuning().slowRenderMs) {
            m_entries[suspect->key] = Entry();
        } else {
            storeRaster(suspect->key, raster);
            m_retests.push_back(suspect->key);
        }
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Given up, which is no failure; as after one, the page left the suspects
        // without an entry, so a later slow sheet names it again.
    } catch (...) {
        reportBackgroundFailure(TOOLBOX_CALLER);
    }
    return true;
}

bool RasterCache::testNextCachedPagePerformance()
{
    try {
        std::lock_guard lock(m_mutex);
        if (m_retests.empty())
            return false;
        // The key is copied and leaves the queue before the render, so a copy whose test fails or
        // is cancelled is not tried again.
        const PageKey key = m_retests.front();
        m_retests.pop_front();
        const auto entry = m_entries.find(key);
        if (entry == m_entries.end() || !entry->second.rasterPage)
            return true;

        Entry& cached = entry->second;
        const std::int64_t rasterMilliseconds = timedRender(cached.rasterPage).second;
        // Example with a minimum saving of 0.5: for a page of 400 ms, a copy drawn in 250 saves
        // 150, less than 200, and is dropped; one drawn in 200 is kept.
        const double saving = double(cached.pageMilliseconds - rasterMilliseconds);
        if (saving < Services::tuning().minRasterSaving * double(cached.pageMilliseconds)) {
            m_rasterDocument->removePageAtIndex(cached.rasterPage->getIndex());
            cached = Entry();
        }
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Given up: the copy stays without its test.
    } catch (...) {
        reportBackgroundFailure(TOOLBOX_CALLER);
    }
    return true;
}

bool RasterCache::dropClosedDocuments()
{
    std::set<std::string> openFiles;
    for (const IPDFDocumentPtr& document : Services::fileManager()->sourceDocuments())
        openFiles.insert(document->getFilename());
    const auto closed = [&openFiles](const PageKey& key) { return openFiles.count(key.fileName) == 0; };

    std::lock_guard lock(m_mutex);
    bool dropped = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (!closed(entry->first)) {
            ++entry;
            continue;
        }
        if (entry->second.rasterPage)
            m_rasterDocument->removePageAtIndex(entry->second.rasterPage->getIndex());
        entry = m_entries.erase(entry);
        dropped = true;
    }
    for (auto suspect = m_suspects.begin(); suspect != m_suspects.end();) {
        if (!closed(*suspect)) {
            ++suspect;
            continue;
        }
        suspect = m_suspects.erase(suspect);
        dropped = true;
    }
    // A forgotten key must not be timed: its entry and raster page are gone.
    m_retests.erase(std::remove_if(m_retests.begin(), m_retests.end(), closed), m_retests.end());
    // The queue needs no flag of its own: a key is queued after its entry is stored, so the loop
    // over the entries has already counted it.
    return dropped;
}

RasterCache::RasterResult RasterCache::rasterizeSuspect(IPDFDocument& document, const PageKey& key)
{
    // Held until the boxes and rotation are copied below, since the store runs after its release.
    const DocumentLockPtr lock = DocumentLock::acquire(document.getMutex(), "RasterCache::rasterizeSuspect()");
    IPDFPagePtr page = document.getPage(static_cast<std::uint64_t>(key.index));
    auto [bitmap, milliseconds] = timedRender(page);
    IPDFPagePtr shape = shapedLike(page, *page);
    return RasterResult{std::move(shape), std::move(bitmap), milliseconds};
}

std::optional<RasterCache::Suspect> RasterCache::takeNextSuspect()
{
    // Each pass removes a key, so the loop ends; suspects of files no longer open are discarded on
    // the way.
    for (;;) {
        PageKey key;
        {
            std::lock_guard lock(m_mutex);
            if (m_suspects.empty())
                return std::nullopt;
            key = *m_suspects.begin();
            m_suspects.erase(m_suspects.begin());
        }
        if (IPDFDocumentPtr document = Services::fileManager()->findDocument(QString::fromStdString(key.fileName)))
            return Suspect{std::move(document), std::move(key)};
    }
}

void RasterCache::storeRaster(const PageKey& key, const RasterResult& raster)
{
    const IPDFOStreamPtr output = required(Services::library())->createOStream("MEMORY");
    Services::writeRasterPage(output, raster.page, raster.bitmap);
    const IPDFDocumentPtr single = output->finalizeAndReturnDocument();
    // The old page count is the new page's index: with 3 pages the copy goes in at 3 and is
    // fetched from 3.
    const std::uint64_t end = m_rasterDocument->getPageCount();
    m_rasterDocument->insertPageAtIndex(single->getPage(0), static_cast<std::int32_t>(end));
    m_entries[key] = Entry{m_rasterDocument->getPage(end), raster.milliseconds};
}

std::pair<IPDFBitmapPtr, std::int64_t> RasterCache::timedRender(const IPDFPagePtr& page) const
{
    const Services::Tuning& tuning = Services::tuning();
    // Suspects and their copies are both timed here, so the figures compare; sizing stays outside
    // the measured span.
    const SizeTemplate<int> size =
        Services::rasterSize(page, int(tuning.thumbnailSide), int(tuning.previewSizes.back()), m_resolution);
    const auto start = m_clock();
    IPDFBitmapPtr bitmap = Services::renderPage(page, size, ePageBoxType::CropBox);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock() - start);
    return {std::move(bitmap), elapsed.count()};
}

double rasterResolution(const sSystemInfo& system)
{
    // For example, 96 by 110 dpi gives 110; 350 under a maximum of 300 gives 300.
    return std::min(Services::tuning().maxRasterDpi, std::max(system.screenDpiX, system.screenDpiY));
}

} // namespace pdf
