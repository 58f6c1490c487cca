#include "plugin/VozaruzArorary/AcrobatFactory.h"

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
