/*
 * Checks drawing a page into memory through PDPageDrawContentsToMemory: the size it reports, the
 * order and padding of its rows, its colours and the calls it refuses. A Drawing holds a full set
 * of accepted arguments, so a test changes just what it is about. The same call is made twice for
 * one picture, first with no buffer to learn its size and then with a buffer that large. Expected
 * bytes come from a tiny page with two coloured points, small enough to work out by hand.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using acrohost::test::HostSession;
using acrohost::test::raiseMessage;

namespace {

// The parameters of one drawing, as the plug-in passes them.
struct Drawing
{
    PDPage page = nullptr;
    CosObj colorSpace{0};
    const char* colorSpaceName = "DeviceRGB";
    ASUns32 drawFlags = 0;
    ASBool alpha = false;
    ASInt32 bitsPerComponent = 8;
    ASCab options = nullptr;
    ASUns32 ocFlags = 0;
    void* ocContext = nullptr;
    ASRealMatrix matrix{1, 0, 0, 1, 0, 0};
    ASRealRect destination{0, 3, 5, 0};
    ASRealRect update{};
    ProgressMonitor progressMonitor = nullptr;

    // A null buffer of size 0 asks for the size alone: the call returns the bytes needed and draws
    // nothing. It still checks the parameters, so a refused drawing raises here already.
    ASInt32 bytes() const { return into(nullptr, 0); }

    // Page, options and rectangles go in as they stand at the time of the call, so a test may
    // change a field between two calls on one Drawing.
    ASInt32 into(char* buffer, ASUns32 size) const
    {
        return PDPageDrawContentsToMemory(page, colorSpace, ASAtomFromString(colorSpaceName), drawFlags, alpha,
                                          bitsPerComponent, options, ocFlags, ocContext, &matrix, &destination, &update,
                                          buffer, size, progressMonitor);
    }

    // Pixels of the rows from the bottom up, spare bytes included.
    std::vector<unsigned char> pixels(unsigned char fill = 0x11) const
    {
        // The fill value marks what the host leaves alone: a byte that is still 0x11 after the
        // call was not written.
        std::vector<unsigned char> buffer(std::size_t(bytes()), fill);
        into(reinterpret_cast<char*>(buffer.data()), ASUns32(buffer.size()));
        return buffer;
    }
};

// 5 × 3 points: a red point at the bottom left, a blue one at the top right.
PDPage markedPage()
{
    // In the content stream, "0 0 1 1 re" is the unit square at the origin, and "4 2 1 1 re" the
    // one from (4, 2) to (5, 3), the last column of the top row. The rest of the page stays
    // unpainted.
    const QByteArray pdf =
        acrohost::test::onePage("/MediaBox [0 0 5 3] /Contents 4 0 R",
                                {mupdf::test::streamObject("", "1 0 0 rg 0 0 1 1 re f 0 0 1 rg 4 2 1 1 re f")});
    return PDDocAcquirePage(acrohost::test::openPdf(pdf, "marked.pdf"), 0);
}

// With lazyErase the host leaves unpainted bytes as they were instead of making them white; with
// swap each pixel is stored blue first.
ASCab cabinet(bool lazyErase, bool swap)
{
    const ASCab options = ASCabNew();
    ASCabPutBool(options, "DoLazyErase", lazyErase);
    ASCabPutBool(options, "SwapComponents", swap);
    return options;
}

std::vector<unsigned char> bytes(std::initializer_list<int> values)
{
    return std::vector<unsigned char>(values.begin(), values.end());
}

} // namespace

// Rows of 15 bytes are padded to 16; the bottom row comes first.
TEST(PageDrawing, RowsRunFromTheBottomPaddedToFourBytes)
{
    HostSession session;
    Drawing drawing;
    drawing.page = markedPage();
    // 5 pixels of 3 bytes make 15, padded to 16; 3 rows of 16 make 48.
    EXPECT_EQ(drawing.bytes(), 48);
    drawing.destination = {0, 50, 100, 0};
    // 100 pixels make 300 bytes, already a multiple of four, so 50 rows take 15000 with no
    // padding.
    EXPECT_EQ(drawing.bytes(), 15000);

    drawing.destination = {0, 3, 5, 0};
    drawing.options = cabinet(false, false);
    const std::vector<unsigned char> white = drawing.pixels();
    // The buffer opens with the bottom row: the red pixel, then an erased one in white.
    EXPECT_EQ(std::vector<unsigned char>(white.begin(), white.begin() + 6), bytes({255, 0, 0, 255, 255, 255}));
    EXPECT_EQ(white[15], 255) << "spare bytes are erased too";
    // The top row starts after two rows of 16 bytes, at 32, and its fifth pixel 4 × 3 = 12 bytes
    // further on.
    EXPECT_EQ(std::vector<unsigned char>(white.begin() + 32 + 12, white.begin() + 32 + 15), bytes({0, 0, 255}));

    drawing.options = cabinet(true, true);
    const std::vector<unsigned char> lazy = drawing.pixels();
    // Red reads 0, 0, 255 once swapped, and its unpainted neighbour keeps the fill.
    EXPECT_EQ(std::vector<unsigned char>(lazy.begin(), lazy.begin() + 6), bytes({0, 0, 255, 0x11, 0x11, 0x11}));
    EXPECT_EQ(lazy[15], 0x11);
    EXPECT_EQ(std::vector<unsigned char>(lazy.begin() + 32 + 12, lazy.begin() + 32 + 15), bytes({255, 0, 0}));
}

TEST(PageDrawing, TheDestinationMayStartAnywhere)
{
    HostSession session;
    Drawing drawing;
    drawing.page = markedPage();
    // Left 4, top 3, right 5, bottom 2: just the blue point. Its 3 bytes are padded to 4, and the
    // spare one is erased to 255.
    drawing.destination = {4, 3, 5, 2};
    drawing.options = cabinet(false, false);
    EXPECT_EQ(drawing.pixels(), bytes({0, 0, 255, 255}));
}

TEST(PageDrawing, WhatTheHostDoesNotDrawRaises)
{
    HostSession session;
    const PDPage page = markedPage();
    const std::string refused = "The host draws only DeviceRGB at 8 bits without alpha, the whole destination, "
                                "with the optional content the document shows.";
    const struct
    {
        // Applied to a fresh Drawing on the marked page, so each case differs from an accepted
        // call in one respect.
        std::function<void(Drawing&)> change;
        std::string failure;
    } cases[] = {
        {[](Drawing& d) { d.colorSpace = CosDocGetRoot(PDDocGetCosDoc(PDPageGetDoc(d.page))); }, refused},
        {[](Drawing& d) { d.colorSpaceName = "DeviceGray"; }, refused},
        {[](Drawing& d) { d.drawFlags = 1; }, refused},
        {[](Drawing& d) { d.alpha = true; }, refused},
        {[](Drawing& d) { d.bitsPerComponent = 16; }, refused},
        {[](Drawing& d) { d.ocFlags = 1; }, refused},
        {[](Drawing& d) { d.ocContext = &d; }, refused},
        {[](Drawing& d) {
             d.update = {0, 1, 1, 0};
         },
         refused},
        {[](Drawing& d) { d.progressMonitor = reinterpret_cast<ProgressMonitor>(&d); }, refused},
        {[](Drawing& d) {
             d.destination = {5, 0, 0, 3};
         },
         "The destination rectangle is reversed."},
        {[](Drawing& d) {
             // 60000 rows of 180000 bytes are 10.8 billion, more than the 32-bit size returned can
             // hold.
             d.destination = {0, 60000, 60000, 0};
         },
         "The drawing is too large."},
    };
    for (const auto& c : cases) {
        Drawing drawing;
        drawing.page = page;
        c.change(drawing);
        EXPECT_THAT(raiseMessage([&] { drawing.bytes(); }), testing::EndsWith("error text = " + c.failure))
            << c.failure;
    }
    Drawing drawing;
    drawing.page = page;
    // One byte short of the 48 that the default drawing needs.
    char small[47];
    EXPECT_THAT(raiseMessage([&] { drawing.into(small, sizeof small); }),
                testing::EndsWith("error text = The buffer is too small for the drawing."));
}
