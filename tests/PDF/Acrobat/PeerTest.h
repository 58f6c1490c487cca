#pragma once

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

    PluginPeer peer;
    TransportPtr transport;
};

// What `work` threw, as its text; "" when it returned.
template<typename Work>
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
