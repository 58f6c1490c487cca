#include "PDF/Objects/Services.h"

#include <algorithm>

namespace pdf {

namespace {

// The long side beyond which no preview is rendered: twice the screen's larger
// side, halved while a square of that side at 24 bytes per pixel would take more
// than `memoryShare` of the memory. Unknown memory sets no bound.
std::int64_t previewSideLimit(const QSize& screen, std::int64_t physicalMemory, double memoryShare)
{
    const std::int64_t screenSide = std::max(screen.width(), screen.height());
    std::int64_t candidate = 2 * screenSide;
    std::int64_t limit = candidate;
    if (physicalMemory <= 0 || screenSide < 128)
        return limit;
    double ratio = 24.0 * double(candidate) * double(candidate) / double(physicalMemory);
    if (ratio <= memoryShare)
        return limit;
    for (;;) {
        limit = candidate / 2;
        ratio /= 4;
        if (ratio <= memoryShare || candidate < 512)
            return limit;
        candidate /= 2;
    }
}

// 256, 768, 1536, 2560, ...: step k adds 256·k; the first always, the others below the limit.
std::vector<std::uint64_t> previewSizeLadder(std::int64_t limit)
{
    std::vector<std::uint64_t> sizes{256};
    for (std::int64_t step = 2, side = 256 + 512; side < limit; side += 256 * ++step)
        sizes.push_back(std::uint64_t(side));
    return sizes;
}

} // namespace

Services::Tuning::Tuning(const QSize& largestScreen, std::int64_t physicalMemory_)
    : previewSizes(previewSizeLadder(previewSideLimit(largestScreen, physicalMemory_, memoryShare)))
    , physicalMemory(physicalMemory_)
{
}

double Services::Tuning::memoryFactor(std::int64_t cacheBytes) const
{
    if (cacheBytes <= 0 || physicalMemory <= 0)
        return 1.0;
    return std::min(1.0, memoryShare / (double(cacheBytes) / double(physicalMemory)));
}

std::int64_t Services::Tuning::compressAfterMs(std::int64_t cacheBytes) const
{
    return std::int64_t(double(compressAfterBaseMs) * memoryFactor(cacheBytes));
}

std::int64_t Services::Tuning::discardAfterMs(std::int64_t cacheBytes) const
{
    return std::int64_t(double(discardAfterBaseMs) * memoryFactor(cacheBytes));
}

} // namespace pdf
