/*
 * Turns the text of a shuffle pattern into a list of page entries. The pattern constructors hand
 * the text to Parse, which splits it into words, and ParseSingleWord adds at most one entry for
 * each. A skipped word leaves no gap, so later entries move up.
 */
#include "PDF/Imposition/ShuffleList.h"

#include "PDF/Imposition/TextWords.h"

namespace pdf::imposition {

const ShuffleList::Page ShuffleList::Page::Empty{-1, false};

bool ShuffleList::Page::operator==(const Page& other) const
{
    if (page != other.page)
        return false;
    // Blank entries are equal whatever their rotation flag, because there is no page to turn.
    return page == -1 || rotate180 == other.rotate180;
}

ShuffleList::ShuffleList(std::uint64_t groupSize)
    : m_groupSize(groupSize)
{
}

ShuffleList::ShuffleList(std::uint64_t groupSize, const char* pattern)
    : m_groupSize(groupSize)
{
    if (pattern)
        Parse(pattern);
}

ShuffleList::ShuffleList(std::uint64_t groupSize, const std::string& pattern)
    : m_groupSize(groupSize)
{
    Parse(pattern);
}

const ShuffleList::Page& ShuffleList::GetPage(std::size_t i) const
{
    return i < m_pages.size() ? m_pages[i] : Page::Empty;
}

void ShuffleList::Parse(const std::string& pattern)
{
    for (std::string_view word : splitAtAsciiSpaces(pattern))
        ParseSingleWord(word);
}

void ShuffleList::ParseSingleWord(std::string_view word)
{
    if (word == "x" || word == "X") {
        m_pages.push_back(Page::Empty);
        return;
    }
    const bool turned = word.back() == '*';
    if (turned)
        word.remove_suffix(1);

    std::uint64_t number = 0;
    for (char ch : word) {
        if (!isAsciiDigit(ch))
            return;
        // Once past the group size the word is ignored anyway; stop growing.
        if (number <= m_groupSize)
            number = number * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    // With a group size of 8, "3* x 9 0" gives page 3 turned and a blank; 9 and 0 add nothing.
    if (number == 0 || number > m_groupSize)
        return;
    m_pages.push_back({static_cast<std::int64_t>(number), turned});
}

} // namespace pdf::imposition
