#include "application/TestServer/TestServer.h"

#include "toolbox/logger/log.h"

namespace spix {

namespace {

constexpr char portVariable[] = "FOLVANE_SPIX_PORT";

// Why no port was found, when it matters.
void logMissingPort(bool isSpixEnabled)
{
    const QString fromEnvironment = qEnvironmentVariable(portVariable).trimmed();
    if (!fromEnvironment.isEmpty())
        toolbox::logger::warn() << "Spix server not started: " << portVariable << " is no port number: '"
                                << fromEnvironment << "'";
    else if (isSpixEnabled)
        toolbox::logger::warn() << "Spix server not started: no port given";
}

} // namespace

std::optional<int> testServerPort(bool isSpixEnabled, int spixPort)
{
    if (isSpixEnabled && spixPort != -1)
        return spixPort;
    bool isNumber = false;
    const int port = qEnvironmentVariable(portVariable).trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(port) : std::nullopt;
}

std::unique_ptr<TestServer> startTestServer(bool isSpixEnabled, int spixPort)
{
    const std::optional<int> port = testServerPort(isSpixEnabled, spixPort);
    if (!port) {
        logMissingPort(isSpixEnabled);
        return nullptr;
    }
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
