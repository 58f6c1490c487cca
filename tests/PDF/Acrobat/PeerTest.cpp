#include "tests/PDF/Acrobat/PeerTest.h"

namespace acrobat::test {

PeerTest::PeerTest()
{
    ReportedEvents::instance();
    transport = TransportPtr(new Transport(peer.pipeName()));
    transport->start();
}

} // namespace acrobat::test
