#include "application/TestServer/TestServer.h"

#include "toolbox/logger/log.h"

#include <optional>

namespace spix {

namespace {

constexpr char portVariable[] = "FOLVANE_SPIX_PORT";

// The port to listen on, or none (after logging why, when it matters).
std::optional<int> chosenPort(bool isSpixEnabled, int spixPort)
{
    if (isSpixEnabled && spixPort != -1)
        return spixPort;
    const QString fromEnvironment = qEnvironmentVariable(portVariable).trimmed();
    if (!fromEnvironment.isEmpty()) {
        bool isNumber = false;
        const int port = fromEnvironment.toInt(&isNumber);
        if (isNumber)
            return port;
        toolbox::logger::warn() << "Spix server not started: " << portVariable << " is no port number: '"
                                << fromEnvironment << "'";
        return std::nullopt;
    }
    if (isSpixEnabled)
        toolbox::logger::warn() << "Spix server not started: no port given";
    return std::nullopt;
}

} // namespace

std::unique_ptr<TestServer> startTestServer(bool isSpixEnabled, int spixPort)
{
    const std::optional<int> port = chosenPort(isSpixEnabled, spixPort);
    if (!port)
        return nullptr;
    std::unique_ptr<TestServer> server(new TestServer(*port));
    if (!server->m_bot.runTestServer(server->m_server)) {
        toolbox::logger::warn() << "Spix server not started on port " << *port << ": "
                                << server->m_server.errorString();
        return nullptr;
    }
    toolbox::logger::info() << "Spix server started on port " << server->port();
    return server;
}

} // namespace spix
