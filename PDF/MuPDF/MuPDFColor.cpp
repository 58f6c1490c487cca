/*
 * Holds a colour as a loaded MuPDF space, the family name of that space and the component values,
 * and converts it to packed RGB. A colour made from a PDF object also keeps that object; one made
 * by fromFzColor has none. Copies share the space and the object through shared pointers, so
 * withValues changes the numbers without loading anything again.
 */
#include "PDF/MuPDF/MuPDFColor.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Handle.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <stdexcept>

namespace mupdf {
namespace {

const char* familyName(fz_context* ctx, pdf_obj* space)
{
    // A space with parameters is an array headed by its family, so [/ICCBased 12 0 R] gives
    // "ICCBased", while a bare /DeviceGray gives itself. Anything else gives an empty string.
    pdf_obj* head = pdf_is_array(ctx, space) ? pdf_array_get(ctx, space, 0) : space;
    return pdf_is_name(ctx, head) ? pdf_to_name(ctx, head) : "";
}

const char* familyName(fz_context* ctx, fz_colorspace* space)
{
    switch (fz_colorspace_type(ctx, space)) {
    case FZ_COLORSPACE_GRAY:
        return "DeviceGray";
    case FZ_COLORSPACE_RGB:
    case FZ_COLORSPACE_BGR:
        return "DeviceRGB";
    case FZ_COLORSPACE_CMYK:
        return "DeviceCMYK";
    case FZ_COLORSPACE_LAB:
        return "Lab";
    case FZ_COLORSPACE_INDEXED:
        return "Indexed";
    case FZ_COLORSPACE_SEPARATION:
        // MuPDF has one type for both: a single component means Separation, three components mean
        // DeviceN.
        return fz_colorspace_n(ctx, space) == 1 ? "Separation" : "DeviceN";
    default:
        return "";
    }
}

} // namespace

MuPDFColor::MuPDFColor(pdf_obj* spaceObject, std::vector<float> values)
    : m_values(std::move(values))
{
    pdf_obj* kept = guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, spaceObject); });
    // Owned before the space is loaded, so the reference is released if loading throws.
    m_spaceObject.reset(kept, Dropper<pdf_obj>{});
    struct Loaded
    {
        fz_colorspace* space;
        const char* family;
    };
    Loaded loaded{};
    try {
        loaded = guarded([&](fz_context* ctx) {
            return Loaded{pdf_load_colorspace(ctx, kept), familyName(ctx, kept)};
        });
    } catch (const Error&) {
        throw std::runtime_error("Provided color space can not be loaded.");
    }
    m_space.reset(loaded.space, Dropper<fz_colorspace>{});
    m_family = loaded.family;
}

MuPDFColor MuPDFColor::fromFzColor(fz_colorspace* space, const float* values)
{
    struct Read
    {
        fz_colorspace* space;
        const char* family;
        int count;
    };
    const Read read = guarded([&](fz_context* ctx) {
        return Read{fz_keep_colorspace(ctx, space), familyName(ctx, space), fz_colorspace_n(ctx, space)};
    });
    MuPDFColor color;
    color.m_space.reset(read.space, Dropper<fz_colorspace>{});
    color.m_family = read.family;
    // The caller's array must hold at least as many floats as the space has components, four for
    // CMYK.
    color.m_values.assign(values, values + read.count);
    return color;
}

MuPDFColor MuPDFColor::withValues(std::vector<float> values) const
{
    MuPDFColor color(*this);
    color.m_values = std::move(values);
    return color;
}

pdf_obj* MuPDFColor::getColorSpaceObject() const
{
    if (!m_spaceObject)
        throw std::runtime_error("Requesting internal array of a shallow MuPDFColor object.");
    return m_spaceObject.get();
}

std::uint32_t MuPDFColor::toRGB() const
{
    if (!m_space)
        throw std::runtime_error("Provided color can not be converted to RGB.");
    fz_colorspace* space = m_space.get();
    // Zero-filled, so components the colour has no value for convert as 0; values past
    // FZ_MAX_COLORS are dropped.
    float source[FZ_MAX_COLORS] = {};
    std::copy_n(m_values.begin(), std::min<size_t>(m_values.size(), FZ_MAX_COLORS), source);
    float rgb[3] = {0, 0, 0};
    try {
        guarded([&](fz_context* ctx) {
            fz_convert_color(ctx, space, source, fz_device_rgb(ctx), rgb, nullptr, fz_default_color_params);
        });
    } catch (const Error&) {
        throw std::runtime_error("Provided color can not be converted to RGB.");
    }
    // Red lands in the lowest byte: 1, 0.5, 0 becomes 255, 127, 0 and packs to 0xFF007FFF.
    auto channel = [](float value) { return std::uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    return 0xFF000000u | (channel(rgb[2]) << 16) | (channel(rgb[1]) << 8) | channel(rgb[0]);
}

} // namespace mupdf
