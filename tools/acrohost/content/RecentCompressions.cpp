/*
 * Looks the operators up by full comparison among the few results kept, and compresses them on a
 * miss; the oldest result makes room, and a hit does not renew its place.
 */
#include "tools/acrohost/content/RecentCompressions.h"

#include "PDF/MuPDF/FlateEncoder.h"

namespace acrohost {

std::string RecentCompressions::compressed(const std::string& operators)
{
    for (const auto& [known, bytes] : m_recent) {
        if (known == operators)
            return bytes;
    }
    std::string bytes = mupdf::flateEncode(operators);
    if (operators.size() <= kLongestKept) {
        if (m_recent.size() == kKept)
            m_recent.pop_front();
        m_recent.emplace_back(operators, bytes);
    }
    return bytes;
}

} // namespace acrohost
