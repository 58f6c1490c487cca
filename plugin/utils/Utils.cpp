#include "plugin/utils/Utils.h"

#include "plugin/sdk/PICalls.h"

#include <atomic>

namespace platform::utils {

void openURL(const std::string& url)
{
    ::openURL(url.c_str());
}

std::uint64_t generateUniqueId()
{
    static std::atomic<std::uint64_t> next = 0;
    return next++;
}

} // namespace platform::utils
