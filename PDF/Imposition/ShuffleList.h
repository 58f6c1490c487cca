#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pdf::imposition {

// A shuffle pattern: which page of each group of `groupSize` source pages goes to
// the next cell, whether it is turned by 180 degrees, or whether the cell stays blank.
class ShuffleList
{
public:
    struct Page
    {
        std::int64_t page = -1; // 1 to the group size; -1 for a blank entry
        bool rotate180 = false;

        static const Page Empty;

        bool operator==(const Page& other) const;
        bool operator!=(const Page& other) const { return !(*this == other); }
    };

    explicit ShuffleList(std::uint64_t groupSize);
    // The pattern is words: a page number from 1 to the group size, optionally
    // ending in "*" for a turned page, or "x" for a blank cell. Other words are skipped.
    ShuffleList(std::uint64_t groupSize, const char* pattern);
    ShuffleList(std::uint64_t groupSize, const std::string& pattern);

    std::uint64_t GetGroupSize() const { return m_groupSize; }
    std::size_t GetPagesCount() const { return m_pages.size(); }
    // Entry i, or the blank entry past the end.
    const Page& GetPage(std::size_t i) const;

private:
    void Parse(const std::string& pattern);
    void ParseSingleWord(std::string_view word);

    std::uint64_t m_groupSize;
    std::vector<Page> m_pages;
};

} // namespace pdf::imposition
