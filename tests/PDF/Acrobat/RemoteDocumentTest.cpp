/*
 * Tests Document over a real transport against the scripted peer. A test queues the peer's
 * answers, calls the document, then compares both the result and the requests the peer recorded.
 * Much of it concerns state the document keeps on its own side, namely the file name, the page
 * count and the page objects already handed out, and how that state follows answered, refused or
 * failed requests. Answers must be queued before the call that uses them.
 */
#include "PDF/Acrobat/Document.h"
#include "PDF/Objects/IPDFPage.h"
#include "toolbox/error/exception.h"

#include "tests/PDF/Acrobat/PeerTest.h"

#include <gmock/gmock.h>

using namespace acrobat;
using namespace acrobat::test;
using ::testing::ElementsAre;

namespace {

// The index of every page the document has handed out, in slot order; -1 for a slot not filled.
std::vector<long long> heldPages(const std::vector<pdf::IPDFPagePtr>& pages)
{
    std::vector<long long> indices;
    for (const pdf::IPDFPagePtr& page : pages)
        indices.push_back(page ? (long long)page->getIndex() : -1);
    return indices;
}

} // namespace

using RemoteDocumentTest = PeerTest;

TEST_F(RemoteDocumentTest, ActiveDocumentAsksForItsNameOncePathDocumentNever)
{
    peer.script<fvpipe::RequestDocumentOpen>(handle("document_1"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(4));
    Document active(transport, fvpipe::GetActiveDocument, kActiveDocumentName);
    EXPECT_EQ(active.getId(), "document_1");
    EXPECT_EQ(active.getPageCount(), 4u);
    const fvpipe::RequestDocumentOpen open = peer.last<fvpipe::RequestDocumentOpen>();
    EXPECT_EQ(open.command(), fvpipe::GetActiveDocument);
    EXPECT_EQ(open.data(), "RemoteSourceDocument");
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentGetPageCount>().handle(), "document_1");

    // One name is scripted for two calls, so the second must come from the document's own copy;
    // the request count of 1 confirms it.
    peer.script<fvpipe::RequestDocumentGetFilename>(text("Data:Jobs:a.pdf"));
    EXPECT_EQ(active.getFilename(), "/Volumes/Data/Jobs/a.pdf");
    EXPECT_EQ(active.getFilename(), "/Volumes/Data/Jobs/a.pdf");
    EXPECT_EQ(peer.requestsOf<fvpipe::RequestDocumentGetFilename>().size(), 1u);

    const auto file = openDocument("document_2", 1);
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentOpen>().command(), fvpipe::LoadDocument);
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentOpen>().data(), "/tmp/document_2.pdf");
    EXPECT_EQ(file->getFilename(), "/tmp/document_2.pdf");
    // Still 1 from the active document above: a document opened by path gives back that path
    // without asking.
    EXPECT_EQ(peer.requestsOf<fvpipe::RequestDocumentGetFilename>().size(), 1u);
}

TEST_F(RemoteDocumentTest, DisplayPathsBecomeVolumesPathsAndNoFileANameOfItsHandle)
{
    // Colons become slashes below /Volumes, and a leading slash is not doubled. An empty display
    // path gives a name built from the handle.
    const std::pair<const char*, const char*> cases[] = {
        {"Data:Jobs:a.pdf", "/Volumes/Data/Jobs/a.pdf"},
        {"/x", "/Volumes/x"},
        {"", "acrobat://document_3.pdf"},
    };
    for (const auto& [display, expected] : cases) {
        // Adopting an existing handle sends no open request, so the page count is the one answer
        // the constructor needs.
        peer.script<fvpipe::RequestDocumentGetPageCount>(number(0));
        Document adopted(transport, "document_3");
        peer.script<fvpipe::RequestDocumentGetFilename>(text(display));
        EXPECT_EQ(adopted.getFilename(), expected) << display;
    }
    // A failed request leaves the name to be asked for again.
    peer.script<fvpipe::RequestDocumentGetPageCount>(number(0));
    Document adopted(transport, "document_4");
    // The error must leave the link up, otherwise the second call could not reach the peer to
    // fetch the name.
    peer.script<fvpipe::RequestDocumentGetFilename>(Answer::errorKeepingLink("busy"));
    peer.script<fvpipe::RequestDocumentGetFilename>(text("Data:b.pdf"));
    EXPECT_EQ(failureOf([&] { adopted.getFilename(); }), "fvpipe.RequestDocumentGetFilename => busy");
    EXPECT_EQ(adopted.getFilename(), "/Volumes/Data/b.pdf");
}

TEST_F(RemoteDocumentTest, InsertAndRemoveRenumberTheHeldPagesAfterTheirAnswer)
{
    const auto source = openDocument("document_1", 5);
    const auto target = openDocument("document_2", 3);
    // The page objects are fetched up front because the test follows their indices through the
    // changes below.
    const std::vector<pdf::IPDFPagePtr> held = {target->getPage(0), target->getPage(1), target->getPage(2)};

    target->insertPageAtIndex(source->getPage(4), 0);
    const fvpipe::RequestDocumentInsertPage insert = peer.last<fvpipe::RequestDocumentInsertPage>();
    EXPECT_EQ(insert.page().dochandle(), "document_1");
    EXPECT_EQ(insert.page().index(), 4u);
    EXPECT_EQ(insert.targetdochandle(), "document_2");
    EXPECT_EQ(insert.atindex(), 0);
    // No new page count is scripted, so the 4 comes from the document's own count, raised from 3
    // by the insertion.
    EXPECT_EQ(target->getPageCount(), 4u);
    EXPECT_THAT(heldPages(held), ElementsAre(1, 2, 3));
    const pdf::IPDFPagePtr inserted = target->getPage(0);
    EXPECT_EQ(inserted->getIndex(), 0u);
    // Slot 1 must give the same object that was handed out as page 0, not a second one for the
    // same page.
    EXPECT_EQ(target->getPage(1), held[0]);

    // Where the plug-in puts it: first for an index of 0 or less, last beyond the end.
    target->insertPageAtIndex(source->getPage(0), -3);
    // Index -3 acts like 0: the page inserted before moves from 0 to 1 and the first held page
    // from 1 to 2.
    EXPECT_THAT(heldPages({inserted, held[0]}), ElementsAre(1, 2));
    target->insertPageAtIndex(source->getPage(0), 99);
    EXPECT_EQ(target->getPageCount(), 6u);
    // Index 99 appends at the end, so the count grows from 5 to 6 while the held pages stay at 2,
    // 3 and 4.
    EXPECT_THAT(heldPages(held), ElementsAre(2, 3, 4));

    target->removePageAtIndex(3);
    const fvpipe::RequestDocumentRemovePage remove = peer.last<fvpipe::RequestDocumentRemovePage>();
    EXPECT_EQ(remove.page().dochandle(), "document_2");
    EXPECT_EQ(remove.page().index(), 3u);
    EXPECT_EQ(target->getPageCount(), 5u);
    // The page at 3 was the second held one. It keeps its old index after removal, while the third
    // moves from 4 down to 3, so two held objects now report 3.
    EXPECT_THAT(heldPages(held), ElementsAre(2, 3, 3));
}

TEST_F(RemoteDocumentTest, RefusedChangesLeaveThePageTable)
{
    const auto document = openDocument("document_1", 3);
    const std::vector<pdf::IPDFPagePtr> held = {document->getPage(0), document->getPage(1), document->getPage(2)};
    // The refusal keeps the link up, so the next request reaches the peer and the table is tested
    // against a refused change, not a lost connection.
    peer.script<fvpipe::RequestDocumentInsertPage>(Answer::errorKeepingLink("index out of range"));
    EXPECT_EQ(failureOf([&] { document->insertPageAtIndex(held[0], 1); }),
              "fvpipe.RequestDocumentInsertPage => index out of range");
    peer.script<fvpipe::RequestDocumentRemovePage>(Answer::errorKeepingLink("index out of range"));
    EXPECT_THROW(document->removePageAtIndex(1), std::runtime_error);

    const ForeignPage foreign = foreignPage();
    // The count is taken just before the call: a page of another engine must be turned down
    // locally, before anything is sent.
    const std::size_t sent = peer.requests().size();
    EXPECT_EQ(failureOf([&] { document->insertPageAtIndex(foreign.page, 0); }),
              "Page does not belong to the Acrobat PDF Library");
    EXPECT_EQ(peer.requests().size(), sent);
    EXPECT_EQ(document->getPageCount(), 3u);
    EXPECT_THAT(heldPages(held), ElementsAre(0, 1, 2));
}

TEST_F(RemoteDocumentTest, InfoEntriesMetadataAndShowing)
{
    const auto document = openDocument("document_1", 1);
    peer.script<fvpipe::RequestDocumentGetValueFromInfo>(text("Jane"));
    EXPECT_EQ(document->getValueFromInfoDictionary("Author"), "Jane");
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentGetValueFromInfo>().key(), "Author");

    QByteArray xmp;
    // The length of 8 covers the zero byte in the middle, so a conversion that stopped at the
    // first zero would lose the last 4 bytes.
    peer.script<fvpipe::RequestDocumentGetXMPData>(text(std::string("<x>\0</x>", 8)));
    document->readXMPData(xmp);
    EXPECT_EQ(xmp, QByteArray("<x>\0</x>", 8));
    // The buffer still holds the 8 bytes read before, so this shows that an empty answer replaces
    // the content instead of leaving it.
    peer.script<fvpipe::RequestDocumentGetXMPData>(text(""));
    document->readXMPData(xmp);
    EXPECT_TRUE(xmp.isEmpty());

    document->showInAcrobat();
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentShowInAcrobat>().handle(), "document_1");
}

TEST_F(RemoteDocumentTest, FailedConstructionFreesOnlyAnOpenedHandle)
{
    peer.script<fvpipe::RequestDocumentOpen>(Answer::errorKeepingLink("cannot open"));
    EXPECT_THROW(Document(transport, fvpipe::LoadDocument, "/tmp/missing.pdf"), std::runtime_error);
    // The open failed, so there is no handle and no free request may follow.
    EXPECT_THAT(peer.requestNames(), ElementsAre("RequestDocumentOpen"));

    peer.script<fvpipe::RequestDocumentOpen>(handle("document_5"));
    peer.script<fvpipe::RequestDocumentGetPageCount>(Answer::errorKeepingLink("busy"));
    EXPECT_THROW(Document(transport, fvpipe::LoadDocument, "/tmp/a.pdf"), std::runtime_error);
    // The list covers the whole test, so its first entry is the failed open from above. In the
    // second attempt the handle already exists when the page count fails, so it has to be freed
    // although no document came about.
    EXPECT_THAT(peer.requestNames(), ElementsAre("RequestDocumentOpen", "RequestDocumentOpen",
                                                 "RequestDocumentGetPageCount", "RequestDocumentFree"));
    EXPECT_EQ(peer.last<fvpipe::RequestDocumentFree>().handle(), "document_5");
}

TEST_F(RemoteDocumentTest, DocumentDestroyedAfterTheLinkBrokeSendsAndRaisesNothing)
{
    auto document = openDocument("document_1", 1);
    // The peer closes without answering, which breaks the link in the middle of an exchange.
    peer.script<fvpipe::RequestDocumentGetXMPData>(Answer::hangUp());
    QByteArray xmp;
    EXPECT_THROW(document->readXMPData(xmp), toolbox::error::exception);
    // Waits for the loop to report the break first; otherwise that event could arrive after the
    // count below and look as if the destructor had raised it.
    ASSERT_TRUE(brokenLinkReported());
    const std::size_t events = ReportedEvents::instance().all().size();
    // Destroying the document would normally free its handle at the peer; with the link broken it
    // must neither send that request nor report another event.
    document.reset();
    EXPECT_EQ(ReportedEvents::instance().all().size(), events);
    EXPECT_TRUE(peer.requestsOf<fvpipe::RequestDocumentFree>().empty());
}
