/*
 * Interns texts as numbers: an atom is the index of its text in m_texts, and m_atoms finds it
 * again, so both must grow together.
 */
#include "tools/acrohost/Atoms.h"

#include "tools/acrohost/Failure.h"

#include <limits>

namespace acrohost {

ASAtom Atoms::fromString(const std::string& text)
{
    const auto known = m_atoms.find(text);
    if (known != m_atoms.end())
        return known->second;
    // The size is the next atom's number, so the largest ASAtom value is still given out.
    if (m_texts.size() > std::numeric_limits<ASAtom>::max())
        throw Failure("The host has no room for another atom.");
    const ASAtom atom = static_cast<ASAtom>(m_texts.size());
    m_texts.push_back(text);
    m_atoms.emplace(text, atom);
    return atom;
}

const char* Atoms::text(ASAtom atom) const
{
    if (atom >= m_texts.size())
        throw Failure("Unknown atom.");
    return m_texts[atom].c_str();
}

} // namespace acrohost
