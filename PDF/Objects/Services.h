#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <QSize>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pdf {

class ColorManager;
class Dispatcher;
class FileManager;
class ImpositionManager;
class Info;
class Preview;
class RasterCache;
class ResourceManager;
class Scanner;
class SourceManager;
class Streamer;
namespace preflight {
class Dashboard;
}

// The process-wide registry of the PDF side: it picks and owns the engine, owns
// every PDF service and the background pool they run their loops on. The shell
// calls `init` once at start-up and `finalize` once at shutdown; everything else
// reaches the services through the static accessors, which hand out copies
// (empty before `init`, after `finalize`, or for a service this build lacks).
class Services
{
public:
    // Engine ids the shell passes to `init`.
    static constexpr int acrobatEngine = 0;
    static constexpr int inProcessEngine = 1;

    // Fixed values of the background work.
    struct Tuning
    {
        // `largestScreen` in device pixels; `physicalMemory` in bytes, 0 when unknown.
        Tuning(const QSize& largestScreen, std::int64_t physicalMemory);

        double visibleMarginShare = 0.25;
        std::int64_t thumbnailSide = 512;
        std::int64_t compressAfterBaseMs = 30000;
        std::int64_t discardAfterBaseMs = 300000;
        std::int64_t quietTimeMs = 150;
        double memoryShare = 0.1;
        double oversizeTolerance = 0.5;
        std::int64_t slowRenderMs = 75;
        double maxRasterDpi = 150.0;
        double minRasterSaving = 0.2;
        std::int32_t pagesPerScanStep = 100;
        std::int64_t idleSleepMs = 50;
        std::int32_t maxCheckPasses = 10;
        std::int32_t sheetsPerCheck = 100;
        // A preprocessor script that runs longer is taken to never end.
        std::int64_t scriptTimeLimitMs = 10000;
        // Long sides a preview is rendered at, ascending; the last one also bounds raster copies.
        std::vector<std::uint64_t> previewSizes;
        std::int64_t physicalMemory;

        // min(1, memoryShare / (cacheBytes / physicalMemory)); 1 with an empty
        // cache or when the memory size is unknown.
        double memoryFactor(std::int64_t cacheBytes) const;
        std::int64_t compressAfterMs(std::int64_t cacheBytes) const;
        std::int64_t discardAfterMs(std::int64_t cacheBytes) const;
    };

    static Services& instance();
    ~Services();

    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Creates and initialises the engine, then the services in their fixed order.
    // An unknown id throws a fatal toolbox::error::exception; a failure on the way
    // leaves what was made so far in place and propagates.
    void init(int engineId, const std::string& pipeName);
    // Stops the background loops, releases the services and finalises the engine.
    // Running it again does nothing.
    void finalize();

    static IPDFLibraryPtr library();
    static std::shared_ptr<Dispatcher> dispatcher();
    static std::shared_ptr<FileManager> fileManager();
    static std::shared_ptr<SourceManager> sourceManager();
    static std::shared_ptr<ResourceManager> resourceManager();
    static std::shared_ptr<ColorManager> colorManager();
    static std::shared_ptr<Streamer> streamer();
    static std::shared_ptr<Scanner> scanner();
    static std::shared_ptr<preflight::Dashboard> dashboard();
    static std::shared_ptr<ImpositionManager> impositionManager();
    static std::shared_ptr<Info> info();
    // Made on first request; only in the interface modes.
    static std::shared_ptr<Preview> preview();
    // Made on first request.
    static std::shared_ptr<RasterCache> rasterCache();

    static const Tuning& tuning();
    // Replaces the measured values; only before `init`, while no background loop
    // reads them (tests shorten limits with it).
    void setTuning(const Tuning& tuning);

    // The page's box rendered onto a white bitmap of the given size, as the page is shown.
    static IPDFBitmapPtr renderPage(const IPDFPageConstPtr& page, const SizeTemplate<int>& size, ePageBoxType box);
    // A page with the source page's five boxes and rotation whose crop box the
    // bitmap (the crop box as shown) covers; returns the bytes of image data stored.
    static std::int64_t writeRasterPage(const IPDFOStreamPtr& output, const IPDFPageConstPtr& page,
                                        const IPDFBitmapPtr& bitmap);
    // Pixel size of a raster copy of the shown crop box at `dpi`, its short side
    // raised to at least `minShortSide` and its long side lowered to `maxLongSide`;
    // (0, 0) for an empty box.
    static SizeTemplate<int> rasterSize(const IPDFPageConstPtr& page, int minShortSide, int maxLongSide, double dpi);

private:
    Services();

    std::mutex m_mutex;
    Tuning m_tuning;
    IPDFLibraryPtr m_library;
    std::shared_ptr<Dispatcher> m_dispatcher;
    std::shared_ptr<FileManager> m_fileManager;
    std::shared_ptr<SourceManager> m_sourceManager;
    std::shared_ptr<ResourceManager> m_resourceManager;
    std::shared_ptr<ColorManager> m_colorManager;
    std::shared_ptr<Preview> m_preview;
    std::shared_ptr<Streamer> m_streamer;
    std::shared_ptr<RasterCache> m_rasterCache;
    std::shared_ptr<Scanner> m_scanner;
    std::shared_ptr<preflight::Dashboard> m_dashboard;
    std::shared_ptr<ImpositionManager> m_impositionManager;
    std::shared_ptr<Info> m_info;
};

} // namespace pdf
