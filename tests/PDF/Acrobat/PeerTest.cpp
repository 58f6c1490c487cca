/*
 * Sets up what the document tests share: a started transport joined to the scripted peer, a
 * document opened over it, and a one-page document from the in-process engine.
 */
#include "tests/PDF/Acrobat/PeerTest.h"

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFOStream.h"

#include <QDir>

namespace acrobat::test {

PeerTest::PeerTest()
{
    ReportedEvents::instance();
    transport = TransportPtr(new Transport(peer.pipeName()));
    transport->start();
}

std::shared_ptr<Document> PeerTest::openDocument(const std::string& handle, std::uint32_t pages)
{
    // Both answers are queued before the constructor runs, since it asks for the handle and then
    // the page count; unscripted, each would get a bare OK.
    peer.script<fvpipe::RequestDocumentOpen>(test::handle(handle));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(pages));
    return std::make_shared<Document>(transport, fvpipe::LoadDocument, "/tmp/" + handle + ".pdf");
}

bool PeerTest::brokenLinkReported() const
{
    // An intact link gives false at once, without the wait.
    return transport->isBroken() && transport->wait(10000);
}

ForeignPage foreignPage()
{
    mupdf::Library engine;
    engine.initialize();
    const pdf::IPDFOStreamPtr output = engine.createOStream(QDir::temp().filePath("foreign.pdf").toStdString());
    output->beginPage({0, 0, 10, 10}, pdf::eRotation::Rotation0);
    output->endPage();
    ForeignPage foreign;
    foreign.document = output->finalizeAndReturnDocument();
    foreign.page = foreign.document->getPage(0);
    return foreign;
}

} // namespace acrobat::test
