#pragma once

#include "application/TestServer/AnyRpcServer.h"
#include "application/TestServer/QtQmlBot.h"

#include <memory>
#include <optional>

namespace spix {

// The running test server: the bot and the server that feeds it. Destroying
// it releases the server, then the bot.
class TestServer
{
public:
    int port() const { return m_server.port(); }

private:
    friend std::unique_ptr<TestServer> startTestServer(bool, int);

    explicit TestServer(int port)
        : m_server(port)
    {
    }

    QtQmlBot m_bot;
    AnyRpcServer m_server;
};

// The port the test server of an interface run listens on: the command line's,
// or, when the command line gives none, the one in FOLVANE_SPIX_PORT; none
// when neither gives a port number.
std::optional<int> testServerPort(bool isSpixEnabled, int spixPort);

// Starts the test server for an interface run, on the command line's port, or,
// when the command line gives none, on the port in FOLVANE_SPIX_PORT (a launch
// from the plug-in has a fixed command line). Logs "Spix server started on
// port N"; when no port is given although the option asks for the server, or
// the port cannot be bound, logs why and returns null: the program runs on
// without it. Keep the result until the event loop has returned.
std::unique_ptr<TestServer> startTestServer(bool isSpixEnabled, int spixPort);

} // namespace spix
