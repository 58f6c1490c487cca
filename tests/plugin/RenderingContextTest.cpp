/*
 * Checks what a drawing context renders and how its pixels reach a BitmapRGB message. A document
 * is loaded through the factory and its first page taken; clear then sets the background, drawPage
 * fills the buffer and getContextData copies it out without row padding. All of this runs inside a
 * HostSession, because loading and drawing go through the host. The last test uses the in-process
 * MuPDF engine as the reference for the pixels.
 */
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatDrawingContext.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"
#include "toolbox/error/event.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;
using acrohost::test::onePage;

namespace {

AcrobatFactory& factory()
{
    return AcrobatFactory::instance();
}

// Each document is written under a name of its own: the host reads files lazily.
AcrobatDocumentPtr load(const QByteArray& pdf)
{
    // The counter runs on across tests, so a later document never overwrites a file that an
    // earlier one may still read from.
    static int loaded = 0;
    const std::string name = "page" + std::to_string(++loaded) + ".pdf";
    return std::get<0>(factory().loadDocument(mupdf::test::writeTempFile(name.c_str(), pdf)));
}

AcrobatPagePtr firstPage(const QByteArray& pdf)
{
    // The caller gets no pointer to the document, so the page has to stay usable without one.
    return load(pdf)->getPageAtIndex(0);
}

// A page width × height points that draws the operators.
QByteArray drawing(int width, int height, const std::string& operators)
{
    // The stream is object 4, the first after the catalog, the page tree and the page. The page
    // has no resources, so the operators can't use fonts.
    return onePage("/MediaBox [0 0 " + std::to_string(width) + " " + std::to_string(height) + "] /Contents 4 0 R",
                   {mupdf::test::streamObject("", QByteArray::fromStdString(operators))});
}

fvpipe::ColorRGB rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    fvpipe::ColorRGB color;
    color.set_r(r);
    color.set_g(g);
    color.set_b(b);
    return color;
}

// The arguments follow the order of a PDF matrix: x becomes a*x + c*y + h and y becomes b*x + d*y
// + v.
fvpipe::Transform2D matrix(double a, double b, double c, double d, double h, double v)
{
    fvpipe::Transform2D m;
    m.set_a(a);
    m.set_b(b);
    m.set_c(c);
    m.set_d(d);
    m.set_h(h);
    m.set_v(v);
    return m;
}

const fvpipe::Transform2D identity = matrix(1, 0, 0, 1, 0, 0);

fvpipe::BitmapRGB bitmapOf(const AcrobatDrawingContext& context)
{
    fvpipe::BitmapRGB bitmap;
    context.getContextData(bitmap);
    return bitmap;
}

// The data of width × height pixels, each of the colour.
std::string filled(std::size_t pixels, const std::string& color)
{
    std::string data;
    for (std::size_t i = 0; i < pixels; ++i)
        data += color;
    return data;
}

// The length has to be given, because a zero byte would end the literal: without it black would be
// empty and red a single byte.
const std::string black("\0\0\0", 3);
const std::string white("\xff\xff\xff", 3);
const std::string red("\xff\0\0", 3);
const std::string blue("\0\0\xff", 3);

} // namespace

TEST(RenderingContext, ABitmapHasThreeBytesAPixelTopRowFirst)
{
    HostSession session;
    const auto context = factory().createDrawingContext(100, 50);
    context->clear(rgb(255, 255, 255));
    context->drawPage(firstPage(drawing(100, 50, "")), identity);
    const fvpipe::BitmapRGB bitmap = bitmapOf(*context);
    EXPECT_EQ(bitmap.width(), 100u);
    EXPECT_EQ(bitmap.height(), 50u);
    // 100 x 50 pixels of three bytes each.
    EXPECT_EQ(bitmap.data().size(), 15000u);

    // 5 pixels make 15 bytes a row, which the host pads to 16.
    const auto narrow = factory().createDrawingContext(5, 4);
    narrow->clear(rgb(255, 255, 255));
    narrow->drawPage(firstPage(drawing(5, 4, "1 0 0 rg 0 0 2 1 re f")), identity);
    // PDF counts y from the bottom, so the rectangle of 2 x 1 points lands in the last row: 15
    // white pixels for three rows, then two red and three white. One padding byte left in would
    // shift every later row.
    EXPECT_EQ(bitmapOf(*narrow).data(), filled(15, white) + red + red + filled(3, white));
}

TEST(RenderingContext, TheBackgroundIsTheLastClearColour)
{
    HostSession session;
    const AcrobatPagePtr blank = firstPage(drawing(5, 4, ""));
    // Only the low eight bits of a component count: 300 is 0x12C and gives 0x2C. Without any clear
    // the background is black.
    const struct
    {
        std::optional<fvpipe::ColorRGB> clear;
        std::string pixel;
    } cases[] = {
        {std::nullopt, black},  {rgb(255, 0, 0), red},          {rgb(300, 0, 0), std::string("\x2c\0\0", 3)},
        {rgb(0, 0, 255), blue}, {rgb(7, 7, 7), "\x07\x07\x07"},
    };
    for (const auto& c : cases) {
        const auto context = factory().createDrawingContext(5, 4);
        if (c.clear)
            context->clear(*c.clear);
        // Even an undrawn context returns all 20 pixels, not an empty text.
        EXPECT_EQ(bitmapOf(*context).data(), filled(20, c.pixel)) << "before any drawing";
        context->drawPage(blank, identity);
        // Rows of 15 bytes carry a spare one, so a background written as one run of colour triples
        // across the buffer would drift by a byte a row. The coloured cases would show that.
        EXPECT_EQ(bitmapOf(*context).data(), filled(20, c.pixel)) << "every row, spare bytes or not";
    }
}

TEST(RenderingContext, EachDrawingReplacesThePixels)
{
    HostSession session;
    const auto context = factory().createDrawingContext(4, 2);
    context->clear(rgb(255, 255, 255));
    context->drawPage(firstPage(drawing(4, 2, "1 0 0 rg 0 0 4 2 re f")), identity);
    EXPECT_EQ(bitmapOf(*context).data(), filled(8, red));

    context->clear(rgb(0, 0, 255));
    EXPECT_EQ(bitmapOf(*context).data(), filled(8, red)) << "clear waits for the next drawing";
    // The second page is blank, so blue everywhere also shows that nothing of the red drawing is
    // left.
    context->drawPage(firstPage(drawing(4, 2, "")), identity);
    EXPECT_EQ(bitmapOf(*context).data(), filled(8, blue));
}

TEST(RenderingContext, AContextWithoutRowsHasNoData)
{
    HostSession session;
    // A height of zero is allowed: drawing must not fail, and the width is still reported.
    const auto context = factory().createDrawingContext(10, 0);
    EXPECT_EQ(bitmapOf(*context).data(), "");
    context->drawPage(firstPage(drawing(10, 10, "")), identity);
    const fvpipe::BitmapRGB bitmap = bitmapOf(*context);
    EXPECT_EQ(bitmap.width(), 10u);
    EXPECT_EQ(bitmap.height(), 0u);
    EXPECT_EQ(bitmap.data(), "");
}

TEST(RenderingContext, AContextWhoseBytesDoNotFitIsRefused)
{
    HostSession session;
    // The limit counts three bytes a pixel, without padding. At one pixel wide, 715827882 rows
    // make 2147483646 bytes, just within 0x7FFFFFFF; one more row goes past it.
    const std::size_t most = 0x7FFFFFFF / 3;
    EXPECT_EQ(factory().createDrawingContext(1, most)->handle(), "drawingcontext_0");
    // 65536 x 65536 pixels are 3 x 2^32 bytes, which a 32-bit count would hold as 0, and SIZE_MAX
    // overflows as soon as it is multiplied. The check must therefore not rely on a product that
    // may already have wrapped.
    const struct
    {
        std::size_t width;
        std::size_t height;
    } refused[] = {{1, most + 1}, {65536, 65536}, {SIZE_MAX, 2}, {2, SIZE_MAX}};
    for (const auto& size : refused)
        EXPECT_EQ(failureText([&] { factory().createDrawingContext(size.width, size.height); }),
                  "Drawing context is too large.")
            << size.width << " x " << size.height;
    // The number follows on from 0, so refused sizes use up no handle.
    EXPECT_EQ(factory().createDrawingContext(3, 3)->handle(), "drawingcontext_1");
}

TEST(RenderingContext, AHostFailureWhileDrawingIsAWarning)
{
    HostSession session;
    const AcrobatDocumentPtr document = load(drawing(4, 2, "1 0 0 rg 0 0 4 2 re f"));
    const AcrobatPagePtr page = document->getPageAtIndex(0);
    // The page object outlives its page: it was fetched before the removal, so the host is asked
    // to draw a page the document no longer has.
    document->removePageAtIndex(0);

    const auto context = factory().createDrawingContext(4, 2);
    context->clear(rgb(0, 0, 255));
    // Collects the events reported from here on, so it must exist before the drawing that fails.
    // drawPage reports the failure and returns instead of throwing.
    toolbox::error::event_context events;
    context->drawPage(page, identity);
    ASSERT_EQ(events.events().size(), 1u);
    const toolbox::error::event& warning = events.events().front();
    EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
    EXPECT_THAT(warning.message(), testing::StartsWith("Error occurred, system = ErrSysPDModel"));
    EXPECT_THAT(warning.message(), testing::HasSubstr(", error text = "));
    EXPECT_EQ(warning.description(), warning.message());
    // This is the method's signature as the compiler spells it, so changing the parameters of
    // drawPage changes the expected text too.
    EXPECT_EQ(warning.where().function,
              "virtual void acrobat::RenderingContext::drawPage(AcrobatPagePtr, const fvpipe::Transform2D &)");
    EXPECT_EQ(bitmapOf(*context).data(), filled(8, blue)) << "the buffer was sized and filled before the failure";

    const auto unsized = factory().createDrawingContext(4, 2);
    unsized->clear(rgb(0, 0, 255));
    // 999 is no page the host knows, so this drawing fails earlier than the one above, before the
    // buffer is set up.
    unsized->drawPage(std::make_shared<AcrobatPage>(std::make_shared<pd::page>(reinterpret_cast<PDPage>(999), false)),
                      identity);
    // The collector still holds the first warning, hence two.
    EXPECT_EQ(events.events().size(), 2u);
    EXPECT_EQ(bitmapOf(*unsized).data(), filled(8, blue)) << "no buffer: the rows read as the background";
}

// The same page and matrix drawn by the in-process engine and by the host:
// the host undoes the page's rotation and crop box as the engine does.
TEST(RenderingContext, PixelsEqualTheInProcessEngines)
{
    HostSession session;
    mupdf::Library library;
    const std::string content = "q 1 0 0 rg 20.3 10.7 m 90.2 14.1 l 30 70.5 l f Q "
                                "q 0 0 1 RG 1.7 w 120 20 m 170.4 85.2 l S Q "
                                "BT /F1 24 Tf 0.2 0.6 0.1 rg 110 40 Td (Fg) Tj ET";
    // Scaling, slant and fractional negative offsets bring in smoothed edges and clipping at the
    // bitmap's border. The six numbers must stay the same in both matrices, or the two pictures
    // differ for no fault of the drawing.
    const fvpipe::Transform2D placement = matrix(0.8, 0.1, -0.05, 0.7, -9.5, -3.25);
    const pdf::Transform2D engineMatrix{0.8, 0.1, -0.05, 0.7, -9.5, -3.25};
    // 123 pixels make 369 bytes a row, an odd number, so the padding of rows is tested here too.
    const int width = 123;
    const int height = 67;
    for (const std::string rotate : {"0", "90", "180", "270"}) {
        // The crop box is off centre, 15 points in from the left but 10 from the right, so a
        // rotation applied around the wrong box would shift the picture.
        const QByteArray pdf = onePage("/MediaBox [0 0 200 100] /CropBox [15 5 190 95] /Rotate " + rotate +
                                           " /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >>",
                                       {mupdf::test::streamObject("", QByteArray::fromStdString(content)),
                                        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
        const auto context = factory().createDrawingContext(width, height);
        context->clear(rgb(250, 240, 230));
        context->drawPage(firstPage(pdf), placement);

        const auto engineContext = library.createDrawingContext({width, height}, false);
        engineContext->clear({250, 240, 230, 255});
        engineContext->drawPage(library.loadDocument(pdf, "engine.pdf")->getPage(0), engineMatrix);
        // RGB888 drops the alpha channel and leaves three bytes a pixel in the order the message
        // uses.
        const QImage engine = engineContext->getBitmap()->getImage().convertToFormat(QImage::Format_RGB888);
        std::string expected;
        // QImage aligns its rows to four bytes, here 369 to 372, so each row is copied by its
        // pixel bytes alone.
        for (int y = 0; y < height; ++y)
            expected.append(reinterpret_cast<const char*>(engine.constScanLine(y)), std::size_t(width) * 3);

        const std::string data = bitmapOf(*context).data();
        EXPECT_EQ(data, expected) << "Rotate " << rotate;
        // Two blank pictures would be equal as well, so the result must also differ from the plain
        // background.
        EXPECT_NE(data, filled(std::size_t(width) * height, "\xfa\xf0\xe6")) << "the page drew something";
    }
}
