// The colour-space side of ColorUtility: families, builders and tint functions.
#include "PDF/Objects/ColorUtility.h"

#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include <QVariantList>

#include <cmath>
#include <stdexcept>

namespace pdf {

namespace {

// The array keeps the order of the values and has N entries, so a Lab range passed as four numbers
// stays one flat list of four.
template <std::size_t N>
QVariantList realArray(const Components<N>& values)
{
    QVariantList array;
    for (const float value : values)
        array.append(value);
    return array;
}

ColorSpacePtr makeSpace(QVariant description)
{
    return std::make_shared<ColorSpace>(std::move(description));
}

} // namespace

// Matches the whole text, case included. The table is narrower than the list in
// `colorSpaceTypeName`: DeviceN, Indexed and Pattern have names there but throw here, so parsing a
// description of those families fails as unsupported.
eColorSpaceType ColorUtility::colorSpaceTypeFromString(const std::string& family)
{
    static const std::pair<const char*, eColorSpaceType> parsable[] = {
        {"DeviceGray", eColorSpaceType::DeviceGray}, {"DeviceRGB", eColorSpaceType::DeviceRGB},
        {"DeviceCMYK", eColorSpaceType::DeviceCMYK}, {"CalGray", eColorSpaceType::CalGray},
        {"CalRGB", eColorSpaceType::CalRGB},         {"Lab", eColorSpaceType::Lab},
        {"ICCBased", eColorSpaceType::ICCBased},     {"Separation", eColorSpaceType::Separation}};
    for (const auto& [text, type] : parsable) {
        if (family == text)
            return type;
    }
    throw std::runtime_error("Unsupported color space type.");
}

std::string ColorUtility::colorSpaceTypeString(eColorSpaceType type)
{
    return colorSpaceTypeName(type);
}

// A device family takes no parameters, so its description is the bare name; the families with
// parameters are arrays that start with the name.
ColorSpacePtr ColorUtility::csDeviceGray()
{
    return makeSpace(Name::variant("DeviceGray"));
}

ColorSpacePtr ColorUtility::csDeviceRGB()
{
    return makeSpace(Name::variant("DeviceRGB"));
}

ColorSpacePtr ColorUtility::csDeviceCMYK()
{
    return makeSpace(Name::variant("DeviceCMYK"));
}

// With a target of four zero components, both samples of the tint function are 0 0 0 0, so the
// alternate colour stays blank at any tint.
ColorSpacePtr ColorUtility::csSeparationNone()
{
    return csSeparationWithTargetColor("None", fromCMYK(0, 0, 0, 0));
}

// The target is full ink in all four components: the tint function runs from 0 0 0 0 to 255 255
// 255 255.
ColorSpacePtr ColorUtility::csSeparationAll()
{
    return csSeparationWithTargetColor("All", fromCMYK(1, 1, 1, 1));
}

// Builds the array [family dictionary] for the three families listed and throws for others. The
// dictionary is passed on unchecked, so required entries are up to the caller.
ColorSpacePtr ColorUtility::csCIE(eColorSpaceType family, const QMap<QString, QVariant>& dictionary)
{
    switch (family) {
    case eColorSpaceType::CalGray:
    case eColorSpaceType::CalRGB:
    case eColorSpaceType::Lab:
        return makeSpace(QVariantList{Name::variant(colorSpaceTypeName(family)), dictionary});
    default:
        throw std::runtime_error("Unsupported CIE-based color space family '" +
                                 std::to_string(static_cast<int>(family)) + "'");
    }
}

// Gamma is a single number here, while `csCalRGB` writes an array of three, one for each
// component.
ColorSpacePtr ColorUtility::csCalGray(const Components<3>& whitePoint, const Components<3>& blackPoint, float gamma)
{
    return csCIE(eColorSpaceType::CalGray,
                 {{"WhitePoint", realArray(whitePoint)}, {"BlackPoint", realArray(blackPoint)}, {"Gamma", gamma}});
}

ColorSpacePtr ColorUtility::csCalRGB(const Components<3>& whitePoint, const Components<3>& blackPoint,
                                     const Components<3>& gamma)
{
    return csCIE(
        eColorSpaceType::CalRGB,
        {{"WhitePoint", realArray(whitePoint)}, {"BlackPoint", realArray(blackPoint)}, {"Gamma", realArray(gamma)}});
}

ColorSpacePtr ColorUtility::csLab(const Components<3>& whitePoint, const Components<3>& blackPoint,
                                  const Components<4>& range)
{
    return csCIE(
        eColorSpaceType::Lab,
        {{"WhitePoint", realArray(whitePoint)}, {"BlackPoint", realArray(blackPoint)}, {"Range", realArray(range)}});
}

ColorSpacePtr ColorUtility::csICCBased(const StreamPtr& profile)
{
    return makeSpace(QVariantList{Name::variant("ICCBased"), Stream::variant(profile)});
}

// The dictionary must hold N, the number of components: the parsed view reads its count from there
// and not from the profile bytes.
ColorSpacePtr ColorUtility::csICCBased(const QMap<QString, QVariant>& dictionary, const QByteArray& profile)
{
    return csICCBased(std::make_shared<Stream>(profile, dictionary));
}

ColorSpacePtr ColorUtility::csICCBased(const QMap<QString, QVariant>& dictionary, const ColorSpacePtr& alternate,
                                       const QByteArray& profile)
{
    // Works on a copy, so the caller's dictionary stays as it was. An Alternate entry already in
    // it is replaced. `alternate` must not be null.
    QMap<QString, QVariant> withAlternate = dictionary;
    withAlternate.insert(QStringLiteral("Alternate"), Reference::variant(alternate->data()));
    return csICCBased(withAlternate, profile);
}

// The order of the four elements is fixed by the PDF format: family, colorant, alternate space,
// tint transform. `ColorSpaceInfo::separationName` relies on the colorant being element 1.
ColorSpacePtr ColorUtility::csSeparation(const std::string& colorant, const ColorSpacePtr& alternate,
                                         const QVariant& tintTransform)
{
    return makeSpace(QVariantList{Name::variant("Separation"), Name::variant(colorant),
                                  Reference::variant(alternate->data()), tintTransform});
}

// The target's own space serves as the alternate, so the tint function yields exactly as many
// values as the alternate space has components.
ColorSpacePtr ColorUtility::csSeparationWithTargetColor(const std::string& colorant, const ColorPtr& target)
{
    return csSeparation(colorant, target->colorSpace(), createTintFunction(target));
}

// Writes two samples of one byte per component, first for tint 0, then for tint 1. A CMYK target
// of 0, 0.5, 1, 0 gives the bytes 0 0 0 0 and 0 128 255 0, since 0.5 * 255 = 127.5 rounds to 128.
// The target must have as many components as its space reports, or the samples no longer fit the
// Range.
QVariant ColorUtility::createTintFunction(const ColorPtr& target)
{
    const ColorSpaceInfoPtr info = target->colorSpace()->info();
    const int count = info->componentCount();

    QVariantList range;
    QByteArray samples;
    for (int i = 0; i < count; ++i) {
        range << 0 << 1;
        // Blank paper is 0 in an ink space and full value in the others, so an RGB target starts
        // from 255 255 255.
        samples.append(char(info->isInkType() ? 0 : 255));
    }
    // Components must lie between 0 and 1: the mask keeps just the low byte, so a larger value
    // would wrap instead of being clipped.
    for (const float component : target->components())
        samples.append(char(std::lround(component * 255.0f) & 0xFF));

    // Size 2 means one input with two samples; a reader interpolates between them, so tint 0.5
    // lies halfway from paper to target. Range holds a 0 1 pair for each output, which maps byte
    // 255 back to 1.
    const QVariantMap dictionary{{"FunctionType", 0},
                                 {"Size", QVariantList{2}},
                                 {"BitsPerSample", 8},
                                 {"Domain", QVariantList{0.0f, 1.0f}},
                                 {"Range", range}};
    return Stream::variant(std::make_shared<Stream>(samples, dictionary));
}

} // namespace pdf
