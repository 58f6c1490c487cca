#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pdf {

// Small text-scanning operations. Positions are relative to the view handed in;
// a bracket pair is the opening character followed by the closing one.
class GeneralParser
{
public:
    using Brackets = std::array<char, 2>;
    using CharPredicate = std::function<bool(char)>;

    // The last opening bracket before the first closing one that follows an opening
    // bracket, and that closing one; (-1, -1) when there is none.
    static std::pair<int, int> findInnermostBracketPair(std::string_view text, const Brackets& brackets);
    // The first opening bracket and the closing one that balances it; (-1, -1) when
    // there is no opening bracket or it is never balanced.
    static std::pair<int, int> findOutermostBracketPair(std::string_view text, const Brackets& brackets);
    // The first position whose character satisfies the predicate; -1 when none does.
    static int indexOf(std::string_view text, const CharPredicate& predicate);
    // As above, skipping every stretch from an opening bracket to the next closing one.
    static int indexOf(std::string_view text, const CharPredicate& predicate, const Brackets& brackets);
    // The text without "//" and "/* */" comments and without empty lines.
    static std::string removeComments(const std::string& text);
    // The runs of non-space characters (Unicode white space in UTF-8), at most
    // `maximumParts` of them when that is above 0.
    static std::vector<std::string_view> splitBySpaces(std::string_view text, int maximumParts);
};

} // namespace pdf
