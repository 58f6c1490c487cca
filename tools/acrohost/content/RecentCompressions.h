#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace acrohost {

// Page operators Flate-compressed, the last few kept with their bytes: the
// sheets of one imposition repeat their operators word for word, and
// compressing each sheet again was a third of the time they took to write.
class RecentCompressions
{
public:
    std::string compressed(const std::string& operators);

private:
    static constexpr std::size_t kKept = 8;
    // Longer operators are compressed each time rather than kept.
    static constexpr std::size_t kLongestKept = 64 * 1024;

    std::deque<std::pair<std::string, std::string>> m_recent;
};

} // namespace acrohost
