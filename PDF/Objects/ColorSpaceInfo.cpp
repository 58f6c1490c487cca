/*
 * Turns a colour-space description into a type and a component count. Parsing follows references
 * down to a name or an array, takes the family from the name or the first array element, and hands
 * both to the second `create`, which derives the count. The resolved description is kept in the
 * view, because the colorant name and the base space are read from it later, on request.
 * Descriptions that cannot be used are reported as `std::runtime_error`.
 */
#include "PDF/Objects/ColorSpace.h"

#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace pdf {

namespace {

const char* const kUnsupportedType = "Unsupported color space type.";

// Element `index` of an array description, references followed; a missing
// element is an error instead of a read past the end.
QVariant element(const QVariant& description, int index, const char* what)
{
    const QVariantList array = description.toList();
    if (index >= array.size())
        throw std::runtime_error(std::string("Color space description has no ") + what + ".");
    return Reference::dereference(array.at(index));
}

// The count is the N entry of the profile stream's dictionary; the profile bytes are not looked
// at. An absent N gives 0.
int iccComponentCount(const QVariant& description)
{
    const QVariant profile = element(description, 1, "ICC profile stream");
    // Both tests are needed: a variant can have the stream type and still hold a null pointer.
    if (!Stream::isStream(profile) || !profile.value<StreamPtr>())
        throw std::runtime_error("ICCBased color space description holds no profile stream.");
    return profile.value<StreamPtr>()->dictionary().value(QStringLiteral("N")).toInt();
}

} // namespace

const char* colorSpaceTypeName(eColorSpaceType type)
{
    // Indexed by the enumeration's value, so the order here must follow `eColorSpaceType`; a
    // family inserted in one place alone would shift the names after it.
    static const char* const names[] = {"DeviceGray", "DeviceRGB", "DeviceCMYK", "CalGray",    "CalRGB", "Lab",
                                        "ICCBased",   "DeviceN",   "Indexed",    "Separation", "Pattern"};
    // As an unsigned number a negative value becomes very large, so the one comparison below
    // rejects values off either end.
    const auto index = static_cast<unsigned>(type);
    if (index >= sizeof(names) / sizeof(names[0]))
        throw std::runtime_error(kUnsupportedType);
    return names[index];
}

ColorSpaceInfo::ColorSpaceInfo(QVariant description, eColorSpaceType type, int componentCount)
    : m_description(std::move(description))
    , m_type(type)
    , m_componentCount(componentCount)
{
}

ColorSpaceInfoPtr ColorSpaceInfo::create(const QVariant& description)
{
    QVariant value = description;
    // A reference may lead to another reference, so this repeats until a direct value is reached.
    // The null test comes afterwards because a reference can also resolve to nothing.
    while (Reference::isReference(value))
        value = Reference::dereference(value);
    if (value.isNull())
        throw std::runtime_error("ColorSpaceInfo::view() - data is null.");

    if (Name::isName(value))
        return create(Name::stdString(value), value);
    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        const QVariantList array = value.toList();
        if (array.isEmpty())
            throw std::runtime_error("Color space description is an empty array.");
        // The whole array goes along with the family, since an ICC profile or a colorant name sits
        // in element 1.
        return create(Name::stdString(array.first()), value);
    }
    throw std::runtime_error("ColorSpace has unsupported QVariant data type");
}

ColorSpaceInfoPtr ColorSpaceInfo::create(const std::string& family, const QVariant& description)
{
    const eColorSpaceType type = ColorUtility::colorSpaceTypeFromString(family);
    // One component is right for the types without a case below that the family lookup can return:
    // DeviceGray, CalGray and Separation.
    int count = 1;
    switch (type) {
    case eColorSpaceType::DeviceRGB:
    case eColorSpaceType::CalRGB:
    case eColorSpaceType::Lab:
        count = 3;
        break;
    case eColorSpaceType::DeviceCMYK:
        count = 4;
        break;
    case eColorSpaceType::ICCBased:
        count = iccComponentCount(description);
        break;
    default:
        break;
    }
    return std::make_shared<ColorSpaceInfo>(description, type, count);
}

const char* ColorSpaceInfo::typeName() const
{
    return colorSpaceTypeName(m_type);
}

// For [Separation Cyan alternate tint] this returns "Cyan". Other families throw, as their element
// 1 means something else.
std::string ColorSpaceInfo::separationName() const
{
    if (m_type != eColorSpaceType::Separation)
        throw std::runtime_error("ColorSpaceInfo::separationName() - color space is not a Separation.");
    const QVariant colorant = element(m_description, 1, "colorant name");
    if (!Name::isName(colorant) || !colorant.value<NamePtr>())
        throw std::runtime_error("Separation color space description holds no colorant name.");
    return colorant.value<NamePtr>()->str();
}

bool ColorSpaceInfo::isInkType() const
{
    switch (m_type) {
    case eColorSpaceType::DeviceCMYK:
    case eColorSpaceType::DeviceN:
    case eColorSpaceType::Separation:
        return true;
    case eColorSpaceType::ICCBased:
        // Four components are taken as CMYK; a profile with N of 1 or 3 counts as a light-based
        // space.
        return m_componentCount == 4;
    case eColorSpaceType::Indexed:
        // Indexed values are positions in a table of base colours, so the base space, element 1 of
        // the array, decides.
        return create(element(m_description, 1, "base color space"))->isInkType();
    case eColorSpaceType::DeviceGray:
    case eColorSpaceType::DeviceRGB:
    case eColorSpaceType::CalGray:
    case eColorSpaceType::CalRGB:
    case eColorSpaceType::Lab:
    case eColorSpaceType::Pattern:
        return false;
    }
    throw std::runtime_error(kUnsupportedType);
}

} // namespace pdf
