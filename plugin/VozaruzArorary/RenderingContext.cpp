/*
 * Draws a page into memory through the host and hands it back as tightly packed rows from the top
 * down. clear merely stores the background colour, so it has to come before drawPage to show
 * behind the page. drawPage sizes the shared pixel buffer, fills it and lets the host draw over
 * it; getContextData then copies the rows out in reverse order, or falls back to the stored colour
 * when the buffer is too small.
 */
#include "plugin/VozaruzArorary/RenderingContext.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/HostFrame.h"
#include "plugin/sdk/PICalls.h"

#include <algorithm>
#include <cstring>

namespace acrobat {
namespace {

// A host cabinet, destroyed with the object.
class Cabinet
{
public:
    Cabinet()
        : m_cabinet(ASCabNew())
    {
    }
    ~Cabinet()
    {
        releaseInDestructor([this] { ASCabDestroy(m_cabinet); });
    }

    // A copy would destroy the same host cabinet a second time.
    Cabinet(const Cabinet&) = delete;
    Cabinet& operator=(const Cabinet&) = delete;

    ASCab cabinet() const { return m_cabinet; }

private:
    ASCab m_cabinet;
};

} // namespace

RenderingContext::RenderingContext(const AcrobatHandle& handle, std::size_t width, std::size_t height)
    : AcrobatDrawingContext(handle, width, height)
{
}

void RenderingContext::clear(const fvpipe::ColorRGB& color)
{
    // The casts wrap instead of clamping: 256 becomes 0 and 511 becomes 255.
    m_clearColor = {std::uint8_t(color.r()), std::uint8_t(color.g()), std::uint8_t(color.b())};
    m_uniform = m_clearColor[0] == m_clearColor[1] && m_clearColor[1] == m_clearColor[2];
}

void RenderingContext::drawPage(AcrobatPagePtr page, const fvpipe::Transform2D& transform)
{
    const PDPage pdPage = page->pageObject()->pdPage();
    const ASAtom deviceRGB = ASAtomFromString("DeviceRGB");
    const ASRealMatrix matrix{float(transform.a()), float(transform.b()), float(transform.c()),
                              float(transform.d()), float(transform.h()), float(transform.v())};
    // Left, top, right, bottom, with the top edge at the height: a context 200 wide and 100 high
    // gives 0, 100, 200, 0.
    m_destination = {0, float(height()), float(width()), 0};
    const ASRealRect noUpdate{};
    const Cabinet options;
    ASCabPutBool(options.cabinet(), "DoLazyErase", true);
    ASCabPutBool(options.cabinet(), "SwapComponents", false);
    ASCabPutBool(options.cabinet(), "SmoothText", true);
    ASCabPutBool(options.cabinet(), "SmoothLineArt", true);
    ASCabPutBool(options.cabinet(), "SmoothImage", true);
    ASCabPutBool(options.cabinet(), "SmoothImageUsingBicubicResampling", false);
    // Used twice with the same settings: without a buffer the host returns the number of bytes it
    // needs, with one it draws. Settings that differed between the calls could make the size
    // wrong.
    const auto drawInto = [&](std::uint8_t* buffer, std::size_t size) {
        return PDPageDrawContentsToMemory(pdPage, CosNewNull(), deviceRGB, 0, false, 8, options.cabinet(), 0, nullptr,
                                          &matrix, &m_destination, &noUpdate, reinterpret_cast<char*>(buffer),
                                          ASUns32(size), nullptr);
    };
    const toolbox::error::caller where(
        "virtual void acrobat::RenderingContext::drawPage(AcrobatPagePtr, const fvpipe::Transform2D &)",
        std::this_thread::get_id());
    runInHostFrame(
        [&] {
            // The clamp to 0 keeps a negative result from turning into a huge unsigned size. A
            // raise from the sizing call comes before assign, so the buffer then keeps its earlier
            // content.
            m_pixels.assign(std::size_t(std::max<ASInt32>(drawInto(nullptr, 0), 0)), 0);
            fillBackground();
            drawInto(m_pixels.data(), m_pixels.size());
        },
        [&] {
            const std::string text = debug::GetCurrentExceptionMessageString();
            toolbox::error::report(text, text, where, toolbox::error::event::warning);
        });
}

// Row by row: each row starts with a whole pixel, whatever spare bytes the
// host's rows carry.
void RenderingContext::fillBackground()
{
    // With three equal components it does not matter where a pixel starts, so spare bytes need no
    // care.
    if (m_uniform) {
        std::fill(m_pixels.begin(), m_pixels.end(), m_clearColor[0]);
        return;
    }
    // With 5 pixels of 3 bytes a row and 32 bytes for 2 rows, the stride is 16, one byte spare.
    // Filling straight through would start the second row at component 16 % 3 = 1 and shift its
    // colours.
    const std::size_t stride = height() > 0 ? m_pixels.size() / height() : 0;
    if (stride == 0)
        return;
    std::vector<std::uint8_t> row(stride);
    for (std::size_t i = 0; i < stride; ++i)
        row[i] = m_clearColor[i % 3];
    // Bytes left over after the last whole row stay 0 from the assign.
    for (std::size_t start = 0; start + stride <= m_pixels.size(); start += stride)
        std::memcpy(m_pixels.data() + start, row.data(), stride);
}

void RenderingContext::getContextData(fvpipe::BitmapRGB& bitmap) const
{
    const std::size_t rowLength = std::size_t(bytesPerPixel()) * width();
    std::string data(rowLength * height(), '\0');
    const std::size_t stride = height() > 0 ? m_pixels.size() / height() : 0;
    // With height 3, output row 0 comes from host row 2, and the spare bytes at the row ends are
    // dropped. An empty buffer has stride 0 and takes the other branch when the rows have any
    // length.
    if (stride >= rowLength) {
        // The host's rows run from the bottom up.
        for (std::size_t i = 0; i < height(); ++i)
            std::memcpy(data.data() + i * rowLength, m_pixels.data() + stride * (height() - 1 - i), rowLength);
    } else {
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = char(m_clearColor[i % 3]);
    }
    bitmap.set_width(std::uint32_t(width()));
    bitmap.set_height(std::uint32_t(height()));
    bitmap.set_data(std::move(data));
}

} // namespace acrobat
