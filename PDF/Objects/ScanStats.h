#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pdf {

// What the page scan found so far. Each entry is the page's own index and the
// position in the scanned document at which it was found.
struct ScanStats
{
    using Entry = std::pair<std::uint64_t, std::uint64_t>;

    std::vector<Entry> annotatedPages;
    // Trim box of another size than the first page's, same proportions.
    std::vector<Entry> sameProportionPages;
    std::vector<Entry> otherProportionPages;
};

} // namespace pdf
