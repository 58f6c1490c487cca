#pragma once

#include "plugin/sdk/ASTypes.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace acrohost {

// Interned host names; an atom lives as long as the host.
class Atoms
{
public:
    ASAtom fromString(const std::string& text);
    const char* text(ASAtom atom) const;

private:
    std::vector<std::string> m_texts;
    std::unordered_map<std::string, ASAtom> m_atoms;
};

} // namespace acrohost
