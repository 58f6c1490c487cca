#pragma once

#include "plugin/VozaruzArorary/AcrobatManageable.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace acrobat {

// The numbering of handles, one count per kind from 0. Numbers are never
// reused, whatever is freed, for as long as the process runs.
class counter
{
public:
    static counter& instance();

    std::uint64_t next(const std::string& kind);
    // The kind, "_" and next(kind).
    AcrobatHandle nextString(const std::string& kind);

private:
    counter() = default;

    std::unordered_map<std::string, std::uint64_t> m_next;
};

} // namespace acrobat
