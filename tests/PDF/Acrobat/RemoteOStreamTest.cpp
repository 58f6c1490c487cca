/*
 * Checks, request by request, what an OStream puts on the pipe when pages, boxes, marks, bitmaps
 * and placed pages are written to it. The fixture scripts the reply to the creation request and
 * builds the stream over PeerTest's transport; a test then calls the stream and reads the latest
 * request of a type back from the peer. Where a call returns something taken from a reply, that
 * reply is scripted before the call. Calls that must stay local are proved by an unchanged count
 * of requests. The last test follows the finished document and the release of the stream.
 */
#include "PDF/Acrobat/OStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/PDFBitmapQt.h"

#include "tests/PDF/Acrobat/PeerTest.h"

#include <gmock/gmock.h>

#include <QImage>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;

namespace {

pdf::ColorPtr gray(float level)
{
    return std::make_shared<pdf::Color>(std::make_shared<pdf::ColorSpace>(pdf::Name::variant(pdf::Name("DeviceGray"))),
                                        std::vector<float>{level});
}

// Gives "x y width height", not two corners. The casts cut fractions off, so 20.9 would read as
// 20: compare only rectangles of whole numbers with it.
std::string text(const fvpipe::Rect& rect)
{
    return std::to_string(int(rect.point().x())) + " " + std::to_string(int(rect.point().y())) + " " +
           std::to_string(int(rect.size().width())) + " " + std::to_string(int(rect.size().height()));
}

// A 3 x 2 image whose pixels are (10 * column, 100 * row, 7) in red, green and blue.
QImage sample(QImage::Format format)
{
    // Three RGB888 pixels take 9 bytes, which QImage pads to 12 per row, so a copy that took the
    // padding along would differ from the expected bytes.
    QImage image(3, 2, format);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            image.setPixel(column, row, qRgb(10 * column, 100 * row, 7));
    }
    return image;
}

class RemoteOStreamTest : public PeerTest
{
protected:
    RemoteOStreamTest()
    {
        // Scripted first because the OStream constructor sends the request at once. The handle
        // given here is the one later requests of the stream must carry.
        peer.script<fvpipe::RequestOStreamCreate>(handle("stream_1"));
        stream = std::make_unique<OStream>(transport, "Imposed.pdf");
    }

    // The number of requests so far, to show that a call sent nothing.
    std::size_t sent() const { return peer.requests().size(); }

    // Held by pointer so that a test can end the stream early and look at the request its
    // destructor sends.
    std::unique_ptr<OStream> stream;
};

} // namespace

TEST_F(RemoteOStreamTest, PagesAndBoxesWithTheirConstants)
{
    EXPECT_EQ(peer.last<fvpipe::RequestOStreamCreate>().title(), "Imposed.pdf");
    // The rectangle is given as two corners and travels as a point and a size: 110 - 10 = 100 wide
    // and 220 - 20 = 200 high.
    stream->beginPage({10, 20, 110, 220}, pdf::eRotation::Rotation90);
    const fvpipe::RequestOStreamBeginPage begin = peer.last<fvpipe::RequestOStreamBeginPage>();
    EXPECT_EQ(begin.handle(), "stream_1");
    EXPECT_EQ(begin.rotation(), fvpipe::Rotation90);
    EXPECT_EQ(text(begin.mediabox()), "10 20 100 200");

    // The right edge lies left of the left edge here. The box is not put in order: the width goes
    // out as 15 - 20 = -5, the height as 40 - 30 = 10.
    stream->setPageBox(pdf::ePageBoxType::TrimBox, {20, 30, 15, 40});
    const fvpipe::RequestOStreamSetPageBox box = peer.last<fvpipe::RequestOStreamSetPageBox>();
    EXPECT_EQ(box.type(), fvpipe::TrimBox);
    EXPECT_EQ(text(box.value()), "20 30 -5 10");

    // Both calls below must throw while their constant is being converted, before anything is
    // sent, so the count may not move.
    const std::size_t before = sent();
    EXPECT_EQ(failureOf([&] { stream->beginPage({}, static_cast<pdf::eRotation>(45)); }),
              "Provided rotation constant is not supported by Library.");
    EXPECT_EQ(failureOf([&] { stream->setPageBox(pdf::ePageBoxType::PageBoxCount, {}); }),
              "Provided box type is not supported by Library.");
    EXPECT_EQ(sent(), before);

    stream->endPage();
    EXPECT_EQ(peer.last<fvpipe::RequestOStreamEndPage>().handle(), "stream_1");
}

TEST_F(RemoteOStreamTest, MarksWithoutColourSendNothing)
{
    const std::size_t before = sent();
    stream->addLine({{0, 0}, {10, 0}, nullptr, 1, {}, 0});
    stream->addRect({{0, 0, 10, 10}, nullptr, 1, nullptr});
    // The path has an element but no colour, so it is the missing colour that keeps it back. A
    // path with a colour and no elements is sent, as the next test shows.
    pdf::OStreamPathParams colourless;
    colourless.elements = {{pdf::OStreamPathElement::MoveTo, {0, 0}}};
    stream->addPath(colourless);
    EXPECT_EQ(sent(), before);

    // The fractions used here are exact in binary, so widening a float to the pipe's double
    // changes nothing and exact comparison holds.
    stream->addLine({{1, 2}, {3, 4}, gray(0.5f), 0.25, {3.5f, 1.5f}, 2});
    const fvpipe::LineParams line = peer.last<fvpipe::RequestOStreamAddLine>().line();
    EXPECT_EQ(line.color().space().string(), "DeviceGray");
    EXPECT_EQ(std::vector<double>({line.p1().x(), line.p1().y(), line.p2().x(), line.p2().y()}),
              (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(line.thickness(), 0.25);
    EXPECT_THAT(line.pattern(), ElementsAre(3.5, 1.5));
    EXPECT_EQ(line.dashphase(), 2);

    // The second value is the stroke colour and the last the fill colour. One of them is enough
    // for the rectangle to be sent, and the thickness travels even when there is no stroke colour.
    stream->addRect({{0, 0, 10, 5}, nullptr, 0.5, gray(1)});
    const fvpipe::RectangleParams filled = peer.last<fvpipe::RequestOStreamAddRectangle>().rectangle();
    EXPECT_TRUE(filled.has_fillcolor());
    EXPECT_FALSE(filled.has_strokecolor());
    EXPECT_TRUE(filled.has_strokethickness());
    EXPECT_EQ(filled.strokethickness(), 0.5);
    EXPECT_EQ(text(filled.rect()), "0 0 10 5");
}

TEST_F(RemoteOStreamTest, PathsWithTheirRuleOverprintAndElements)
{
    pdf::OStreamPathParams path;
    path.fillRule = pdf::OStreamPathParams::EvenOdd;
    path.color = gray(0);
    path.matrix = {2, 0, 0, 2, 5, 5};
    path.overprint = pdf::OStreamPathParams::kFillOverprint;
    // One Bézier segment takes three elements: CurveTo holds its first point and the two CurveData
    // the others. Their order gives the points their meaning, so the last one must arrive as
    // elements(3).
    path.elements = {{pdf::OStreamPathElement::MoveTo, {0, 0}},
                     {pdf::OStreamPathElement::CurveTo, {1, 0}},
                     {pdf::OStreamPathElement::CurveData, {1, 1}},
                     {pdf::OStreamPathElement::CurveData, {0, 1}}};
    stream->addPath(path);
    const fvpipe::PathParams sent = peer.last<fvpipe::RequestOStreamAddPath>().path();
    // The two sides name the rules differently: EvenOdd travels as OddEven, and NonZeroWinding as
    // Winding.
    EXPECT_EQ(sent.rule(), fvpipe::PathParams::OddEven);
    ASSERT_TRUE(sent.has_overprint());
    EXPECT_FALSE(sent.overprint().stroke());
    EXPECT_TRUE(sent.overprint().fill());
    EXPECT_EQ(sent.overprint().mode(), 1u);
    EXPECT_EQ(sent.matrix().h(), 5);
    ASSERT_EQ(sent.elements_size(), 4);
    EXPECT_EQ(sent.elements(1).type(), fvpipe::PathParams::Element::CurveTo);
    EXPECT_EQ(sent.elements(3).type(), fvpipe::PathParams::Element::CurveToData);
    EXPECT_EQ(sent.elements(3).point().y(), 1);

    path.fillRule = pdf::OStreamPathParams::NonZeroWinding;
    // With no overprint flag the whole message is left out, rather than sent with stroke and fill
    // both false.
    path.overprint = 0;
    path.elements.clear();
    stream->addPath(path);
    const fvpipe::PathParams plain = peer.last<fvpipe::RequestOStreamAddPath>().path();
    EXPECT_EQ(plain.rule(), fvpipe::PathParams::Winding);
    EXPECT_FALSE(plain.has_overprint());
    EXPECT_EQ(plain.elements_size(), 0);
}

// Rows were once copied as 24-bit pixels whatever the image's format.
TEST_F(RemoteOStreamTest, BitmapsGoAsRGBRowsTopRowFirstWhateverTheirFormat)
{
    // The length is passed because the data begins with a zero byte, at which a plain C string
    // would end. It is 2 rows x 3 pixels x 3 bytes = 18, with no padding between rows.
    const std::string expected("\x00\x00\x07\x0a\x00\x07\x14\x00\x07"
                               "\x00\x64\x07\x0a\x64\x07\x14\x64\x07",
                               18);
    // RGB888 stores three bytes per pixel and the other two formats four, so equal output shows
    // that the pixels were converted, not copied from memory.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_RGB32}) {
        SCOPED_TRACE(format);
        peer.script<fvpipe::RequestOStreamAddBitmap>(number(42));
        EXPECT_EQ(stream->addBitmap({std::make_shared<pdf::PDFBitmapQt>(sample(format)), {3, 0, 0, 2, 0, 0}}), 42);
        const fvpipe::BitmapParams sent = peer.last<fvpipe::RequestOStreamAddBitmap>().bitmap();
        EXPECT_EQ(sent.bitmap().width(), 3u);
        EXPECT_EQ(sent.bitmap().height(), 2u);
        // Compared inside EXPECT_TRUE, so a mismatch does not print the raw bytes.
        EXPECT_TRUE(sent.bitmap().data() == expected);
        EXPECT_EQ(sent.transform().a(), 3);
    }
    const std::size_t before = sent();
    // A null bitmap is no error: the call gives 0 and asks the plug-in nothing.
    EXPECT_EQ(stream->addBitmap({nullptr, {}}), 0);
    EXPECT_EQ(sent(), before);
}

TEST_F(RemoteOStreamTest, PlacedPagesGoAsTheirDocumentsHandleAndIndex)
{
    const auto source = openDocument("document_2", 3);
    // The page itself does not travel, just its document's handle and its index from 0, here the
    // last of three. The sixth matrix value, 60, arrives as v.
    stream->addPageFreeform({source->getPage(2), {1, 0, 0, 1, 50, 60}, {{0, 0}, {0, 10}, {10, 10}}});
    const fvpipe::PageParams placed = peer.last<fvpipe::RequestOStreamAddPage>().page();
    EXPECT_EQ(placed.page().dochandle(), "document_2");
    EXPECT_EQ(placed.page().index(), 2u);
    EXPECT_EQ(placed.transform().v(), 60);
    ASSERT_EQ(placed.clippath_size(), 3);
    EXPECT_EQ(placed.clippath(1).y(), 10);

    const ForeignPage foreign = foreignPage();
    const std::size_t before = sent();
    // A null page is passed over silently, whereas a page of another library throws. Neither sends
    // a request.
    stream->addPageFreeform({nullptr, {}, {}});
    EXPECT_EQ(failureOf([&] {
                  stream->addPageFreeform({foreign.page, {}, {}});
              }),
              "Page does not belong to the Acrobat PDF Library");
    EXPECT_EQ(sent(), before);
}

TEST_F(RemoteOStreamTest, FinalizedDocumentIsARemoteDocumentOfItsOwn)
{
    peer.script<fvpipe::RequestOStreamFinalize>(handle("document_9"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(2));
    pdf::IPDFDocumentPtr result = stream->finalizeAndReturnDocument();
    EXPECT_EQ(result->getPageCount(), 2u);
    // One filename answer serves both calls below: the name, built from the document's handle, is
    // kept, and the request list shows a single RequestDocumentGetFilename.
    peer.script<fvpipe::RequestDocumentGetFilename>(text(""));
    EXPECT_EQ(result->getFilename(), "acrobat://document_9.pdf");
    EXPECT_EQ(result->getFilename(), "acrobat://document_9.pdf");

    // The stream is released while the finished document is still held, so the list ends with
    // RequestOStreamFree and has no request that frees the document.
    stream.reset();
    EXPECT_THAT(peer.requestNames(),
                ElementsAre("RequestOStreamCreate", "RequestOStreamFinalize", "RequestDocumentGetPageCount",
                            "RequestDocumentGetFilename", "RequestOStreamFree"));
    EXPECT_EQ(peer.last<fvpipe::RequestOStreamFree>().handle(), "stream_1");
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentGetPageCount>().handle(), "document_9");
}
