#include "PDF/Acrobat/AcrobatEngine.h"
#include "PDF/Acrobat/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/ServiceHooks.h"

#include "tests/PDF/Acrobat/PeerTest.h"

#include <gmock/gmock.h>

#include <QImage>

#include <set>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;

namespace {

Answer box(double width, double height)
{
    fvpipe::ResponsePageGetBox reply;
    reply.mutable_box()->mutable_point()->set_x(0);
    reply.mutable_box()->mutable_point()->set_y(0);
    reply.mutable_box()->mutable_size()->set_width(width);
    reply.mutable_box()->mutable_size()->set_height(height);
    return Answer::reply(reply);
}

// Every handle the peer was asked to free.
std::set<std::string> handlesFreed(const PluginPeer& peer)
{
    std::set<std::string> handles;
    for (const auto& request : peer.requestsOf<fvpipe::RequestDocumentFree>())
        handles.insert(request.handle());
    for (const auto& request : peer.requestsOf<fvpipe::RequestDrawingContextFree>())
        handles.insert(request.handle());
    for (const auto& request : peer.requestsOf<fvpipe::RequestOStreamFree>())
        handles.insert(request.handle());
    return handles;
}

} // namespace

// The engine driven as an export drives it: the source is the active document,
// one page is rendered for a preview, one sheet is written and shown.
TEST(AcrobatExport, ProxiesSendTheExpectedRequestsAndFreeEveryHandleBeforeClosing)
{
    PluginPeer peer;
    peer.script<fvpipe::RequestDocumentOpen>(handle("document_1"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(2));
    peer.script<fvpipe::RequestDocumentGetFilename>(text("Data:Jobs:brochure.pdf"));
    peer.script<fvpipe::RequestPageGetBox>(box(400, 600));
    peer.script<fvpipe::RequestPageGetBox>(box(390, 590));
    fvpipe::ResponsePageGetRotation upright;
    upright.set_rotation(fvpipe::Rotation0);
    peer.script<fvpipe::RequestPageGetRotation>(Answer::reply(upright));
    peer.script<fvpipe::RequestDrawingContextCreate>(handle("context_1"));
    fvpipe::BitmapRGB pixels;
    pixels.set_width(2);
    pixels.set_height(3);
    pixels.set_data(std::string(18, '\x80'));
    peer.script<fvpipe::RequestDrawingContextGetBitmap>(Answer::reply(pixels));
    peer.script<fvpipe::RequestOStreamCreate>(handle("stream_1"));
    peer.script<fvpipe::RequestOStreamAddBitmap>(number(1));
    peer.script<fvpipe::RequestOStreamFinalize>(handle("document_2"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(1));

    registerAcrobatEngine();
    const pdf::ServiceHooks& hooks = pdf::ServiceHooks::instance();
    const pdf::IPDFLibraryPtr library = hooks.engines.at("acrobat")(peer.pipeName());
    library->initialize();
    {
        const pdf::IPDFDocumentPtr source = library->loadDocument("RemoteSourceDocument");
        EXPECT_EQ(source->getFilename(), "/Volumes/Data/Jobs/brochure.pdf");
        const pdf::IPDFPagePtr page = source->getPage(0);
        const pdf::RectTemplate<double> media = page->getBox(pdf::ePageBoxType::MediaBox);
        const pdf::RectTemplate<double> trim = page->getBox(pdf::ePageBoxType::TrimBox);
        EXPECT_EQ(page->getRotation(), pdf::eRotation::Rotation0);

        {
            const pdf::IPDFDrawingContextPtr context = library->createDrawingContext({2, 3}, false);
            context->clear({255, 255, 255, 255});
            context->drawPage(page, {0.005, 0, 0, 0.005, 0, 0});
            EXPECT_EQ(context->getBitmap()->getImage().pixel(1, 2), qRgb(128, 128, 128));
        }

        const auto black = std::make_shared<pdf::Color>(
            std::make_shared<pdf::ColorSpace>(pdf::Name::variant(pdf::Name("DeviceGray"))), std::vector<float>{1});
        const pdf::IPDFOStreamPtr stream = library->createOStream("brochure_Imposed.pdf");
        stream->beginPage({0, 0, 842, 595}, pdf::eRotation::Rotation0);
        stream->setPageBox(pdf::ePageBoxType::TrimBox, {20, 20, 822, 575});
        stream->addPage({page, {21, 0, 411, 590}, trim, pdf::eRotation::Rotation0, pdf::eFlip::None});
        stream->addLine({{0, 10}, {15, 10}, black, 0.25, {}, 0});
        stream->addRect({{0, 0, 5, 5}, nullptr, 0, black});
        QImage logo(4, 4, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        EXPECT_EQ(stream->addBitmap({library->createBitmap(logo), {4, 0, 0, 4, 800, 10}}), 1);
        stream->endPage();
        const pdf::IPDFDocumentPtr result = stream->finalizeAndReturnDocument();
        hooks.showExportedDocument(result);
        EXPECT_EQ(media.x1, 400);
    }
    library->finalize();
    EXPECT_EQ(peer.waitForEnd(), "client_exited");

    EXPECT_THAT(peer.requestNames(),
                ElementsAre("RequestDocumentOpen", "RequestDocumentGetPageCount", "RequestDocumentGetFilename",
                            "RequestPageGetBox", "RequestPageGetBox", "RequestPageGetRotation",
                            "RequestDrawingContextCreate", "RequestDrawingContextClear",
                            "RequestDrawingContextDrawPage", "RequestDrawingContextGetBitmap",
                            "RequestDrawingContextFree", "RequestOStreamCreate", "RequestOStreamBeginPage",
                            "RequestOStreamSetPageBox", "RequestOStreamAddPage", "RequestOStreamAddLine",
                            "RequestOStreamAddRectangle", "RequestOStreamAddBitmap", "RequestOStreamEndPage",
                            "RequestOStreamFinalize", "RequestDocumentGetPageCount", "RequestDocumentShowInAcrobat",
                            "RequestDocumentFree", "RequestOStreamFree", "RequestDocumentFree"));
    EXPECT_EQ(handlesFreed(peer), (std::set<std::string>{"document_1", "context_1", "stream_1", "document_2"}));
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentShowInAcrobat>().handle(), "document_2");
    const fvpipe::PageParams placed = peer.last<fvpipe::RequestOStreamAddPage>().page();
    EXPECT_EQ(placed.page().dochandle(), "document_1");
    EXPECT_EQ(placed.page().index(), 0u);
}
