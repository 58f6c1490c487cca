/*
 * Runs the host program once on a thread of its own while the calling thread acts on the
 * application, then collects the outcome and both logs. Environment, settings and log removal come
 * before the thread starts, because the processes it launches depend on them. The remaining
 * helpers read the scripted dialogs' log and end the application over its test server.
 */
#include "tests/endtoend/ImpositionRun.h"

#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/RunningApplications.h"
#include "tests/support/DialogLog.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <thread>

namespace endtoend_test {
namespace {

QString pluginLog()
{
    return program_test::dataFolder() + "/Logs/application-plugin-3.txt";
}

// Nothing of a run may leave the machine.
void stayOffTheNetwork()
{
    // The address is on the local machine, so even a request made despite the first setting stays
    // there.
    QSettings settings("Quillmoor", "Folvane");
    settings.setValue("CheckUpdatesDisabled", true);
    settings.setValue("UpdateServiceUrl", "http://127.0.0.1:9/");
}

} // namespace

RunTest::~RunTest()
{
    killRunningApplications();
}

ImpositionRun runImposition(const QString& plugin, const QString& pdf, const std::function<void()>& whileRunning,
                            int hostTimeoutSeconds)
{
    // The plug-in hands its host's environment on to the application.
    qputenv("FOLVANE_SPIX_PORT", "0");
    stayOffTheNetwork();
    // Each run's logs alone, and no port of an earlier run.
    QFile::remove(pluginLog());
    QFile::remove(program_test::defaultLog());
    static int runs = 0;
    // The counter gives each run in this process its own name, shown1, then shown2, so documents
    // of two runs do not mix.
    const QString shown = QDir::temp().filePath(QStringLiteral("shown%1").arg(++runs));
    ImpositionRun run;
    std::thread host([&] {
        run.host =
            acrohost::program_test::runHost({"--plugin", plugin, "--open", pdf, "--invoke", "FVV3:Menu:Run", "--shown",
                                             shown, "--timeout", QString::number(hostTimeoutSeconds)});
    });
    if (whileRunning)
        whileRunning();
    // The thread fills run.host through a reference, so the result may be read only after this
    // join.
    host.join();
    run.pluginLog = program_test::logEntries(pluginLog());
    run.applicationLog = program_test::logEntries(program_test::defaultLog());
    return run;
}

QStringList applicationAlerts()
{
    QStringList alerts;
    for (const QJsonObject& call : folvane::test::dialogLogLines(qEnvironmentVariable("FOLVANE_UI_LOG"))) {
        if (call["kind"] == "alert")
            alerts.append(call["text"].toString());
    }
    return alerts;
}

void quitApplication()
{
    const int port = testServerPort();
    // A fatal assertion leaves only this function; the caller goes on, with no quit sent.
    ASSERT_NE(port, -1) << "the application's test server did not start";
    testserver_test::RpcClient(port).call("quit");
}

} // namespace endtoend_test
