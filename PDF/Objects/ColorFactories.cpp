// The colour side of ColorUtility: colours of every family and the standard colours.
#include "PDF/Objects/ColorUtility.h"

#include "toolbox/error/exception.h"

#include <QColor>

#include <cstring>
#include <stdexcept>

namespace pdf {

namespace {

// The number of components is not compared with what the space expects; callers must pass matching
// ones.
ColorPtr makeColor(ColorSpacePtr space, std::vector<float> components)
{
    return std::make_shared<Color>(std::move(space), std::move(components));
}

using C = ColorUtility::Constants;

// One table serves both directions. A constant without a row here makes standardColorToString
// throw, and its name reads back as Null.
const std::pair<eColor, const char*> kStandardNames[] = {
    {eColor::Null, C::kColorNull},
    {eColor::SeparationNone, C::kColorSeparationNone},
    {eColor::SeparationAll, C::kColorSeparationAll},
    {eColor::SeparationAllEmpty, C::kColorSeparationAllEmpty},
    {eColor::CmykCyan, C::kColorCmykCyan},
    {eColor::CmykMagenta, C::kColorCmykMagenta},
    {eColor::CmykYellow, C::kColorCmykYellow},
    {eColor::CmykBlack, C::kColorCmykBlack},
    {eColor::CmykWhite, C::kColorCmykWhite},
    {eColor::CmykLightGray, C::kColorCmykLightGray},
};

// The spaces of the standard colours, made once per process and shared by every
// colour in them: marks ask for them on every sheet, a Separation space's tint
// function costs more to make than a drawing with it, and an output knows a
// space it met before by its address. Parsed before being shared; spaces are
// never changed once made.
ColorSpacePtr parsed(ColorSpacePtr space)
{
    space->info();
    return space;
}

const ColorSpacePtr& sharedSeparationAll()
{
    // A local static is made on first use, and C++ lets just one thread make it while others wait.
    static const ColorSpacePtr space = parsed(ColorUtility::csSeparationAll());
    return space;
}

const ColorSpacePtr& sharedSeparationNone()
{
    static const ColorSpacePtr space = parsed(ColorUtility::csSeparationNone());
    return space;
}

const ColorSpacePtr& sharedDeviceCMYK()
{
    static const ColorSpacePtr space = parsed(ColorUtility::csDeviceCMYK());
    return space;
}

// Components are ink amounts from 0 to 1, so all zeros is white and a black of 1 is full black.
ColorPtr standardCMYK(float cyan, float magenta, float yellow, float black)
{
    return makeColor(sharedDeviceCMYK(), {cyan, magenta, yellow, black});
}

} // namespace

ColorPtr ColorUtility::fromGray(float gray)
{
    return makeColor(csDeviceGray(), {gray});
}

ColorPtr ColorUtility::fromRGB(float red, float green, float blue)
{
    return makeColor(csDeviceRGB(), {red, green, blue});
}

ColorPtr ColorUtility::fromCMYK(float cyan, float magenta, float yellow, float black)
{
    return makeColor(csDeviceCMYK(), {cyan, magenta, yellow, black});
}

// The white point, black point and gamma belong to the space; only the value is a component of the
// colour.
ColorPtr ColorUtility::fromCalGray(float value, const Components<3>& whitePoint, const Components<3>& blackPoint,
                                   float gamma)
{
    return makeColor(csCalGray(whitePoint, blackPoint, gamma), {value});
}

ColorPtr ColorUtility::fromCalRGB(float red, float green, float blue, const Components<3>& whitePoint,
                                  const Components<3>& blackPoint, const Components<3>& gamma)
{
    return makeColor(csCalRGB(whitePoint, blackPoint, gamma), {red, green, blue});
}

ColorPtr ColorUtility::fromLab(float l, float a, float b, const Components<3>& whitePoint,
                               const Components<3>& blackPoint, const Components<4>& range)
{
    return makeColor(csLab(whitePoint, blackPoint, range), {l, a, b});
}

// The components are taken as they come, so their number has to fit the profile's.
ColorPtr ColorUtility::fromICCBased(const std::vector<float>& components, const StreamPtr& profile)
{
    return makeColor(csICCBased(profile), components);
}

// A Separation colour has a single component, the tint: 0 is no ink and 1 is full ink. The space
// passed in is shared, not copied.
ColorPtr ColorUtility::fromSeparationColor(const ColorSpacePtr& separation, float tint)
{
    return makeColor(separation, {tint});
}

// The target shows how the colorant looks where its ink is not available; the tint then goes
// through the overload above.
ColorPtr ColorUtility::fromSeparationColor(const std::string& colorant, const ColorPtr& target, float tint)
{
    return fromSeparationColor(csSeparationWithTargetColor(colorant, target), tint);
}

// The colorant "All" stands for every plate in PDF, so full tint marks each of them.
ColorPtr ColorUtility::registration()
{
    return fromSeparationColor(sharedSeparationAll(), 1.0f);
}

// The colorant "None" leaves no mark in PDF even at full tint. This is still a colour object,
// unlike the empty pointer for eColor::Null.
ColorPtr ColorUtility::colorNone()
{
    return fromSeparationColor(sharedSeparationNone(), 1.0f);
}

// Each call makes a new colour object, so a caller may change the one it gets; only the colour
// space behind it is shared.
ColorPtr ColorUtility::fromStandardColor(eColor color)
{
    switch (color) {
    case eColor::Null:
        return ColorPtr();
    case eColor::SeparationNone:
        return colorNone();
    case eColor::SeparationAll:
        return registration();
    case eColor::SeparationAllEmpty:
        // The same space as registration() but with tint 0, so the two differ only in their
        // component.
        return fromSeparationColor(sharedSeparationAll(), 0.0f);
    case eColor::CmykCyan:
        return standardCMYK(1, 0, 0, 0);
    case eColor::CmykMagenta:
        return standardCMYK(0, 1, 0, 0);
    case eColor::CmykYellow:
        return standardCMYK(0, 0, 1, 0);
    case eColor::CmykBlack:
        return standardCMYK(0, 0, 0, 1);
    case eColor::CmykWhite:
        return standardCMYK(0, 0, 0, 0);
    case eColor::CmykLightGray:
        // Black at 9.8 percent, the other inks at 0.
        return standardCMYK(0, 0, 0, 0.098f);
    }
    // Reached only by a value without a case above, such as a number cast to eColor.
    throw toolbox::error::exception("Provided color enum is not recognized by pdf::PDFColor::standardColor().", false);
}

ColorPtr ColorUtility::fromQColor(const QColor& color)
{
    // Only full transparency counts as no colour. Any other alpha is dropped: a half transparent
    // red gives the same colour as an opaque one.
    if (!color.isValid() || color.alpha() == 0)
        return ColorPtr();
    // Plain RGB keeps its numbers and stays in DeviceRGB, with no conversion.
    if (color.spec() == QColor::Rgb)
        return fromRGB(float(color.redF()), float(color.greenF()), float(color.blueF()));
    // Specs other than Rgb and Cmyk, such as Hsv, are converted: a pure HSV red becomes 0, 1, 1, 0
    // in CMYK.
    const QColor cmyk = color.spec() == QColor::Cmyk ? color : color.toCmyk();
    return fromCMYK(float(cmyk.cyanF()), float(cmyk.magentaF()), float(cmyk.yellowF()), float(cmyk.blackF()));
}

std::string ColorUtility::standardColorToString(eColor color)
{
    for (const auto& [value, text] : kStandardNames) {
        if (value == color)
            return text;
    }
    // Unlike the reverse lookup, which falls back to Null, a constant without a name is an error
    // here.
    throw std::runtime_error("pdf::standardColorToString() - unknown pdf::eColor constant, can't convert to string");
}

// Null is the answer for a missing text, for the name of Null itself and for an unknown name. A
// caller that must tell these apart has to check the text first, as ColorManager::colorFromName
// does.
eColor ColorUtility::stringToStandardColor(const char* text)
{
    if (!text)
        return eColor::Null;
    for (const auto& [value, name] : kStandardNames) {
        // The match is exact, including upper and lower case.
        if (std::strcmp(name, text) == 0)
            return value;
    }
    return eColor::Null;
}

} // namespace pdf
