#include "plugin/VozaruzArorary/AcrobatFactory.h"

#include <algorithm>

namespace acrobat {

AcrobatFactory& AcrobatFactory::instance()
{
    static AcrobatFactory registry;
    return registry;
}

// Objects still registered at exit go as at finalize.
AcrobatFactory::~AcrobatFactory()
{
    finalize();
}

std::vector<AcrobatHandle> AcrobatFactory::handles() const
{
    std::vector<AcrobatHandle> registered;
    for (const auto& entry : m_handles)
        registered.push_back(entry.first);
    std::sort(registered.begin(), registered.end());
    return registered;
}

AcrobatFontPtr AcrobatFactory::createFont(fvpipe::eFont kind)
{
    const auto cached = m_fonts.find(kind);
    if (cached != m_fonts.end())
        return cached->second;
    AcrobatFontPtr font = makeFont(kind);
    m_fonts[kind] = font;
    return font;
}

// The tables are emptied before their objects go: a destructor that frees a
// handle must find the registry finalized.
void AcrobatFactory::requireLive() const
{
    if (m_finalized)
        throw std::runtime_error("AcrobatFactory: registry is finalized");
}

void AcrobatFactory::finalize()
{
    m_finalized = true;
    const auto handles = std::move(m_handles);
    const auto fonts = std::move(m_fonts);
    m_handles.clear();
    m_fonts.clear();
}

} // namespace acrobat
