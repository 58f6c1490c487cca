/*
 * Starts the test server with different command-line and environment values and checks what comes
 * back. The StartCase rows feed one parameterized test, which compares the log and the failure
 * text and, when a server came up, makes a real call through RpcClient. A second test covers a
 * port already taken and its release. FOLVANE_SPIX_PORT belongs to the whole process, so both
 * tests set or clear it before they start a server.
 */
#include "application/TestServer/TestServer.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace {

struct StartCase
{
    const char* name;
    bool isSpixEnabled;
    // -1 means that no port was given; 0 lets the system pick a free one, which is why the logged
    // port is compared through server->port().
    int spixPort;
    const char* environment; // FOLVANE_SPIX_PORT, or null for unset
    bool starts;
    QString outcome; // logged when it starts, "%1" standing for the port; else the failure
};

// The "junk" row shows that the environment is not even parsed when the command line gives a port,
// and " 0 " that spaces around the number are accepted. Rows that ask for nothing have an empty
// outcome: no server, but no failure either.
const StartCase startCases[] = {
    {"PortFromTheCommandLine", true, 0, nullptr, true, "INFORMATION: Spix server started on port %1"},
    {"CommandLineBeforeEnvironment", true, 0, "junk", true, "INFORMATION: Spix server started on port %1"},
    {"EnvironmentWithoutTheOption", false, -1, "0", true, "INFORMATION: Spix server started on port %1"},
    {"EnvironmentForTheOptionWithoutPort", true, -1, " 0 ", true, "INFORMATION: Spix server started on port %1"},
    {"OptionWithoutPort", true, -1, nullptr, false, "Spix server not started: no port given"},
    {"NothingAsked", false, -1, nullptr, false, {}},
    {"EmptyEnvironment", false, -1, "", false, {}},
    {"EnvironmentNotANumber", false, -1, "90x", false,
     "Spix server not started: FOLVANE_SPIX_PORT is no port number: '90x'"},
    {"PortOutOfRange", true, 70000, nullptr, false,
     "Spix server not started on port 70000: 70000 is not a TCP port number"},
};

void PrintTo(const StartCase& startCase, std::ostream* out)
{
    *out << startCase.name;
}

class StartTestServer : public testing::TestWithParam<StartCase>
{ };

} // namespace

// A failure is the caller's to report: the run decides whether it matters.
TEST_P(StartTestServer, ChoosesThePortAndTellsTheOutcome)
{
    const StartCase& start = GetParam();
    if (start.environment)
        qputenv("FOLVANE_SPIX_PORT", start.environment);
    else
        qunsetenv("FOLVANE_SPIX_PORT");
    presets_test::LogLines log;

    const spix::TestServerStart started = spix::startTestServer(start.isSpixEnabled, start.spixPort);
    const std::unique_ptr<spix::TestServer>& server = started.server;

    ASSERT_EQ(server != nullptr, start.starts);
    // The whole log is compared, so a failed start must log nothing itself.
    EXPECT_EQ(log.entries(), server ? QStringList{start.outcome.arg(server->port())} : QStringList());
    EXPECT_EQ(started.failure, server ? QString() : start.outcome);
    if (server) {
        EXPECT_GT(server->port(), 0);
        testserver_test::RpcClient client(server->port());
        // An error reply would have no "result" and so would not equal false.
        EXPECT_EQ(client.call("existsAndVisible", QJsonArray{"nowhere"})["result"], false);
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(TestServer, StartTestServer, testing::ValuesIn(startCases),
                         [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(TestServer, APortInUseIsAFailureAndReleasingTheServerFreesItsPort)
{
    qunsetenv("FOLVANE_SPIX_PORT");
    std::unique_ptr<spix::TestServer> first = spix::startTestServer(true, 0).server;
    ASSERT_TRUE(first);
    const int port = first->port();

    // The first server must still be alive here, as it holds the port.
    const spix::TestServerStart second = spix::startTestServer(true, port);
    EXPECT_EQ(second.server, nullptr);
    EXPECT_TRUE(second.failure.startsWith(QString("Spix server not started on port %1: ").arg(port)))
        << second.failure.toStdString();

    first.reset();
    EXPECT_FALSE(testserver_test::RpcClient(port).isConnected());
}
