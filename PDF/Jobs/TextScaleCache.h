#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace pdf {

// Font point size -> the factor that makes the outline of a sample text exactly as
// tall as the point size. Each size is measured once; any thread may ask.
class TextScaleCache
{
public:
    // The one the outline presenters of the process share.
    static TextScaleCache& instance();

    // pointSize over the sample's outline height, measured only on the size's first use.
    double scale(double pointSize, const std::function<double()>& sampleHeight);

private:
    std::mutex m_mutex;
    // 0.0 and -0.0 are one key.
    std::map<double, double> m_scales;
};

} // namespace pdf
