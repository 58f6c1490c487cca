/*
 * Tests what an output stream writes into a page for lines, rectangles, paths and bitmaps. Helpers
 * build the request messages, the stream turns them into page elements through the host, and the
 * tests read the page's content and resources back as text. The page is read while still open, so
 * an accepted request must already have reached its content. Bad input is refused with an
 * exception before anything is added, while a failure inside the host becomes an event.
 */
#include "PDF/Acrobat/PipeGeometry.h"
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/Objects/ColorUtility.h"
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/WireValues.h"
#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace acrobat;
using acrohost::test::decodedStream;
using acrohost::test::HostSession;
using acrohost::test::rect;
using pdf::ColorUtility;
using Element = fvpipe::PathParams::Element;

namespace {

fvpipe::Color wire(const pdf::ColorPtr& color)
{
    return toPipeColor(color);
}

fvpipe::LineParams line(const fvpipe::Color& color, pdf::PointTemplate<double> p1, pdf::PointTemplate<double> p2,
                        double thickness, const std::vector<double>& pattern, double phase)
{
    fvpipe::LineParams params;
    *params.mutable_color() = color;
    *params.mutable_p1() = toPipePoint(p1);
    *params.mutable_p2() = toPipePoint(p2);
    params.set_thickness(thickness);
    // The lengths keep their order, since a dash pattern alternates between drawn and skipped
    // stretches.
    for (const double length : pattern)
        params.add_pattern(length);
    params.set_dashphase(phase);
    return params;
}

// The rule is a plain int so that a test can send a value outside the enumeration. The color is
// fixed to black in CMYK, and the matrix is the identity unless one is given.
fvpipe::PathParams path(int rule, const std::vector<std::pair<Element::eType, pdf::PointTemplate<double>>>& elements,
                        const pdf::Transform2D& matrix = {})
{
    fvpipe::PathParams params;
    params.set_rule(static_cast<fvpipe::PathParams::eFillRule>(rule));
    for (const auto& [type, point] : elements) {
        Element& element = *params.add_elements();
        element.set_type(type);
        *element.mutable_point() = toPipePoint(point);
    }
    *params.mutable_color() = wire(ColorUtility::fromCMYK(0, 0, 0, 1));
    *params.mutable_matrix() = toPipeTransform(matrix);
    return params;
}

// The byte count is independent of width and height, which lets a test send data that does not fit
// the size.
fvpipe::BitmapParams bitmap(std::uint32_t width, std::uint32_t height, std::size_t bytes)
{
    fvpipe::BitmapParams params;
    params.mutable_bitmap()->set_width(width);
    params.mutable_bitmap()->set_height(height);
    std::string data(bytes, '\0');
    // Sets the first of each three bytes, so the pixels are not all zero.
    for (std::size_t i = 0; i < bytes; i += 3)
        data[i] = char(255);
    params.mutable_bitmap()->set_data(data);
    *params.mutable_transform() = toPipeTransform(pdf::Transform2D(30, 0, 0, 20, 10, 10));
    return params;
}

// A stream with one 200 x 200 page begun.
struct Sheet
{
    // Must stay the first member: members are built in this order and destroyed in reverse, so the
    // host exists before the stream and outlives it and the output document.
    HostSession host;
    std::shared_ptr<AcrobatOStream> stream = AcrobatFactory::instance().createOStream("Marks");
    // Creating the stream registers its output as the first document, hence number 0. This holds
    // as long as nothing creates a document before it.
    AcrobatDocumentPtr output = AcrobatFactory::instance().getManageable<AcrobatDocument>("document_0");

    Sheet() { stream->beginPage(rect(0, 0, 200, 200), fvpipe::Rotation0); }

    PDPage page() const { return output->getPageAtIndex(0)->pageObject()->pdPage(); }

    // A page to which nothing was added has no contents entry; that case gives an empty string,
    // which the tests on refused requests compare with.
    std::string content() const
    {
        const AcrobatPagePtr first = output->getPageAtIndex(0);
        const CosObj contents = CosDictGetKeyString(PDPageGetCosObj(first->pageObject()->pdPage()), "Contents");
        return CosObjGetType(contents) == CosNull ? "" : decodedStream(contents);
    }

    // Looks in the page's own resources, first for the category, such as ExtGState or XObject,
    // then for the name the content uses.
    CosObj resource(const char* category, const char* name) const
    {
        const AcrobatPagePtr first = output->getPageAtIndex(0);
        return CosDictGetKeyString(CosDictGetKeyString(PDPageGetCosResources(first->pageObject()->pdPage()), category),
                                   name);
    }
};

// Turns the value into text, so booleans, names and numbers can be compared in the same way.
std::string entry(CosObj dictionary, const char* key)
{
    return debug::CosAsString(CosDictGetKeyString(dictionary, key));
}

// The graphics state expected ahead of the points of a path built by path(): its black is set as
// the fill color, and no stroke color appears.
const char* const kStateOfFill = "0 w\n10 M\n1 i\n/DeviceCMYK cs\n0 0 0 1 sc\n";

} // namespace

// Each request lays one element on top of the page, in the order sent.
TEST(AcrobatOStreamDrawing, LinesRectanglesAndPaths)
{
    Sheet sheet;
    const fvpipe::Color red = wire(ColorUtility::fromRGB(1, 0, 0));
    sheet.stream->addLine(line(red, {10, 10}, {20, 20.5}, 2, {3, 1}, 0.5));
    // The phase of 7 has no effect, as there is no pattern to shift: the expected text has no dash
    // operator.
    sheet.stream->addLine(line(wire(ColorUtility::fromGray(0.5)), {0, 0}, {5, 0}, 0.25, {}, 7));
    fvpipe::RectangleParams bare;
    *bare.mutable_rect() = rect(5, 6, 7, 8);
    bare.set_strokethickness(1);
    sheet.stream->addRectangle(bare);
    fvpipe::RectangleParams painted = bare;
    *painted.mutable_fillcolor() = wire(ColorUtility::fromCMYK(0, 1, 0, 0));
    *painted.mutable_strokecolor() = red;
    sheet.stream->addRectangle(painted);
    sheet.stream->addPath(
        path(fvpipe::PathParams::Winding, {{Element::MoveTo, {3, 4}}}, pdf::Transform2D(1, 0, 0, 1, 5, 5)));
    // A curve is sent as one CurveTo and two CurveToData elements. Their three points become a
    // single operator, 10 0 10 10 0 10 c. The odd-even rule then shows as f* where winding gives
    // f.
    sheet.stream->addPath(path(fvpipe::PathParams::OddEven, {{Element::MoveTo, {0, 0}},
                                                             {Element::CurveTo, {10, 0}},
                                                             {Element::CurveToData, {10, 10}},
                                                             {Element::CurveToData, {0, 10}},
                                                             {Element::LineTo, {0, 5}}}));
    // The value 7 is no known fill rule; the path is still added, but ends in n, which paints
    // nothing.
    sheet.stream->addPath(path(7, {{Element::MoveTo, {1, 1}}, {Element::LineTo, {2, 2}}}));

    // Each element stands between q and Q, so its width, dash and colors do not reach the next
    // one. A matrix appears as cm just where it is not the identity, here for the shift by 5, 5.
    EXPECT_EQ(sheet.content(),
              std::string("q\n2 w\n10 M\n1 i\n[3 1] 0.5 d\n/DeviceRGB CS\n1 0 0 SC\n10 10 m\n20 20.5 l\nS\nQ\n") +
                  "q\n0.25 w\n10 M\n1 i\n/DeviceGray CS\n0.5 SC\n0 0 m\n5 0 l\nS\nQ\n" +
                  "q\n1 w\n10 M\n1 i\n5 6 7 8 re\nn\nQ\n" +
                  "q\n1 w\n10 M\n1 i\n/DeviceCMYK cs\n0 1 0 0 sc\n/DeviceRGB CS\n1 0 0 SC\n5 6 7 8 re\nB\nQ\n" +
                  "q\n1 0 0 1 5 5 cm\n" + kStateOfFill + "3 4 m\nf\nQ\n" + "q\n" + kStateOfFill +
                  "0 0 m\n10 0 10 10 0 10 c\n0 5 l\nf*\nQ\n" + "q\n" + kStateOfFill + "1 1 m\n2 2 l\nn\nQ\n")
        << "a bare rectangle is added; an empty dash sets none; an unknown rule keeps a new path's paint operation";
}

TEST(AcrobatOStreamDrawing, OverprintAlwaysBringsAnExtendedState)
{
    Sheet sheet;
    for (const bool on : {false, true}) {
        fvpipe::PathParams square =
            path(fvpipe::PathParams::Winding, {{Element::MoveTo, {0, 0}}, {Element::LineTo, {9, 9}}});
        square.mutable_overprint()->set_stroke(on);
        square.mutable_overprint()->set_fill(on);
        // The mode runs against the flags, 1 when they are off and 0 when they are on, so a mode
        // derived from the flags would show up as wrong.
        square.mutable_overprint()->set_mode(on ? 0 : 1);
        sheet.stream->addPath(square);
    }
    const std::string drawn = std::string(kStateOfFill) + "0 0 m\n9 9 l\nf\nQ\n";
    // The first path has both flags off and still gets a state of its own, GS0; leaving it out
    // would drop the explicit false values checked below.
    EXPECT_EQ(sheet.content(), "q\n/GS0 gs\n" + drawn + "q\n/GS1 gs\n" + drawn);
    const CosObj off = sheet.resource("ExtGState", "GS0");
    EXPECT_EQ(entry(off, "OP"), "false");
    EXPECT_EQ(entry(off, "op"), "false");
    EXPECT_EQ(entry(off, "OPM"), "1");
    const CosObj on = sheet.resource("ExtGState", "GS1");
    EXPECT_EQ(entry(on, "OP"), "true");
    EXPECT_EQ(entry(on, "op"), "true");
    EXPECT_EQ(entry(on, "OPM"), "0");
}

// A curve needs the two elements after its CurveTo; without them nothing is
// added and nothing is read past the list.
TEST(AcrobatOStreamDrawing, AnUnfinishedCurveAddsNothing)
{
    Sheet sheet;
    // The cases are a curve with no data, a curve with one of its two data elements, and a data
    // element with no curve before it.
    const std::vector<std::vector<std::pair<Element::eType, pdf::PointTemplate<double>>>> unfinished = {
        {{Element::CurveTo, {1, 1}}},
        {{Element::MoveTo, {0, 0}}, {Element::CurveTo, {1, 1}}, {Element::CurveToData, {2, 2}}},
        {{Element::MoveTo, {0, 0}}, {Element::CurveToData, {2, 2}}},
    };
    for (const auto& elements : unfinished) {
        // The exception is caught here, not turned into text, because the test also asks whether
        // it is fatal.
        try {
            sheet.stream->addPath(path(fvpipe::PathParams::Winding, elements));
            ADD_FAILURE() << "no failure for " << elements.size() << " elements";
        } catch (const toolbox::error::exception& e) {
            EXPECT_STREQ(e.what(), "Control points should have been processed by CurveTo command.");
            EXPECT_FALSE(e.isFatal());
        }
    }
    // Even the cases that begin with a valid MoveTo leave no partial path behind.
    EXPECT_EQ(sheet.content(), "");
}

TEST(AcrobatOStreamDrawing, ABitmapAnswersItsStoredLength)
{
    Sheet sheet;
    // The size fits: 3 × 2 pixels of 3 bytes are 18 bytes.
    const std::size_t length = sheet.stream->addBitmap(bitmap(3, 2, 18));
    const CosObj image = sheet.resource("XObject", "Im0");
    ASSERT_EQ(CosObjGetType(image), CosStream);
    EXPECT_GT(length, 0u);
    // The answer is the length of the compressed stream in the output, not the 18 bytes sent.
    EXPECT_EQ(length, std::size_t(CosStreamLength(image)));
    const CosObj dictionary = CosStreamDict(image);
    EXPECT_EQ(entry(dictionary, "Filter"), "DCTDecode");
    EXPECT_EQ(entry(dictionary, "Width"), "3");
    EXPECT_EQ(entry(dictionary, "Height"), "2");
    EXPECT_EQ(sheet.content(), "q\n30 0 0 20 10 10 cm\n/Im0 Do\nQ\n");
}

// The host reads width × height pixels of 3 bytes: other data never reach it.
TEST(AcrobatOStreamDrawing, BitmapDataMustMatchTheirSize)
{
    Sheet sheet;
    // A zero side is refused even though 0 bytes would match it. The right size for 3 × 2 is 18,
    // so 17 is a byte short and 21 a pixel too long. In the last case width × height is 2^32,
    // which wraps to 0 in 32 bits, so the product needs a wider type.
    const struct
    {
        std::uint32_t width;
        std::uint32_t height;
        std::size_t bytes;
    } cases[] = {{0, 2, 0}, {3, 0, 0}, {3, 2, 17}, {3, 2, 21}, {0x80000000u, 2, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(acrohost::test::failureText([&] { sheet.stream->addBitmap(bitmap(c.width, c.height, c.bytes)); }),
                  "Bitmap data does not match its size.")
            << c.width << " x " << c.height << ", " << c.bytes << " bytes";
    }
    EXPECT_EQ(sheet.content(), "");
}

// Wider than a JPEG can be: the host fails, the failure is shown and the
// request answers 0.
TEST(AcrobatOStreamDrawing, AHostFailureWhileAddingABitmapAnswersZero)
{
    Sheet sheet;
    toolbox::error::event_context events;
    // 70000 × 1 × 3 is 210000, so the data pass the size check and the failure comes from the
    // host's compression.
    EXPECT_EQ(sheet.stream->addBitmap(bitmap(70000, 1, 210000)), 0u);
    ASSERT_EQ(events.events().size(), 1u);
    EXPECT_EQ(events.events()[0].message(), "Failed to add bitmap");
    EXPECT_EQ(events.events()[0].where().function,
              "size_t acrobat::AcrobatOStream::addBitmap(const fvpipe::BitmapParams &)");
    EXPECT_EQ(events.events()[0].eventType(), toolbox::error::event::show);
    EXPECT_THAT(events.events()[0].description(), testing::HasSubstr("could not be compressed"));
    // The failed bitmap leaves no drawing operator on the page.
    EXPECT_EQ(sheet.content(), "");
}
