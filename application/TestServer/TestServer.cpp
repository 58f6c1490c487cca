#include "application/TestServer/TestServer.h"

#include "toolbox/logger/log.h"

#include <optional>

namespace spix {

namespace {

constexpr char portVariable[] = "FOLVANE_SPIX_PORT";

// The command line's port, or, when the command line gives none, the one in
// FOLVANE_SPIX_PORT; none when neither gives a port number.
std::optional<int> testServerPort(bool isSpixEnabled, int spixPort)
{
    if (isSpixEnabled && spixPort != -1)
        return spixPort;
    bool isNumber = false;
    const int port = qEnvironmentVariable(portVariable).trimmed().toInt(&isNumber);
    return isNumber ? std::optional<int>(port) : std::nullopt;
}

// Why no port was found, when it matters.
QString missingPort(bool isSpixEnabled)
{
    const QString fromEnvironment = qEnvironmentVariable(portVariable).trimmed();
    if (!fromEnvironment.isEmpty())
        return QStringLiteral("Spix server not started: %1 is no port number: '%2'")
            .arg(QLatin1String(portVariable), fromEnvironment);
    if (isSpixEnabled)
        return QStringLiteral("Spix server not started: no port given");
    return QString();
}

} // namespace

TestServerStart startTestServer(bool isSpixEnabled, int spixPort)
{
    const std::optional<int> port = testServerPort(isSpixEnabled, spixPort);
    if (!port)
        return {nullptr, missingPort(isSpixEnabled)};
    std::unique_ptr<TestServer> server(new TestServer(*port));
    if (!server->m_bot.runTestServer(server->m_server))
        return {
            nullptr,
            QStringLiteral("Spix server not started on port %1: %2").arg(*port).arg(server->m_server.errorString())};
    toolbox::logger::info() << "Spix server started on port " << server->port();
    return {std::move(server), QString()};
}

} // namespace spix
