/*
 * Finds brackets, characters and words in text and strips comments from it. The functions share no
 * state and can be called in any order. The searches walk the view byte by byte and report int
 * positions, with -1 for no match. Comment removal cuts the text into lines, then runs a small
 * state machine over them and builds a new string. Splitting returns views into the caller's text,
 * which must therefore outlive the result.
 */
#include "PDF/Imposition/GeneralParser.h"

#include <cstdint>

namespace pdf {

namespace {

// The length of the white-space character at `pos` in UTF-8 text, 0 when it is none.
std::size_t whiteSpaceLength(std::string_view text, std::size_t pos)
{
    // char may be signed, so bytes from 0x80 up are made unsigned before they are compared with
    // values such as 0xC2.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(pos);
    if (first == ' ' || (first >= '\t' && first <= '\r'))
        return 1;
    const std::size_t left = text.size() - pos;
    // The two-byte white spaces are U+0085 (C2 85) and U+00A0 (C2 A0).
    if (first == 0xC2 && left >= 2)
        return (byte(pos + 1) == 0x85 || byte(pos + 1) == 0xA0) ? 2 : 0;
    if (left < 3)
        return 0;
    // The value counts only once the next test has confirmed the three-byte form. For E2 80 89 it
    // is 0x2000 | 0 | 9 = 0x2009, which lies in the separator range.
    const std::uint32_t codePoint = ((first & 0x0Fu) << 12) | ((byte(pos + 1) & 0x3Fu) << 6) | (byte(pos + 2) & 0x3Fu);
    if ((first & 0xF0u) != 0xE0u || (byte(pos + 1) & 0xC0u) != 0x80u || (byte(pos + 2) & 0xC0u) != 0x80u)
        return 0;
    const bool separator = codePoint == 0x1680 || (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 ||
                           codePoint == 0x2029 || codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
    return separator ? 3 : 0;
}

} // namespace

std::pair<int, int> GeneralParser::findInnermostBracketPair(std::string_view text, const Brackets& brackets)
{
    const std::size_t first = text.find(brackets[0]);
    if (first == std::string_view::npos)
        return {-1, -1};
    std::size_t opening = first;
    // Each further opening bracket replaces the remembered one until a closing one appears:
    // "a(b(c)d)" with round brackets gives (3, 5).
    for (std::size_t i = first + 1; i < text.size(); ++i) {
        if (text[i] == brackets[1])
            return {static_cast<int>(opening), static_cast<int>(i)};
        if (text[i] == brackets[0])
            opening = i;
    }
    return {-1, -1};
}

std::pair<int, int> GeneralParser::findOutermostBracketPair(std::string_view text, const Brackets& brackets)
{
    const std::size_t first = text.find(brackets[0]);
    if (first == std::string_view::npos)
        return {-1, -1};
    // Counting starts at the first opening bracket, so closing ones before it cannot make the
    // depth negative. "a(b(c)d)" gives (1, 7).
    int depth = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == brackets[0])
            ++depth;
        else if (text[i] == brackets[1] && --depth == 0)
            return {static_cast<int>(first), static_cast<int>(i)};
    }
    return {-1, -1};
}

int GeneralParser::indexOf(std::string_view text, const CharPredicate& predicate)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (predicate(text[i]))
            return static_cast<int>(i);
    return -1;
}

int GeneralParser::indexOf(std::string_view text, const CharPredicate& predicate, const Brackets& brackets)
{
    bool inside = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inside) {
            // Nesting is not counted: in "((a)b)" the stretch ends at the first ')', so the
            // predicate sees 'b'.
            inside = text[i] != brackets[1];
            continue;
        }
        if (predicate(text[i]))
            return static_cast<int>(i);
        inside = text[i] == brackets[0];
    }
    return -1;
}

std::string GeneralParser::removeComments(const std::string& text)
{
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    while (!rest.empty()) {
        // "\r\n" ends a line twice; the empty line between the two characters is dropped like any
        // other empty line.
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        if (!line.empty())
            lines.push_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    enum class State { Normal, AfterSlash, Block, BlockAfterStar, LineComment };
    State state = State::Normal;
    std::string result;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t before = result.size();
        for (char ch : lines[n]) {
            switch (state) {
            case State::Normal:
                if (ch == '/')
                    state = State::AfterSlash;
                else
                    result += ch;
                break;
            case State::AfterSlash:
                if (ch == '/') {
                    state = State::LineComment;
                } else if (ch == '*') {
                    state = State::Block;
                } else {
                    // The slash was held back until the next character showed that no comment
                    // starts, so both are written now.
                    result += '/';
                    result += ch;
                    state = State::Normal;
                }
                break;
            case State::Block:
                if (ch == '*')
                    state = State::BlockAfterStar;
                break;
            case State::BlockAfterStar:
                state = ch == '/' ? State::Normal : ch == '*' ? State::BlockAfterStar : State::Block;
                break;
            case State::LineComment:
                break;
            }
        }
        // A line comment and a lone slash end with their line; a block comment goes on.
        if (state == State::AfterSlash)
            result += '/';
        if (state == State::AfterSlash || state == State::LineComment)
            state = State::Normal;
        const bool inBlock = state == State::Block || state == State::BlockAfterStar;
        if (result.size() > before && !inBlock && n + 1 < lines.size())
            result += '\n';
    }
    return result;
}

std::vector<std::string_view> GeneralParser::splitBySpaces(std::string_view text, int maximumParts)
{
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Text beyond the limit is dropped, not added to the last part: "a b c" with a limit of 2
        // gives "a" and "b".
        if (maximumParts > 0 && parts.size() >= static_cast<std::size_t>(maximumParts))
            break;
        for (std::size_t length; pos < text.size() && (length = whiteSpaceLength(text, pos)) > 0;)
            pos += length;
        const std::size_t start = pos;
        // Stepping by single bytes works inside multi-byte characters, because a UTF-8
        // continuation byte never starts a white-space match.
        while (pos < text.size() && whiteSpaceLength(text, pos) == 0)
            ++pos;
        // Trailing white space leaves an empty run here, which is not a part.
        if (pos > start)
            parts.push_back(text.substr(start, pos - start));
    }
    return parts;
}

} // namespace pdf
