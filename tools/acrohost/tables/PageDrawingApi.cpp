/*
 * Draws a page into memory supplied by a plug-in, as 8-bit RGB or BGR rows.
 * PDPageDrawContentsToMemory refuses the settings it does not support, works out the size of the
 * drawing, writes pending content edits and lets drawTopDown render into a working buffer. That
 * buffer runs from the top row down and is copied in reverse order into the caller's, which runs
 * from the bottom up. A plug-in can call once without a buffer to learn the size and again with
 * one to draw.
 */
#include "PDF/MuPDF/BrokenImages.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageDrawing.h"
#include "PDF/MuPDF/PageTree.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace acrohost::api {
namespace {

// The pixels of a destination rectangle, rows padded to a multiple of 4 bytes.
struct Layout
{
    int width = 0;
    int height = 0;
    int stride = 0;
    ASInt32 bytes = 0;
};

Layout layoutOf(const ASRealRect& destination)
{
    const double width = std::round(double(destination.right) - destination.left);
    const double height = std::round(double(destination.top) - destination.bottom);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. A width
    // or height of zero passes.
    if (!(width >= 0 && height >= 0))
        throw Failure("The destination rectangle is reversed.");
    // Three bytes a pixel, rounded up to a multiple of 4: a width of 5 needs 15 bytes, and
    // ceil(3.75) * 4 gives 16.
    const double stride = std::ceil(width * 3 / 4) * 4;
    // Compared as doubles, before the product is narrowed to ASInt32.
    if (stride * height > std::numeric_limits<ASInt32>::max())
        throw Failure("The drawing is too large.");
    return {int(width), int(height), int(stride), ASInt32(stride * height)};
}

// A missing cabinet and a missing key both count as false.
bool option(ASCab options, const char* key)
{
    if (!options)
        return false;
    const std::map<std::string, bool>& booleans = hostState().cabinets.get(options).booleans;
    const auto found = booleans.find(key);
    return found != booleans.end() && found->second;
}

bool isEmpty(const ASRealRect* rect)
{
    return !rect || (rect->left == 0 && rect->top == 0 && rect->right == 0 && rect->bottom == 0);
}

// Copies the rows of one buffer into another in the opposite order.
void copyRowsReversed(const unsigned char* from, unsigned char* to, const Layout& layout)
{
    // With 3 rows, row 0 goes to row 2 and row 1 stays in the middle. Whole strides are copied,
    // padding included, and the two buffers must not overlap.
    for (int row = 0; row < layout.height; ++row)
        std::memcpy(to + std::size_t(layout.height - 1 - row) * layout.stride, from + std::size_t(row) * layout.stride,
                    std::size_t(layout.stride));
}

// Draws the page as the in-process engine does, onto rows from the top.
void drawTopDown(const HostPage& page, const HostDocument& document, const pdf::Transform2D& matrix,
                 const mupdf::PixelSurface& surface)
{
    pdf_document* pdf = document.pdf();
    pdf_obj* dictionary = page.object.get();
    // The page is loaded by index, so its present place in the document is looked up for each
    // drawing.
    const int index = mupdf::guarded([&](fz_context* ctx) { return pdf_lookup_page_number(ctx, pdf, dictionary); });
    if (index < 0)
        throw Failure("The page is no longer part of its document.");
    try {
        const mupdf::PageHandle loaded = mupdf::loadParsedPage(pdf, std::uint64_t(index));
        // Named so that it lives until the drawing below has ended.
        const mupdf::BrokenImageStandIns standIns(pdf, dictionary);
        mupdf::drawPageContents(loaded.get(), 1, matrix, surface);
    } catch (const toolbox::error::exception& e) {
        // Turned into a Failure, the type PDPageDrawContentsToMemory catches in order to copy out
        // the rows drawn so far.
        throw Failure(e.what());
    }
}

} // namespace

ASInt32 PDPageDrawContentsToMemory(PDPage page, CosObj colorSpace, ASAtom colorSpaceName, ASUns32 drawFlags,
                                   ASBool alpha, ASInt32 bitsPerComponent, ASCab options, ASUns32 ocFlags,
                                   void* ocContext, const ASRealMatrix* matrix, const ASRealRect* destRect,
                                   const ASRealRect* updateRect, char* buffer, ASUns32 bufferSize,
                                   ProgressMonitor progressMonitor)
{
    HostState& state = hostState();
    const HostPage& held = state.pages.get(page);
    HostDocument& document = documentOf(held.document);
    if (colorSpace.id != 0 || std::string(state.atoms.text(colorSpaceName)) != "DeviceRGB" || drawFlags != 0 || alpha ||
        bitsPerComponent != 8 || ocFlags != 0 || ocContext || !isEmpty(updateRect) || progressMonitor)
        throw Failure("The host draws only DeviceRGB at 8 bits without alpha, the whole destination, with the "
                      "optional content the document shows.");
    if (!matrix || !destRect)
        throw Failure("A drawing needs its matrix and its destination.");
    const Layout layout = layoutOf(*destRect);
    // A null buffer asks for the size alone. This comes before the size check and the writing of
    // edits, so such a call changes nothing.
    if (!buffer)
        return layout.bytes;
    if (bufferSize < ASUns32(layout.bytes))
        throw Failure("The buffer is too small for the drawing.");
    // MuPDF draws from the document's own objects, so edits still held by the host must be written
    // there first.
    writeEditedContents(document);

    // The engine draws rows from the top; the buffer holds them from the bottom.
    std::vector<unsigned char> topDown(std::size_t(layout.bytes), 0xFF);
    auto* pixels = reinterpret_cast<unsigned char*>(buffer);
    // The caller's present pixels become the background in place of white. They are reversed on
    // the way in, as the result is on the way out.
    if (option(options, "DoLazyErase"))
        copyRowsReversed(pixels, topDown.data(), layout);
    // The destination's left and bottom are subtracted, so that positions count from its corner: a
    // left of 100 shifts the drawing by -100.
    const pdf::Transform2D placed = pdf::Transform2D(matrix->a, matrix->b, matrix->c, matrix->d, matrix->h, matrix->v)
                                        .translate(-destRect->left, -destRect->bottom);
    const mupdf::PixelSurface surface{topDown.data(), layout.width, layout.height, layout.stride,
                                      option(options, "SwapComponents") ? mupdf::PixelSurface::Format::BGR
                                                                        : mupdf::PixelSurface::Format::RGB};
    // Keeps the message until the rows are copied; throwing at once would lose the partial
    // drawing.
    std::string failure;
    try {
        drawTopDown(held, document, placed, surface);
    } catch (const Failure& e) {
        failure = e.what();
    }
    // What was drawn before a failure stays, as viewers show it.
    copyRowsReversed(topDown.data(), pixels, layout);
    if (!failure.empty())
        throw Failure(failure);
    return layout.bytes;
}

} // namespace acrohost::api
