#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/Stream.h"
#include "PDF/Types/Enums.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <array>
#include <string>
#include <vector>

class QColor;

namespace pdf {

// White point, black point, gamma or range of a CIE-based colour space.
template <std::size_t N>
using Components = std::array<float, N>;

// Makes colour spaces and colours and names the standard colours.
class ColorUtility
{
public:
    struct Constants
    {
        static constexpr const char* kColorNull = "$Null";
        static constexpr const char* kColorSeparationNone = "$Separation::None";
        static constexpr const char* kColorSeparationAll = "$Separation::All";
        static constexpr const char* kColorSeparationAllEmpty = "$Separation::AllEmpty";
        static constexpr const char* kColorCmykCyan = "$Cmyk::Cyan";
        static constexpr const char* kColorCmykMagenta = "$Cmyk::Magenta";
        static constexpr const char* kColorCmykYellow = "$Cmyk::Yellow";
        static constexpr const char* kColorCmykBlack = "$Cmyk::Black";
        static constexpr const char* kColorCmykWhite = "$Cmyk::White";
        static constexpr const char* kColorCmykLightGray = "$Cmyk::LightGray";
    };

    struct Profiles
    {
        // The built-in sRGB display profile.
        static QByteArray sRGB2014();
    };

    // Colour-space families.
    static eColorSpaceType colorSpaceTypeFromString(const std::string& family);
    static std::string colorSpaceTypeString(eColorSpaceType type);

    // Colour-space builders; every call makes new objects.
    static ColorSpacePtr csDeviceGray();
    static ColorSpacePtr csDeviceRGB();
    static ColorSpacePtr csDeviceCMYK();
    static ColorSpacePtr csSeparationNone();
    static ColorSpacePtr csSeparationAll();
    static ColorSpacePtr csCIE(eColorSpaceType family, const QMap<QString, QVariant>& dictionary);
    static ColorSpacePtr csCalGray(const Components<3>& whitePoint, const Components<3>& blackPoint, float gamma);
    static ColorSpacePtr csCalRGB(const Components<3>& whitePoint, const Components<3>& blackPoint,
                                  const Components<3>& gamma);
    static ColorSpacePtr csLab(const Components<3>& whitePoint, const Components<3>& blackPoint,
                               const Components<4>& range);
    static ColorSpacePtr csICCBased(const StreamPtr& profile);
    static ColorSpacePtr csICCBased(const QMap<QString, QVariant>& dictionary, const QByteArray& profile);
    static ColorSpacePtr csICCBased(const QMap<QString, QVariant>& dictionary, const ColorSpacePtr& alternate,
                                    const QByteArray& profile);
    static ColorSpacePtr csSeparation(const std::string& colorant, const ColorSpacePtr& alternate,
                                      const QVariant& tintTransform);
    static ColorSpacePtr csSeparationWithTargetColor(const std::string& colorant, const ColorPtr& target);

    // Sampled function whose tint 0 is blank paper and tint 1 the target colour.
    static QVariant createTintFunction(const ColorPtr& target);

    // Colours, each a new object. Each has a colour space of its own, except
    // the standard colours (registration, none and the standard names), which
    // share one space per process for each of their families.
    static ColorPtr fromGray(float gray);
    static ColorPtr fromRGB(float red, float green, float blue);
    static ColorPtr fromCMYK(float cyan, float magenta, float yellow, float black);
    static ColorPtr fromCalGray(float value, const Components<3>& whitePoint, const Components<3>& blackPoint,
                                float gamma);
    static ColorPtr fromCalRGB(float red, float green, float blue, const Components<3>& whitePoint,
                               const Components<3>& blackPoint, const Components<3>& gamma);
    static ColorPtr fromLab(float l, float a, float b, const Components<3>& whitePoint, const Components<3>& blackPoint,
                            const Components<4>& range);
    static ColorPtr fromICCBased(const std::vector<float>& components, const StreamPtr& profile);
    static ColorPtr fromSeparationColor(const ColorSpacePtr& separation, float tint);
    static ColorPtr fromSeparationColor(const std::string& colorant, const ColorPtr& target, float tint);
    static ColorPtr registration();
    static ColorPtr colorNone();
    static ColorPtr fromStandardColor(eColor color);
    // Empty for a fully transparent or an invalid colour.
    static ColorPtr fromQColor(const QColor& color);

    static std::string standardColorToString(eColor color);
    // Null for a null pointer and for any text outside the standard names.
    static eColor stringToStandardColor(const char* text);
};

} // namespace pdf
