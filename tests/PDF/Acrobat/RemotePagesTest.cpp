/*
 * Drives remote pages, drawing contexts and the colour manager against a scripted peer, checking
 * both the values they return and the requests they send. Each test queues its answers first, and
 * answers of one request type are used up in the order they were scripted. Page values are kept
 * after the first good answer, even when several threads ask at once, while an error is not kept.
 * Arguments the pipe cannot carry are refused before a request is made. Documents come from
 * openDocument, which itself accounts for the open and page count requests at the head of a
 * request list.
 */
#include "PDF/Acrobat/DocumentColorManager.h"
#include "PDF/Acrobat/DrawingContext.h"
#include "PDF/Acrobat/PipeGeometry.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "toolbox/error/exception.h"

#include "tests/PDF/Acrobat/PeerTest.h"

#include <gmock/gmock.h>

#include <QImage>

#include <thread>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;

namespace {

// One text covers a wrong number of bytes as well as a wrong width or height.
const char kWrongSize[] = "Acrobat plug-in returned data package of a wrong size for PDF rasterization request";

// Takes a point and a size, as the pipe does, while the page under test returns two corners.
Answer box(double x, double y, double width, double height)
{
    fvpipe::ResponsePageGetBox reply;
    reply.mutable_box()->mutable_point()->set_x(x);
    reply.mutable_box()->mutable_point()->set_y(y);
    reply.mutable_box()->mutable_size()->set_width(width);
    reply.mutable_box()->mutable_size()->set_height(height);
    return Answer::reply(reply);
}

Answer rotation(fvpipe::eRotation value)
{
    fvpipe::ResponsePageGetRotation reply;
    reply.set_rotation(value);
    return Answer::reply(reply);
}

// Does not check that the data fits the width and height, so that answers that contradict
// themselves can be scripted too.
Answer bitmap(std::uint32_t width, std::uint32_t height, const std::string& data)
{
    fvpipe::BitmapRGB reply;
    reply.set_width(width);
    reply.set_height(height);
    reply.set_data(data);
    return Answer::reply(reply);
}

// Gives "x0 y0 x1 y1" with fractions cut off. A box scripted as (10, 20, 100, 50) reads "10 20 110
// 70", since 10 + 100 = 110 and 20 + 50 = 70.
std::string corners(const pdf::RectTemplate<double>& rect)
{
    return std::to_string(int(rect.x0)) + " " + std::to_string(int(rect.y0)) + " " + std::to_string(int(rect.x1)) +
           " " + std::to_string(int(rect.y1));
}

} // namespace

using RemotePageTest = PeerTest;

TEST_F(RemotePageTest, EachValueIsAskedForOnceAndConverted)
{
    const auto document = openDocument("document_1", 3);
    const pdf::IPDFPagePtr page = document->getPage(2);
    // Refused locally: the full request list at the end of the test has no trace of this call.
    EXPECT_EQ(failureOf([&] { page->getBox(pdf::ePageBoxType::PageBoxCount); }),
              "Provided box type is not supported by Library.");

    // The first answer goes to TrimBox and the second to CropBox, following the order of the calls
    // in the loop. Different results show that each box type is kept by itself.
    peer.script<fvpipe::RequestPageGetBox>(box(10, 20, 100, 50));
    peer.script<fvpipe::RequestPageGetBox>(box(0, 0, 5, 5));
    peer.script<fvpipe::RequestPageGetRotation>(rotation(fvpipe::Rotation270));
    // The answer is a number, and 2 must come out as true.
    peer.script<fvpipe::RequestPageHasAnnotations>(number(2));
    fvpipe::ResponsePageGetRastersWeight weight;
    weight.set_weight(0.25);
    peer.script<fvpipe::RequestPageGetRastersWeight>(Answer::reply(weight));
    // The second round has to be served from what the page kept in the first; the exact list below
    // would show any request that was repeated.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(corners(page->getBox(pdf::ePageBoxType::TrimBox)), "10 20 110 70");
        EXPECT_EQ(corners(page->getBox(pdf::ePageBoxType::CropBox)), "0 0 5 5");
        EXPECT_EQ(page->getRotation(), pdf::eRotation::Rotation270);
        EXPECT_TRUE(page->hasAnnotations());
        EXPECT_EQ(page->getRastersWeight(), 0.25);
    }
    EXPECT_THAT(peer.requestNames(), ElementsAre("RequestDocumentOpen", "RequestDocumentGetPageCount",
                                                 "RequestPageGetBox", "RequestPageGetBox", "RequestPageGetRotation",
                                                 "RequestPageHasAnnotations", "RequestPageGetRastersWeight"));
    const std::vector<fvpipe::RequestPageGetBox> boxes = peer.requestsOf<fvpipe::RequestPageGetBox>();
    EXPECT_EQ(boxes[0].boxtype(), fvpipe::TrimBox);
    EXPECT_EQ(boxes[1].boxtype(), fvpipe::CropBox);
    EXPECT_EQ(boxes[0].page().dochandle(), "document_1");
    EXPECT_EQ(boxes[0].page().index(), 2u);
}

TEST_F(RemotePageTest, FailedAnswerIsNotCached)
{
    const auto document = openDocument("document_1", 2);
    const pdf::IPDFPagePtr page = document->getPage(0);
    // The error must leave the connection open, because the same link is used for the second try.
    // Had the page kept the failure, the second call could not return Rotation90.
    peer.script<fvpipe::RequestPageGetRotation>(Answer::errorKeepingLink("busy"));
    peer.script<fvpipe::RequestPageGetRotation>(rotation(fvpipe::Rotation90));
    EXPECT_EQ(failureOf([&] { page->getRotation(); }), "fvpipe.RequestPageGetRotation => busy");
    EXPECT_EQ(page->getRotation(), pdf::eRotation::Rotation90);

    // A rotation number outside the pipe's constants does not decode as an answer.
    peer.script<fvpipe::RequestPageGetRotation>(Answer::raw(std::string("\x12\x04\x4a\x02\x08\x04", 6)));
    // Page 1 is asked because page 0 already holds its rotation and would send nothing.
    EXPECT_THROW(document->getPage(1)->getRotation(), toolbox::error::exception);
    // The converter is called directly, since an unknown number from the wire is already stopped
    // when the reply is decoded.
    EXPECT_EQ(failureOf([] { fromPipeRotation(static_cast<fvpipe::eRotation>(4)); }),
              "Provided rotation constant is not supported by Library.");
}

TEST_F(RemotePageTest, ThreadsAskingAtOnceShareOneRequest)
{
    const auto document = openDocument("document_1", 1);
    const pdf::IPDFPagePtr page = document->getPage(0);
    // One answer for eight threads: the thread that asks first fetches the box, and the others
    // must get that same value without a request of their own.
    peer.script<fvpipe::RequestPageGetBox>(box(0, 0, 10, 10));
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { EXPECT_EQ(corners(page->getBox(pdf::ePageBoxType::MediaBox)), "0 0 10 10"); });
    // All threads are joined before the requests are counted. The lambdas hold page by reference,
    // so they must also have ended before it goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(peer.requestsOf<fvpipe::RequestPageGetBox>().size(), 1u);
}

using RemoteDrawingContextTest = PeerTest;

TEST_F(RemoteDrawingContextTest, TransparentBackgroundIsRefusedBeforeAnyRequest)
{
    // No creation answer is scripted, as the constructor must throw before it asks for a context.
    EXPECT_EQ(failureOf([&] {
                  DrawingContext(transport, {2, 1}, true);
              }),
              "Acrobat does not support rendering with transparent background.");
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(RemoteDrawingContextTest, PixelsComeBackAsAnRGBImageOfTheContextsSize)
{
    peer.script<fvpipe::RequestDrawingContextCreate>(handle("context_1"));
    DrawingContext context(transport, {2, 1}, false);
    EXPECT_EQ(peer.last<fvpipe::RequestDrawingContextCreate>().width(), 2u);
    EXPECT_EQ(peer.last<fvpipe::RequestDrawingContextCreate>().height(), 1u);

    // The length is explicit because of the zero bytes: 2 x 1 pixels x 3 bytes = 6. QImage rows
    // are normally aligned to 4 bytes, so a row of 6 also checks that packed data is read with the
    // right row length.
    peer.script<fvpipe::RequestDrawingContextGetBitmap>(bitmap(2, 1, std::string("\xff\0\0\0\0\xff", 6)));
    const QImage image = context.getBitmap()->getImage();
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));

    // The first answer has 5 bytes where 6 are due. The other two agree with themselves, 3 x 1 x 3
    // = 9 and 2 x 2 x 3 = 12 bytes, but not with the context's 2 x 1, so the size asked for is
    // compared as well as the byte count.
    for (const Answer& wrong : {bitmap(2, 1, "12345"), bitmap(3, 1, "123456789"), bitmap(2, 2, "123456123456")}) {
        peer.script<fvpipe::RequestDrawingContextGetBitmap>(wrong);
        EXPECT_EQ(failureOf([&] { context.getBitmap(); }), kWrongSize);
    }
    // A bitmap of the wrong size decodes properly, so it fails the one call and leaves the link
    // usable for the next.
    EXPECT_FALSE(transport->isBroken());
    EXPECT_EQ(peer.last<fvpipe::RequestDrawingContextGetBitmap>().handle(), "context_1");
}

TEST_F(RemoteDrawingContextTest, ClearAndDrawSendTheirValues)
{
    const auto document = openDocument("document_1", 2);
    peer.script<fvpipe::RequestDrawingContextCreate>(handle("context_1"));
    DrawingContext context(transport, {20, 10}, false);
    // The pipe's ColorRGB is checked for three components; the fourth value given here has no
    // place among them.
    context.clear({255, 128, 0, 7});
    const fvpipe::ColorRGB sentColor = peer.last<fvpipe::RequestDrawingContextClear>().color();
    EXPECT_EQ(std::vector<std::uint32_t>({sentColor.r(), sentColor.g(), sentColor.b()}),
              (std::vector<std::uint32_t>{255, 128, 0}));

    // An adapter over a page of this engine goes as that page.
    const auto adapted =
        std::make_shared<pdf::PDFPageAdapter>(document->getPage(1), 90, std::array<pdf::RectTemplate<double>, 5>{});
    // The six values all differ, so two swapped matrix fields would show. The request must name
    // the document and index of the page inside the adapter.
    context.drawPage(adapted, {1, 2, 3, 4, 5, 6});
    const fvpipe::RequestDrawingContextDrawPage draw = peer.last<fvpipe::RequestDrawingContextDrawPage>();
    EXPECT_EQ(draw.handle(), "context_1");
    EXPECT_EQ(draw.page().dochandle(), "document_1");
    EXPECT_EQ(draw.page().index(), 1u);
    const fvpipe::Transform2D& m = draw.transform();
    EXPECT_EQ(std::vector<double>({m.a(), m.b(), m.c(), m.d(), m.h(), m.v()}), (std::vector<double>{1, 2, 3, 4, 5, 6}));

    const ForeignPage foreign = foreignPage();
    // Counted before the refused call: the page's origin has to be checked before anything is
    // sent.
    const std::size_t sent = peer.requests().size();
    EXPECT_EQ(failureOf([&] { context.drawPage(foreign.page, {}); }),
              "Page does not belong to the Acrobat PDF Library");
    EXPECT_EQ(peer.requests().size(), sent);
}

using RemoteColorManagerTest = PeerTest;

TEST_F(RemoteColorManagerTest, SeparationsInTheirOrderAndConvertedColours)
{
    const auto document = openDocument("document_1", 1);
    const auto manager = std::dynamic_pointer_cast<DocumentColorManager>(document->getColorManager());
    ASSERT_TRUE(manager);
    // Repeated calls give the same manager object, not a new one for each call.
    EXPECT_EQ(document->getColorManager(), manager);

    // The list is fetched anew on each call, unlike page values: this first answer is empty, and
    // the next call returns the two colours scripted after it.
    peer.script<fvpipe::RequestDCMGetSeparationColors>(Answer::reply(fvpipe::ResponseDCMSeparationColors()));
    EXPECT_TRUE(manager->separationColors().empty());

    fvpipe::ResponseDCMSeparationColors two;
    for (const char* name : {"Gold", "Silver"}) {
        fvpipe::Variant& space = *two.add_colors();
        // The type tells the reader that the string is a PDF name; the string alone does not say
        // so.
        space.set_type(fvpipe::Variant::PdfName);
        space.set_string(name);
    }
    peer.script<fvpipe::RequestDCMGetSeparationColors>(Answer::reply(two));
    const std::vector<pdf::ColorSpacePtr> spaces = manager->separationColors();
    ASSERT_EQ(spaces.size(), 2u);
    EXPECT_EQ(pdf::Name::stdString(spaces[0]->data()), "Gold");
    EXPECT_EQ(pdf::Name::stdString(spaces[1]->data()), "Silver");
    EXPECT_EQ(peer.last<fvpipe::RequestDCMGetSeparationColors>().handle(), "document_1");

    // The request carries DeviceGray and the scripted reply another space, so the result shows
    // that the space is taken from the reply and not from the colour passed in.
    const auto gray = std::make_shared<pdf::Color>(
        std::make_shared<pdf::ColorSpace>(pdf::Name::variant(pdf::Name("DeviceGray"))), std::vector<float>{0.5f});
    fvpipe::Color converted;
    *converted.mutable_space() = two.colors(0);
    // 0.25 is exact in binary, so the double on the pipe equals the float compared below.
    converted.add_components(0.25);
    peer.script<fvpipe::RequestDCMColorDoubleConvert>(Answer::reply(converted));
    const pdf::ColorPtr back = manager->colorDoubleConvert(gray);
    EXPECT_EQ(pdf::Name::stdString(back->colorSpace()->data()), "Gold");
    EXPECT_EQ(back->components(), std::vector<float>{0.25f});
    const fvpipe::RequestDCMColorDoubleConvert sent = peer.last<fvpipe::RequestDCMColorDoubleConvert>();
    EXPECT_EQ(sent.handle(), "document_1");
    EXPECT_EQ(sent.color().space().string(), "DeviceGray");
}
