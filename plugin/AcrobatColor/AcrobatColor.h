#pragma once

#include "plugin/sdk/PDETypes.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace acrobat {

class ColorSpace;
using ColorSpacePtr = std::shared_ptr<ColorSpace>;

// A colour space of the host, holding one host reference to it; it may be
// empty (no colour space).
class ColorSpace
{
public:
    // Takes a reference to the colour space.
    explicit ColorSpace(PDEColorSpace space);
    // Makes the colour space the Cos object describes; a host raise passes.
    explicit ColorSpace(CosObj description);
    // Takes over the reference of a colour space just made.
    static ColorSpacePtr adopting(PDEColorSpace space);
    // A host failure to release is reported to the user.
    ~ColorSpace();

    ColorSpace(const ColorSpace&) = delete;
    ColorSpace& operator=(const ColorSpace&) = delete;

    static ColorSpacePtr deviceGray();
    static ColorSpacePtr deviceCMYK();
    static ColorSpacePtr deviceRGB();

    PDEColorSpace pdeColorSpace() const { return m_space; }
    // The Cos object describing the colour space; the null object when empty.
    CosObj getCosObj() const;
    // The family: "DeviceCMYK", "Separation" ...; empty when empty.
    std::string name() const;
    // 0 when empty.
    int componentCount() const;

private:
    ColorSpace(PDEColorSpace space, bool acquire);

    PDEColorSpace m_space;
};

// A colour of the host: its colour space (kept alive with the colour) and
// fixed-point components, at most as many as the host's colour value holds.
class Color
{
public:
    // All zero, in no colour space.
    Color();
    // A copy of the host's specification.
    explicit Color(const PDEColorSpec& spec);
    Color(ColorSpacePtr space, const PDEColorValueRec& value);

    static constexpr std::size_t maxComponents = std::size(PDEColorValueRec{}.color);

    const PDEColorSpec& colorSpec() const { return m_spec; }
    // A new wrapper of the colour space, with a reference of its own.
    ColorSpacePtr colorSpace() const;
    // One component for each of the colour space's, through single precision.
    std::vector<double> components() const;

private:
    ColorSpacePtr m_space;
    PDEColorSpec m_spec{};
};

} // namespace acrobat
