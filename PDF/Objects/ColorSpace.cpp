/*
 * Holds a colour-space description and parses it lazily: the first `info` call builds the view and
 * the cache serves later ones. Copying and moving carry the description alone, and assignment also
 * drops the target's cached view, which would otherwise describe the old value. A null pointer is
 * streamed as an invalid variant and reads back as a ColorSpace object holding that variant, not
 * as a null pointer.
 */
#include "PDF/Objects/ColorSpace.h"

#include "PDF/Objects/VariantUtils.h"

#include <QDataStream>

namespace pdf {

ColorSpace::ColorSpace(QVariant description)
    : m_description(std::move(description))
{
}

ColorSpace::ColorSpace(const ColorSpace& other)
    : m_description(other.m_description)
{
}

ColorSpace::ColorSpace(ColorSpace&& other) noexcept
    : m_description(std::move(other.m_description))
{
}

ColorSpace& ColorSpace::operator=(const ColorSpace& other)
{
    m_description = other.m_description;
    m_info.reset();
    return *this;
}

ColorSpace& ColorSpace::operator=(ColorSpace&& other) noexcept
{
    m_description = std::move(other.m_description);
    m_info.reset();
    return *this;
}

bool ColorSpace::operator==(const ColorSpace& other) const
{
    return VariantUtils::areEqual(m_description, other.m_description);
}

ColorSpaceInfoPtr ColorSpace::info() const
{
    if (!m_info)
        m_info = ColorSpaceInfo::create(m_description);
    return m_info;
}

QDataStream& operator<<(QDataStream& out, const ColorSpacePtr& space)
{
    return out << (space ? space->data() : QVariant());
}

QDataStream& operator>>(QDataStream& in, ColorSpacePtr& space)
{
    QVariant description;
    in >> description;
    space = std::make_shared<ColorSpace>(std::move(description));
    return in;
}

} // namespace pdf
