/*
 * Looks a point size up under a lock and measures it only on a miss.
 */
#include "PDF/Jobs/TextScaleCache.h"

namespace pdf {

TextScaleCache& TextScaleCache::instance()
{
    static TextScaleCache cache;
    return cache;
}

double TextScaleCache::scale(double pointSize, const std::function<double()>& sampleHeight)
{
    // Held while measuring too, so sampleHeight must not call scale: the mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_scales.find(pointSize);
    if (found != m_scales.end())
        return found->second;
    const double scale = pointSize / sampleHeight();
    m_scales.emplace(pointSize, scale);
    return scale;
}

} // namespace pdf
