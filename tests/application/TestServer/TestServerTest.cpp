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
    int spixPort;
    const char* environment; // FOLVANE_SPIX_PORT, or null for unset
    bool starts;
    QString logged; // "%1" stands for the port listened on
};

const StartCase startCases[] = {
    {"PortFromTheCommandLine", true, 0, nullptr, true, "INFORMATION: Spix server started on port %1"},
    {"CommandLineBeforeEnvironment", true, 0, "junk", true, "INFORMATION: Spix server started on port %1"},
    {"EnvironmentWithoutTheOption", false, -1, "0", true, "INFORMATION: Spix server started on port %1"},
    {"EnvironmentForTheOptionWithoutPort", true, -1, " 0 ", true, "INFORMATION: Spix server started on port %1"},
    {"OptionWithoutPort", true, -1, nullptr, false, "WARNING: Spix server not started: no port given"},
    {"NothingAsked", false, -1, nullptr, false, {}},
    {"EmptyEnvironment", false, -1, "", false, {}},
    {"EnvironmentNotANumber", false, -1, "90x", false,
     "WARNING: Spix server not started: FOLVANE_SPIX_PORT is no port number: '90x'"},
    {"PortOutOfRange", true, 70000, nullptr, false,
     "WARNING: Spix server not started on port 70000: 70000 is not a TCP port number"},
};

void PrintTo(const StartCase& startCase, std::ostream* out)
{
    *out << startCase.name;
}

class StartTestServer : public testing::TestWithParam<StartCase>
{ };

} // namespace

TEST_P(StartTestServer, ChoosesThePortAndLogsTheOutcome)
{
    const StartCase& start = GetParam();
    if (start.environment)
        qputenv("FOLVANE_SPIX_PORT", start.environment);
    else
        qunsetenv("FOLVANE_SPIX_PORT");
    presets_test::LogLines log;

    const std::unique_ptr<spix::TestServer> server = spix::startTestServer(start.isSpixEnabled, start.spixPort);

    ASSERT_EQ(server != nullptr, start.starts);
    const QStringList expected = start.logged.isEmpty() ? QStringList()
                                 : server               ? QStringList{start.logged.arg(server->port())}
                                                        : QStringList{start.logged};
    EXPECT_EQ(log.entries(), expected);
    if (server) {
        EXPECT_GT(server->port(), 0);
        testserver_test::RpcClient client(server->port());
        EXPECT_EQ(client.call("existsAndVisible", QJsonArray{"nowhere"})["result"], false);
    }
}

INSTANTIATE_TEST_SUITE_P(TestServer, StartTestServer, testing::ValuesIn(startCases),
                         [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(TestServer, APortInUseIsLoggedAndReleasingTheServerFreesItsPort)
{
    qunsetenv("FOLVANE_SPIX_PORT");
    std::unique_ptr<spix::TestServer> first = spix::startTestServer(true, 0);
    ASSERT_TRUE(first);
    const int port = first->port();

    presets_test::LogLines log;
    EXPECT_EQ(spix::startTestServer(true, port), nullptr);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries()[0].startsWith(QString("WARNING: Spix server not started on port %1: ").arg(port)))
        << log.entries()[0].toStdString();

    first.reset();
    EXPECT_FALSE(testserver_test::RpcClient(port).isConnected());
}
