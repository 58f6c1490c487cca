/*
 * Numbers handles by kind from a single instance made on first use.
 */
#include "plugin/VozaruzArorary/HandleCounter.h"

namespace acrobat {

counter& counter::instance()
{
    static counter numbering;
    return numbering;
}

std::uint64_t counter::next(const std::string& kind)
{
    // An unseen kind is inserted as 0, so its first string ends in "_0".
    return m_next[kind]++;
}

AcrobatHandle counter::nextString(const std::string& kind)
{
    return kind + "_" + std::to_string(next(kind));
}

} // namespace acrobat
