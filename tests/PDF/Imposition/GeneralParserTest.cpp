/*
 * Exercises text helpers that find bracket pairs, search outside brackets, strip comments and
 * split at white space. Positions are zero-based character indexes, and -1 stands for nothing
 * found.
 */
#include "PDF/Imposition/GeneralParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pdf::GeneralParser;
using Pair = std::pair<int, int>;

constexpr GeneralParser::Brackets kBraces{'{', '}'};

TEST(GeneralParser, BracketPairs)
{
    EXPECT_EQ(GeneralParser::findInnermostBracketPair("a{b{c}d}", kBraces), Pair(3, 5));
    EXPECT_EQ(GeneralParser::findOutermostBracketPair("a{b{c}d}", kBraces), Pair(1, 7));
    EXPECT_EQ(GeneralParser::findInnermostBracketPair("a}b{c", kBraces), Pair(-1, -1));
    EXPECT_EQ(GeneralParser::findInnermostBracketPair("no brackets", kBraces), Pair(-1, -1));
    // The first brace is never closed, so there is no outermost pair even though an inner one
    // exists.
    EXPECT_EQ(GeneralParser::findOutermostBracketPair("{{a}", kBraces), Pair(-1, -1));
    EXPECT_EQ(GeneralParser::findOutermostBracketPair("|a|", {'|', '|'}), Pair(-1, -1));
    // With one character for both ends, the innermost search still pairs the two bars, while the
    // outermost search above finds none.
    EXPECT_EQ(GeneralParser::findInnermostBracketPair("|a|", {'|', '|'}), Pair(0, 2));
}

TEST(GeneralParser, IndexOfSkipsBracketedStretches)
{
    const auto isEquals = [](char ch) { return ch == '='; };
    EXPECT_EQ(GeneralParser::indexOf("ab=c", isEquals), 2);
    EXPECT_EQ(GeneralParser::indexOf("abc", isEquals), -1);
    EXPECT_EQ(GeneralParser::indexOf("{a=b}c=d", isEquals, kBraces), 6);
    // The first closing brace at 4 ends the skipped stretch, although two braces were opened.
    EXPECT_EQ(GeneralParser::indexOf("{a{=}b=", isEquals, kBraces), 6); // no nesting
    const auto isBrace = [](char ch) { return ch == '{'; };
    // The opening bracket itself is still offered to the predicate; the skipping starts behind it.
    EXPECT_EQ(GeneralParser::indexOf("ab{c}", isBrace, kBraces), 2);
}

TEST(GeneralParser, RemoveComments)
{
    // A line comment leaves its line break in place, while a block comment takes its inner breaks
    // with it.
    EXPECT_EQ(GeneralParser::removeComments("x = 1; // one\n/* two\nthree */ y"), "x = 1; \n y");
    // Carriage returns, the empty line and the final break all disappear.
    EXPECT_EQ(GeneralParser::removeComments("a\r\n\r\nb/c\n"), "a\nb/c");
    EXPECT_EQ(GeneralParser::removeComments("a /* b */ c /* d\ne */"), "a  c ");
    EXPECT_EQ(GeneralParser::removeComments("x/\ny"), "x/\ny");
    EXPECT_EQ(GeneralParser::removeComments("/* a **/b"), "b");
}

TEST(GeneralParser, SplitBySpaces)
{
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(GeneralParser::splitBySpaces("  a  bb c ", 2), (Parts{"a", "bb"}));
    EXPECT_EQ(GeneralParser::splitBySpaces("  a  bb c ", 0), (Parts{"a", "bb", "c"}));
    // The literal is broken after \x85 because the following e would otherwise be read as another
    // hex digit.
    EXPECT_EQ(GeneralParser::splitBySpaces("a\u00A0b\u2003c\u3000d\xC2\x85"
                                           "e\tf",
                                           0),
              (Parts{"a", "b", "c", "d", "e", "f"}));
    // U+2010 shares its first two UTF-8 bytes with the space U+2003, so whole characters must be
    // compared.
    EXPECT_EQ(GeneralParser::splitBySpaces("\u00E9t\u00E9 \u2010", 0), (Parts{"\u00E9t\u00E9", "\u2010"}));
    EXPECT_EQ(GeneralParser::splitBySpaces("   ", 3), Parts{});
}

} // namespace
