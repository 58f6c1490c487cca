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
    pdf_obj* head = pdf_is_array(ctx, space) ? pdf_array_get(ctx, space, 0) : space;
    return pdf_is_name(ctx, head) ? pdf_to_name(ctx, head) : "";
}

// The space as MuPDF loaded it and the values padded to the most components a space has.
struct LoadedSpace
{
    fz_colorspace* space;
    float values[FZ_MAX_COLORS];
};

} // namespace

MuPDFColor::MuPDFColor(pdf_obj* spaceObject, std::vector<float> values)
    : m_values(std::move(values))
{
    pdf_obj* kept = guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, spaceObject); });
    m_spaceObject.reset(kept, Dropper<pdf_obj>{});
    const char* family = nullptr;
    try {
        family = guarded([&](fz_context* ctx) {
            // Loading proves that MuPDF understands the space.
            fz_drop_colorspace(ctx, pdf_load_colorspace(ctx, kept));
            return familyName(ctx, kept);
        });
    } catch (const Error&) {
        throw std::runtime_error("Provided color space can not be loaded.");
    }
    m_family = family;
}

pdf_obj* MuPDFColor::getColorSpaceObject() const
{
    if (!m_spaceObject)
        throw std::runtime_error("Requesting internal array of a shallow MuPDFColor object.");
    return m_spaceObject.get();
}

std::uint32_t MuPDFColor::toRGB() const
{
    pdf_obj* space = getColorSpaceObject();
    LoadedSpace source{nullptr, {}};
    std::copy_n(m_values.begin(), std::min<size_t>(m_values.size(), FZ_MAX_COLORS), source.values);
    float rgb[3] = {0, 0, 0};
    try {
        guarded([&](fz_context* ctx) {
            source.space = pdf_load_colorspace(ctx, space);
            fz_try(ctx)
                fz_convert_color(ctx, source.space, source.values, fz_device_rgb(ctx), rgb, nullptr,
                                 fz_default_color_params);
            fz_always(ctx)
                fz_drop_colorspace(ctx, source.space);
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
    } catch (const Error&) {
        throw std::runtime_error("Provided color can not be converted to RGB.");
    }
    auto channel = [](float value) { return std::uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    return 0xFF000000u | (channel(rgb[2]) << 16) | (channel(rgb[1]) << 8) | channel(rgb[0]);
}

} // namespace mupdf
