#pragma once

#include "application/TestServer/AnyRpcServer.h"
#include "application/TestServer/QtQmlBot.h"

#include <QString>

#include <memory>

namespace spix {

struct TestServerStart;

// The running test server: the bot and the server that feeds it. Destroying
// it releases the server, then the bot.
class TestServer
{
public:
    int port() const { return m_server.port(); }

private:
    friend TestServerStart startTestServer(bool, int);

    explicit TestServer(int port)
        : m_server(port)
    {
    }

    QtQmlBot m_bot;
    AnyRpcServer m_server;
};

// The test server of an interface run, or why none listens.
struct TestServerStart
{
    // Null when none listens.
    std::unique_ptr<TestServer> server;
    // Why none listens although one was asked for: "Spix server not started
    // ..."; empty when it listens or nothing asked for it.
    QString failure;
};

// Starts the test server for an interface run, on the command line's port, or,
// when the command line gives none, on the port in FOLVANE_SPIX_PORT (a launch
// from the plug-in has a fixed command line), and logs "Spix server started on
// port N". No port given although the option asks for the server, or a port
// that cannot be bound, is a failure, which the caller reports as the run
// requires. Keep the server until the event loop has returned.
TestServerStart startTestServer(bool isSpixEnabled, int spixPort);

} // namespace spix
