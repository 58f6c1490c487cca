#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pdf::imposition {

// The gaps between neighbouring columns or rows, in points, read from the user's
// text of numbers and used cyclically.
class GapsList
{
public:
    GapsList() = default;
    // An absent text gives an empty list.
    explicit GapsList(const char* text);
    explicit GapsList(const std::string& text);

    // The gap at i modulo the number of gaps; 0 for an empty list.
    double GetGap(std::size_t i) const;
    // The sum of the first n gaps, counted cyclically.
    double GetTotalGap(std::size_t n) const;
    std::size_t GetItemsCount() const { return m_gaps.size(); }

    // A word of digits with at most one full stop and an optional leading sign;
    // `isNumber` tells whether the word is one. A lone sign reads as 0.
    static double stringToDouble(std::string_view word, bool& isNumber);

private:
    void Parse(std::string text);

    std::vector<double> m_gaps;
};

} // namespace pdf::imposition
