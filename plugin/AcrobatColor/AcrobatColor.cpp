/*
 * Keeps host colour spaces alive by reference and pairs them with component values to form
 * colours. The constructors differ in who owns the reference: a space that was just created is
 * adopted, one that belongs to somebody else is acquired.
 */
#include "plugin/AcrobatColor/AcrobatColor.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/HostFrame.h"
#include "plugin/sdk/PICalls.h"

#include <algorithm>

namespace acrobat {
namespace {

int componentsOf(PDEColorSpace space)
{
    return space ? PDEColorSpaceGetNumComps(space) : 0;
}

ColorSpacePtr device(const char* family)
{
    return ColorSpace::adopting(PDEColorSpaceCreateFromName(ASAtomFromString(family)));
}

} // namespace

ColorSpace::ColorSpace(PDEColorSpace space, bool acquire)
    : m_space(space)
{
    // An empty colour space is allowed, so the host is called only for a real handle, here and in
    // the destructor.
    if (m_space && acquire)
        PDEAcquire(m_space);
}

ColorSpace::ColorSpace(PDEColorSpace space)
    : ColorSpace(space, true)
{
}

ColorSpace::ColorSpace(CosObj description)
    : ColorSpace(PDEColorSpaceCreateFromCosObj(&description), false)
{
}

ColorSpacePtr ColorSpace::adopting(PDEColorSpace space)
{
    return ColorSpacePtr(new ColorSpace(space, false));
}

// With the host gone there is nothing left to release.
ColorSpace::~ColorSpace()
{
    if (m_space)
        releaseInDestructor([this] {
            // The outer guard swallows an ASException that still leaves runReportingRaise, since a
            // destructor must not throw.
            runReportingRaise([this] { PDERelease(m_space); }, "Failed to release ColorSpace",
                              toolbox::error::caller("acrobat::ColorSpace::~ColorSpace()", std::this_thread::get_id()),
                              toolbox::error::event::show);
        });
}

ColorSpacePtr ColorSpace::deviceGray()
{
    return device("DeviceGray");
}

ColorSpacePtr ColorSpace::deviceCMYK()
{
    return device("DeviceCMYK");
}

ColorSpacePtr ColorSpace::deviceRGB()
{
    return device("DeviceRGB");
}

CosObj ColorSpace::getCosObj() const
{
    return m_space ? PDEColorSpaceGetCosObj(m_space) : CosObj{0};
}

std::string ColorSpace::name() const
{
    return m_space ? ASAtomGetString(PDEColorSpaceGetName(m_space)) : std::string();
}

int ColorSpace::componentCount() const
{
    return componentsOf(m_space);
}

Color::Color() = default;

Color::Color(const PDEColorSpec& spec)
    : m_space(std::make_shared<ColorSpace>(spec.space))
    , m_spec(spec)
{
}

Color::Color(ColorSpacePtr space, const PDEColorValueRec& value)
    : m_space(std::move(space))
    , m_spec{m_space ? m_space->pdeColorSpace() : nullptr, value}
{
}

// The pointer returned is not null even for a colour without a colour space; the wrapper it points
// to is then empty.
ColorSpacePtr Color::colorSpace() const
{
    return std::make_shared<ColorSpace>(m_spec.space);
}

std::vector<double> Color::components() const
{
    // A negative count becomes 0 instead of a huge unsigned number, and the upper limit keeps the
    // loop inside the host's fixed array. DeviceCMYK gives 4, no colour space gives 0.
    const std::size_t count =
        std::min<std::size_t>(std::size_t(std::max(componentsOf(m_spec.space), 0)), maxComponents);
    std::vector<double> result;
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(ASFixedToFloat(m_spec.value.color[i]));
    return result;
}

} // namespace acrobat
