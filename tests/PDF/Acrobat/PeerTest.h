#pragma once

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/Transport.h"

#include "tests/PDF/Acrobat/PluginPeer.h"
#include "tests/PDF/Acrobat/ReportedEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace acrobat::test {

// A test against the plug-in peer with a transport connected to it and every
// reported event collected. The transport goes before the peer.
class PeerTest : public ::testing::Test
{
protected:
    PeerTest();

    // A document the peer opens under `handle` with `pages` pages.
    std::shared_ptr<Document> openDocument(const std::string& handle, std::uint32_t pages);
    // Once an exchange has broken the link: waits at most 10 s for the loop to
    // report it, which it does on its next turn, and end; false when it did
    // not. Until then its event may land among those a test counts.
    bool brokenLinkReported() const;

    PluginPeer peer;
    TransportPtr transport;
};

// A page of the in-process engine, with the document it needs.
struct ForeignPage
{
    pdf::IPDFDocumentPtr document;
    pdf::IPDFPagePtr page;
};
ForeignPage foreignPage();

// What `work` threw, as its text; "" when it returned.
template <typename Work>
std::string failureOf(Work work)
{
    try {
        work();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace acrobat::test
