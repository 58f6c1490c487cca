#pragma once

#include "plugin/VozaruzArorary/AcrobatDrawingContext.h"
#include "plugin/sdk/ASTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace acrobat {

// Draws pages with the host's page-to-memory drawing. Each drawPage replaces
// the pixels: the host sizes the buffer, which is filled with the background
// and drawn over, rows from the bottom.
class RenderingContext : public AcrobatDrawingContext
{
public:
    // Black background, no pixels yet.
    RenderingContext(const AcrobatHandle& handle, std::size_t width, std::size_t height);

    // Only the low byte of each component counts.
    void clear(const fvpipe::ColorRGB& color) override;
    // A host failure is reported as a warning; the pixels keep the state they reached.
    void drawPage(AcrobatPagePtr page, const fvpipe::Transform2D& matrix) override;
    // Rows the host buffer cannot give (nothing drawn yet, or a drawing that
    // failed before the buffer was sized) read as the background.
    void getContextData(fvpipe::BitmapRGB& bitmap) const override;

private:
    void fillBackground();

    std::vector<std::uint8_t> m_pixels;
    ASRealRect m_destination{};
    std::array<std::uint8_t, 3> m_clearColor{};
    bool m_uniform = true;
};

} // namespace acrobat
